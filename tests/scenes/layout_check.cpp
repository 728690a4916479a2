/*
 * Measures a built scene on screen and reports each layout fault as a gtest expectation that lets
 * the checks go on. expectSoundLayout walks the UI's draw order, sorting what comes after the last
 * backdrop into touch targets, texts, titles and drawn pieces, then compares these lists with each
 * other and with the safe areas. With no backdrop up it also takes in the caller's world targets
 * and measures the key objects through screenShare. Outlines are compared corner by corner, so a
 * target may be slanted; containment is tested on plain rectangles.
 */
#include "scenes/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace layout_test {

namespace {

// Overlaps of less than a pixel are edges that touch.
constexpr float kOverlapSlack = 1.0f;

struct Piece {
  std::string name;
  eng::Rect rect;
};

// The corners go round the rectangle in turn, since overlap takes each pair of neighbours as an
// edge.
std::vector<eng::Vec2> corners(const eng::Rect& r) {
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
}

// Whether two convex outlines overlap by more than the slack (separating axes).
bool overlap(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b) {
  // The edges of both outlines are tried: two shapes may be separated only along a normal of the
  // second one.
  for (const std::vector<eng::Vec2>* p : {&a, &b}) {
    for (std::size_t i = 0; i < p->size(); ++i) {
      const eng::Vec2 u = (*p)[i], v = (*p)[(i + 1) % p->size()];
      // The edge turned by 90 degrees. Divided by its length it makes the projections below
      // pixels, which the slack is given in: the edge (0, 0) to (100, 0) gives (0, 100), then (0,
      // 1).
      float nx = -(v.y - u.y), ny = v.x - u.x;
      const float len = std::sqrt(nx * nx + ny * ny);
      // Two equal neighbouring corners give no direction, and dividing by their distance would
      // spoil the projections.
      if (len == 0) continue;
      nx /= len;
      ny /= len;
      float aMin = INFINITY, aMax = -INFINITY, bMin = INFINITY, bMax = -INFINITY;
      for (const eng::Vec2& q : a) {
        aMin = std::min(aMin, q.x * nx + q.y * ny);
        aMax = std::max(aMax, q.x * nx + q.y * ny);
      }
      for (const eng::Vec2& q : b) {
        bMin = std::min(bMin, q.x * nx + q.y * ny);
        bMax = std::max(bMax, q.x * nx + q.y * ny);
      }
      // One axis with a gap, or with a shared stretch of at most a pixel, settles it: spans 0..100
      // and 99.5..200 share 0.5 and count as apart, while 0..100 and 98..200 share 2 and the next
      // axis is tried.
      if (aMax - bMin <= kOverlapSlack || bMax - aMin <= kOverlapSlack) return false;
    }
  }
  return true;
}

bool isTitle(const eng::UIText& t) {
  const std::string& n = t.gameObject().name();
  const auto endsWith = [&n](const std::string& s) {
    // The size is compared first because the unsigned subtraction would wrap round for a name
    // shorter than the ending.
    return n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
  };
  return endsWith("Title") || endsWith("Question");
}

bool inside(const eng::Rect& outer, const eng::Rect& r) {
  constexpr float kEps = 0.5f;
  return r.x >= outer.x - kEps && r.y >= outer.y - kEps && r.x + r.w <= outer.x + outer.w + kEps &&
         r.y + r.h <= outer.y + outer.h + kEps;
}

}  // namespace

