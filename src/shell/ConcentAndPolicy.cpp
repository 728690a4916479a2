#include "shell/ConcentAndPolicy.h"

#include "shell/show_object.h"

void ConcentAndPolicy::onStart() {
  if (engine().services().settings->has(eng::kConsentKey)) {
    engine().services().ads->initialize();
    showObject(consentPanel, false);
  } else {
    showObject(consentPanel, true);
  }
}

void ConcentAndPolicy::decide(int consent) {
  engine().services().settings->setInt(eng::kConsentKey, consent);
  showObject(consentPanel, false);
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
  showObject(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  showObject(privacyPanel, false);
}
