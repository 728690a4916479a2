/*
 * Shows the consent panel until an answer is stored, and holds back its own start of the
 * advertising service until then.
 */
#include "shell/ConcentAndPolicy.h"

#include "shell/scene_refs.h"

void ConcentAndPolicy::onStart() {
  if (engine().services().settings->has(eng::kConsentKey)) {
    engine().services().ads->initialize();
    scene_refs::show(consentPanel, false);
  } else {
    scene_refs::show(consentPanel, true);
  }
}

void ConcentAndPolicy::decide(int consent) {
  // Stored before initialize() runs, so the answer is there when the service starts. A 0 counts as
  // answered too, since onStart checks only that the key exists.
  engine().services().settings->setInt(eng::kConsentKey, consent);
  scene_refs::show(consentPanel, false);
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
  scene_refs::show(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  scene_refs::show(privacyPanel, false);
}
