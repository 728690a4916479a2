#pragma once
// The advertising service the game calls: start-up, a banner shown or hidden per scene, an
// interstitial during loading screens, and the game's store page for rating. The consent the
// player gave is stored by the game as the integer "ConsentSet" in the settings (1 accepted,
// 0 declined); the service reads it from the store it was given whenever it builds a request.
//
// There is no ad network in this build: RecordingAdvertising is the service everywhere. It
// shows nothing (as when no advertisement has loaded), logs each call as information and
// records it, so tests can assert which calls the game made and in which order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/settings_store.h"

namespace eng {

// The advertising calls the game makes. None reports failure; a service that cannot show an
// advertisement simply shows none.
class Advertising {
 public:
  virtual ~Advertising() = default;

  // Starts the service. Later calls are ignored once it has started.
  virtual void initialize() = 0;
  // Shows the banner (no effect when it is already shown).
  virtual void showBanner() = 0;
  // Hides the banner (no effect when it is hidden).
  virtual void hideBanner() = 0;
  // Shows a full-screen advertisement if one is loaded.
  virtual void showInterstitial() = 0;
  // Opens the game's page in the app store, where the player can rate it.
  virtual void openStorePage() = 0;
  // True when the player accepted personalised advertising: the stored "ConsentSet" is 1. Any
  // other value, or none, asks for non-personalised advertisements.
  virtual bool personalizedAdsAllowed() const = 0;
};

// The settings key of the player's advertising consent.
inline constexpr std::string_view kConsentKey = "ConsentSet";

// Records every call by name, in order: "initialize", "showBanner", "hideBanner",
// "showInterstitial", "openStorePage". Repeated calls are recorded too (a repeated initialize
// is recorded and logged, but changes nothing). Reads consent from `settings`, which must
// outlive the service.
class RecordingAdvertising final : public Advertising {
 public:
  explicit RecordingAdvertising(const SettingsStore& settings) : settings_(settings) {}

  void initialize() override;
  void showBanner() override;
  void hideBanner() override;
  void showInterstitial() override;
  void openStorePage() override;
  bool personalizedAdsAllowed() const override;

  // The calls made so far, oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  // Forgets the recorded calls (the initialized and banner states stay).
  void clearCalls() { calls_.clear(); }
  // True once initialize() was called.
  bool initialized() const { return initialized_; }
  // True between showBanner() and the next hideBanner() (the banner a real network would show).
  bool bannerVisible() const { return bannerVisible_; }

 private:
  void record(const char* call, const std::string& detail);

  const SettingsStore& settings_;
  std::vector<std::string> calls_;
  bool initialized_ = false;
  bool bannerVisible_ = false;
};

}  // namespace eng