float screenShare(eng::Engine& engine, const std::string& name, bool* insideArea, eng::Rect* rect) {
  const eng::Camera* camera = engine.mainCamera();
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : engine.objects()) {
    // The search goes on after a match, so of several active objects with this name the last one
    // is measured.
    if (o->name() == name && o->activeInHierarchy()) found = o;
  }
  // The early returns leave insideArea and rect as the caller set them, so a caller must give them
  // a starting value.
  if (camera == nullptr || found == nullptr) return 0;
  // What is drawn, or for a touch area without a picture (a finger), its collider.
  eng::Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  // Widens the box lo..hi to take in one projected point. The box starts inside out, so the first
  // point sets both ends, and min and max keep it in order whichever way the screen's y runs.
  const auto grow = [&](eng::Vec3 world) {
    const eng::Vec3 p = camera->worldToScreenPoint(world);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  if (const auto* r = found->getComponent<eng::Renderer>()) {
    grow(r->worldBounds().min());
    grow(r->worldBounds().max());
  } else if (const auto* c = found->getComponent<eng::Collider2D>()) {
    for (const eng::Vec2& p : c->worldPolygon()) grow({p.x, p.y, 0});
  } else {
    return 0;
  }
  const eng::Rect area = touch_test::worldArea(engine);
  const eng::Rect onScreen{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  if (insideArea != nullptr) *insideArea = inside(area, onScreen);
  if (rect != nullptr) *rect = onScreen;
  // A box of 100 x 100 in an area of 400 x 800 gives 10000 / 320000, about 0.031. The whole box
  // counts, also a part outside the area.
  return onScreen.w * onScreen.h / (area.w * area.h);
}

void expectSoundLayout(eng::Engine& engine, const std::vector<touch_test::Target>& worldTargets,
                       const std::vector<KeyObject>& keys, const std::string& where) {
  // What the player can reach: everything drawn after the last shown backdrop.
  const std::vector<eng::UIElement*> order = engine.ui().drawOrder();
  std::size_t first = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Each further backdrop moves the start on, so the topmost popup wins. One at index 7 gives 8;
    // with none the start stays 0, which is how popupOpen tells the two apart.
    if (order[i]->coversWindow && order[i]->raycastTarget && order[i]->isActiveAndEnabled())
      first = i + 1;
  }
  const bool popupOpen = first > 0;
  std::vector<touch_test::Target> targets;
  std::vector<Piece> texts, titles, drawn;
  std::vector<eng::Rect> textAreas;  // the area each text's canvas lays out in
  for (std::size_t i = first; i < order.size(); ++i) {
    eng::UIElement* e = order[i];
    if (!e->isActiveAndEnabled()) continue;
    const eng::Rect r = e->screenRect();
    // A piece wholly outside the window is parked there until it slides in (the saved notice).
    const eng::Rect window{0, 0, static_cast<float>(engine.screenWidth()),
                           static_cast<float>(engine.screenHeight())};
    // A piece reaching no more than the slack into the window counts as parked too. This spares
    // texts and drawn pieces only; a button outside the window is still checked.
    const bool parked = !overlap(corners(window), corners(r));
    const eng::GameObject* parent = e->gameObject().parent();
    const bool topLevel = parent != nullptr && parent->getComponent<eng::UICanvas>() != nullptr;
    if (auto* g = dynamic_cast<eng::UIGraphic*>(e);
        g && g->color.a > 0 && !e->coversWindow && !parked && topLevel) {
      drawn.push_back({e->gameObject().name(), r});
    }
    // An object may carry several elements; only the one the button names as its own becomes a
    // target.
    if (auto* b = e->gameObject().getComponent<eng::UIButton>(); b && b->element() == e) {
      const eng::UICanvas* canvas = e->canvas();
      targets.push_back({e->gameObject().name(), corners(r),
                         canvas != nullptr ? touch_test::canvasArea(*canvas) : eng::Rect{}});
    }
    if (auto* t = dynamic_cast<eng::UIText*>(e);
        t && !t->text.empty() && t->color.a > 0 && !parked) {
      texts.push_back({e->gameObject().name(), r});
      const eng::UICanvas* canvas = e->canvas();
      // Pushed in step with texts, as the safe area check below pairs the two lists by index.
      textAreas.push_back(canvas != nullptr ? touch_test::canvasArea(*canvas) : engine.playArea());
      if (isTitle(*t)) titles.push_back({e->gameObject().name(), r});
    }
  }
  const int width = engine.screenWidth(), height = engine.screenHeight();
  // The buttons come first in this list and world targets after them, so an index below
  // targets.size() means a button.
  std::vector<touch_test::Target> all = targets;
  if (!popupOpen) {
    // The world's targets lie in the area the scene's world is laid out in.
    const eng::Rect world = touch_test::worldArea(engine);
    // Taken by copy, because the area may be filled in and the target is then moved into the list;
    // the caller's vector stays as it was.
    for (touch_test::Target t : worldTargets) {
      if (t.area.w <= 0) t.area = world;
      all.push_back(std::move(t));
    }
  }
  touch_test::expectFingerSizedAndSafe(all, width, height, where);

  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_TRUE(inside(touch_test::safeAreaOf(textAreas[i]), texts[i].rect))
        << where << " text " << texts[i].name << " leaves the safe area";
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(overlap(all[i].outline, all[j].outline))
          << where << " " << all[i].name << " lies over " << all[j].name;
    // World targets are checked against the other targets but not against the titles.
    if (i >= targets.size()) continue;
    for (const Piece& t : titles)
      EXPECT_FALSE(overlap(all[i].outline, corners(t.rect)))
          << where << " button " << all[i].name << " lies over the title " << t.name;
  }
  if (popupOpen) return;
  for (const KeyObject& k : keys) {
    // Starts false so that a key object that is not found fails here even if its minShare is 0.
    bool in = false;
    eng::Rect onScreen;
    const float share = screenShare(engine, k.name, &in, &onScreen);
    EXPECT_TRUE(in) << where << " " << k.name << " is not wholly on screen";
    EXPECT_GE(share, k.minShare) << where << " " << k.name << " is too small";
    // Nothing of the UI lies over the scene's key objects (a bar over the fingers, the gear over
    // the reference card).
    for (const Piece& p : drawn)
      EXPECT_FALSE(overlap(corners(p.rect), corners(onScreen)))
          << where << " " << p.name << " lies over " << k.name;
  }
}

}  // namespace layout_test
