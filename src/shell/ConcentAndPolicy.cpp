#include "shell/ConcentAndPolicy.h"

#include "shell/Scene_Refs.h"

void ConcentAndPolicy::onStart() {
  if (engine().services().settings->has(eng::kConsentKey)) {
    engine().services().ads->initialize();
    Scene_Refs::show(consentPanel, false);
  } else {
    Scene_Refs::show(consentPanel, true);
  }
}

void ConcentAndPolicy::decide(int consent) {
  engine().services().settings->setInt(eng::kConsentKey, consent);
  Scene_Refs::show(consentPanel, false);
  engine().services().ads->initialize();
}

void ConcentAndPolicy::Accept() {
  decide(1);
}

// Declining still starts the service: it then asks only for non-personalised advertisements.
void ConcentAndPolicy::Decline() {
  decide(0);
}

void ConcentAndPolicy::ShowPrivacy() {
  Scene_Refs::show(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  Scene_Refs::show(privacyPanel, false);
}
