// Component handler order: scene start, later activation, enable / disable, destroy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"

namespace {

// Logs every handler call of a test component as its tag and the handler's name, then compares the
// list exactly. Tests clear it between actions, so a comparison covers just the latest ones.
// Create and enable follow activation at once, start waits for the next step and comes ahead of
// the frame handlers, and destruction waits for the end of a step.
std::vector<std::string> events;

// Publishes itself when created, and checks at start that every instance is already set.
class Recorder : public eng::Component {
 public:
  // Destroying a recorder does not remove its pointer from this list, so entries may be used only
  // while the engine that owns them is alive.
  static inline std::vector<Recorder*> instances;
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  bool sawAllInstancesAtStart = false;

 protected:
  void onCreate() override {
    instances.push_back(this);
    events.push_back(tag_ + ".create");
  }
  void onEnable() override { events.push_back(tag_ + ".enable"); }
  void onStart() override {
    // Three is the number of recorders in the scene start test; the flag has no meaning in tests
    // that create fewer.
    sawAllInstancesAtStart = instances.size() == 3;
    events.push_back(tag_ + ".start");
  }
  void onFrame() override { events.push_back(tag_ + ".frame"); }
  void onDisable() override { events.push_back(tag_ + ".disable"); }
  void onDestroy() override { events.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

// Both lists are emptied together: a pointer left from an earlier test would dangle and also upset
// the count of three.
eng::StaticReset resetRecorder([] {
  events.clear();
  Recorder::instances.clear();
});

TEST(Lifecycle, SceneStartCreatesAndEnablesAllThenStartsInCreationOrder) {
  eng::HeadlessEngine e;
  e.registerScene(0, [](eng::Engine& en) {
    en.createObject("a").addComponent<Recorder>("a");
    en.createObject("b").addComponent<Recorder>("b");
    en.createObject("c").addComponent<Recorder>("c");
  });
  e.startScene(0);
  // Create and enable run as a pair for one object before the next object gets its create.
  EXPECT_EQ(events, (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable",
                                              "c.create", "c.enable"}));
  events.clear();
  e.step(0.016f);
  EXPECT_EQ(events, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.frame", "b.frame",
                                              "c.frame"}));
  for (Recorder* r : Recorder::instances) EXPECT_TRUE(r->sawAllInstancesAtStart);
}

TEST(Lifecycle, LaterActivationCreatesEnablesAndStartsBeforeNextFrame) {
  eng::HeadlessEngine e;
  eng::GameObject* hidden = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    hidden = &en.createObject("hidden");
    hidden->addComponent<Recorder>("h");
    // Hiding the object after adding the component is early enough, because handlers are held back
    // while the builder runs; the list is still empty after a full step.
    hidden->setActive(false);
  });
  e.startScene(0);
  e.step(0.016f);
  EXPECT_TRUE(events.empty());
  hidden->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"h.create", "h.enable"}));
  events.clear();
  e.step(0.016f);
  EXPECT_EQ(events, (std::vector<std::string>{"h.start", "h.frame"}));
  events.clear();
  hidden->setActive(false);
  // This step adds nothing to the list, since a hidden object gets no frame call.
  e.step(0.016f);
  hidden->setActive(true);
  e.step(0.016f);
  // Reactivation enables again; create and start happen once only.
  EXPECT_EQ(events, (std::vector<std::string>{"h.disable", "h.enable", "h.frame"}));
}

TEST(Lifecycle, ParentDeactivationReachesChildrenAndDisabledComponentsStayQuiet) {
  eng::HeadlessEngine e;
  eng::GameObject* parent = nullptr;
  Recorder* off = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    parent = &en.createObject("p");
    auto& child = en.createObject("c", parent);
    child.addComponent<Recorder>("child");
    off = &child.addComponent<Recorder>("off");
    off->setEnabled(false);
  });
  e.startScene(0);
  // A disabled component is created (its object is active) but not enabled.
  EXPECT_EQ(events, (std::vector<std::string>{"child.create", "child.enable", "off.create"}));
  events.clear();
  // Only the enabled component hears of this. The other was never enabled, so it gets no disable.
  parent->setActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"child.disable"}));
  events.clear();
  off->setEnabled(true);  // object hidden: nothing yet
  EXPECT_TRUE(events.empty());
  // One call on the parent enables both components of the child, in the order they were added, and
  // neither is created a second time.
  parent->setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"child.enable", "off.enable"}));
}

TEST(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
  eng::HeadlessEngine e;
  eng::GameObject* obj = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    obj = &en.createObject("x");
    obj->addComponent<Recorder>("x");
  });
  e.startScene(0);
  e.step(0.016f);
  eng::Weak<eng::GameObject> weak(obj);
  // This only marks the object. It stays valid until the next step, gets one more frame call
  // there, and is then disabled and destroyed.
  e.destroy(*obj);
  EXPECT_TRUE(weak);
  events.clear();
  e.step(0.016f);
  EXPECT_EQ(events, (std::vector<std::string>{"x.frame", "x.disable", "x.destroy"}));
  // From here on the raw pointer dangles, so the test asks the weak reference and looks the object
  // up by name.
  EXPECT_FALSE(weak);
  EXPECT_EQ(e.find("x"), nullptr);
}

}  // namespace
