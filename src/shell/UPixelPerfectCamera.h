#pragma once
// Sizes the camera on its object so that one world unit spans `pixelsToUnits` screen pixels
// vertically. Runs at creation, so a fitting component's start-up on the same camera wins.

#include "platform/engine.h"

class UPixelPerfectCamera : public eng::Component {
 public:
  float pixelsToUnits = 100;

 protected:
  void onCreate() override;
};
