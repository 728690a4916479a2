#pragma once
// Decides per scene whether the banner shows: on an object named "Canvas" it shows the banner,
// on any other object it hides it.

#include "platform/engine.h"

class Banner_Show_off : public eng::Component {
 protected:
  void onStart() override {
    if (gameObject().name() == "Canvas") {
      engine().services().ads->showBanner();
    } else {
      engine().services().ads->hideBanner();
    }
  }
};
