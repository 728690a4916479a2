/*
 * Records and logs advertising calls without contacting an ad network. The public actions all go
 * through record, and the banner calls also keep a visibility flag.
 */
#include "platform/core/log.h"
#include "platform/services/advertising.h"
#include "platform/services/services_messages.h"

namespace eng {

void RecordingAdvertising::record(const char* call, const std::string& detail) {
  // Only the call's name is kept; the detail goes to the log alone.
  calls_.emplace_back(call);
  Log::info(msg::AdvertisingCall, {call, detail});
}

void RecordingAdvertising::initialize() {
  // A repeated call is still recorded, but consent is not looked up again.
  if (initialized_) {
    record("initialize", "already initialized");
    return;
  }
  initialized_ = true;
  record("initialize", personalizedAdsAllowed() ? "personalized ads" : "non-personalized ads");
}

void RecordingAdvertising::showBanner() {
  bannerVisible_ = true;
  record("showBanner", "no ad network, nothing shown");
}

void RecordingAdvertising::hideBanner() {
  bannerVisible_ = false;
  record("hideBanner", "no ad network, nothing to hide");
}

void RecordingAdvertising::showInterstitial() {
  record("showInterstitial", "no ad network, nothing shown");
}

void RecordingAdvertising::openStorePage() {
  record("openStorePage", "no store in this build, nothing opened");
}

bool RecordingAdvertising::personalizedAdsAllowed() const {
  // Read from the settings on each call; any value other than 1 means non-personalized ads.
  return settings_.getInt(kConsentKey) == 1;
}

}  // namespace eng
