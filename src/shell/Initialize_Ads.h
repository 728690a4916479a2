#pragma once
// Starts the advertising service when its scene starts.

#include "platform/engine.h"

class Initialize_Ads : public eng::Component {
 protected:
  void onStart() override { engine().services().ads->initialize(); }
};
