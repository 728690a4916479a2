#pragma once
// The advertising consent panel and the privacy panel of the main menu. The consent is asked
// once; the stored "ConsentSet" (1 accepted, 0 declined) remembers it and the advertising
// service reads it.

#include "platform/engine.h"

class ConcentAndPolicy : public eng::Component {
 public:
  eng::GameObject* consentPanel = nullptr;
  eng::GameObject* privacyPanel = nullptr;

  // Bound to the panels' buttons.
  void Accept();
  void Decline();
  void ShowPrivacy();
  void PrivacyOkay();

 protected:
  void onStart() override;

 private:
  void decide(int consent);
};
