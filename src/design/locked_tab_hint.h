#pragma once
// Says why a greyed palette tab does nothing. An invisible cover over the tab takes the tap while
// the tab cannot be used (switched off at the start, or locked until a colour is painted) and
// shows a short notice; once the tab works again the cover goes and taps reach the tab.

#include "platform/engine.h"

class LockedTabHint : public eng::Component {
 public:
  eng::UIButton* tab = nullptr;
  eng::GameObject* cover = nullptr;   // a child of the tab with an invisible button
  eng::GameObject* notice = nullptr;  // shown for kNoticeSeconds after a tap on the cover
  static constexpr float kNoticeSeconds = 2.5f;

  // The cover's tap.
  void explain();

 protected:
  void onFrame() override;

 private:
  float noticeLeft_ = 0;
};
