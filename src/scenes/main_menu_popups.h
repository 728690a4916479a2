#pragma once
// The main menu's popups on its popup canvas, all hidden: the plain settings popup
// ("SettingsPopup": the rows, "CloseButton", "SettingsDone"), "RatePopup" ("RateNow",
// "RateClose"), "PrivacyPopup" ("PrivacyOk"), the back key's "ExitPopup" ("ExitYes", "ExitNo"),
// and the advertising consent panel "ConsentPanel" ("ConsentPrivacy", "Accept", "Decline") with
// its own "ConsentPrivacyPanel" ("ConsentPrivacyOk"). Sets the menu's popup fields.

#include "platform/engine.h"

class UiControl;
class sound_controller;

namespace content {

class SceneKit;

void addMainMenuPopups(SceneKit& kit, eng::GameObject& popups, UiControl& menu,
                       sound_controller& sounds);

}  // namespace content
