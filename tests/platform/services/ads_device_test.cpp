// The recording advertising service, the headless device and the headless service set.

#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/services/services_messages.h"
#include "service_test_support.h"

namespace eng {
namespace {

using testing::TempDir;
using Calls = std::vector<std::string>;

// Calls services that keep a record of what was asked of them and compares the record, the log and
// the answers. Advertising holds on to the settings store it is built with and looks up consent
// there, so a change to the store shows in the next answer without a word to the ads. The device
// answers from values that the test sets. The last test builds two whole service sets one after
// the other on the same settings file, so what the first wrote must be found by the second.
class AdvertisingTest : public ::testing::Test {
 protected:
  SettingsStore settings{nullptr, "nailsalon"};
  // Declared after the settings it is built from, so it is also destroyed before them.
  RecordingAdvertising ads{settings};
};

TEST_F(AdvertisingTest, RecordsEveryCallInOrderAndLogsIt) {
  ads.initialize();
  ads.showBanner();
  ads.showInterstitial();
  ads.showBanner();
  ads.hideBanner();
  ads.openStorePage();
  // A repeated initialize is recorded like the first one; only its log line differs, with "already
  // initialized".
  ads.initialize();
  EXPECT_EQ(ads.calls(), (Calls{"initialize", "showBanner", "showInterstitial", "showBanner",
                                "hideBanner", "openStorePage", "initialize"}));
  EXPECT_TRUE(ads.initialized());
  EXPECT_FALSE(ads.bannerVisible());
  // One info line per call, seven calls.
  EXPECT_EQ(Log::count(LogLevel::Info), 7);
  EXPECT_TRUE(
      Log::contains(LogLevel::Info, msg::AdvertisingCall, {"initialize", "already initialized"}));
  EXPECT_EQ(Log::count(LogLevel::Warning) + Log::count(LogLevel::Error), 0);

  ads.clearCalls();
  ads.showInterstitial();
  EXPECT_EQ(ads.calls(), Calls{"showInterstitial"});
}

TEST_F(AdvertisingTest, ConsentIsReadFromTheSettingsAtEachCall) {
  // With no entry in the store the answer is no. Only the integer 1 allows personalized ads: 2 and
  // the text "1" below are refused as well.
  EXPECT_FALSE(ads.personalizedAdsAllowed());
  settings.setInt("ConsentSet", 1);
  EXPECT_TRUE(ads.personalizedAdsAllowed());
  settings.setInt("ConsentSet", 0);
  EXPECT_FALSE(ads.personalizedAdsAllowed());
  settings.setInt("ConsentSet", 2);
  EXPECT_FALSE(ads.personalizedAdsAllowed());
  settings.setString("ConsentSet", "1");
  EXPECT_FALSE(ads.personalizedAdsAllowed());

  settings.setInt("ConsentSet", 0);
  ads.initialize();
  EXPECT_TRUE(
      Log::contains(LogLevel::Info, msg::AdvertisingCall, {"initialize", "non-personalized ads"}));
}

class HeadlessDeviceTest : public ::testing::Test {
 protected:
  HeadlessDevice device;
};

TEST_F(HeadlessDeviceTest, RecordsRequestsAndAnswersWhatItIsTold) {
  EXPECT_TRUE(device.internetReachable());
  // A permission that nobody has set counts as granted.
  EXPECT_TRUE(device.hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  EXPECT_FALSE(device.quitRequested());

  device.setInternetReachable(false);
  device.setPermissionGranted("android.permission.READ_EXTERNAL_STORAGE", false);
  device.requestPermission("android.permission.READ_EXTERNAL_STORAGE");
  device.vibrate();
  device.vibrate();
  device.requestQuit();

  EXPECT_FALSE(device.internetReachable());
  // The request above was only recorded: it does not turn the refusal into a grant, which takes
  // setPermissionGranted.
  EXPECT_FALSE(device.hasPermission("android.permission.READ_EXTERNAL_STORAGE"));
  EXPECT_TRUE(device.hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  EXPECT_EQ(device.permissionRequests(), Calls{"android.permission.READ_EXTERNAL_STORAGE"});
  EXPECT_EQ(device.vibrationCount(), 2);
  EXPECT_TRUE(device.quitRequested());

  device.setPermissionGranted("android.permission.READ_EXTERNAL_STORAGE", true);
  EXPECT_TRUE(device.hasPermission("android.permission.READ_EXTERNAL_STORAGE"));
}

TEST(HeadlessServicesTest, ShareOneSettingsStore) {
  // Lives outside the inner block, so the settings file outlasts the first service set, which is
  // destroyed before the second one opens it.
  TempDir dir;
  {
    ServiceSet services =
        makeHeadlessServices(std::make_unique<FileSettingsStorage>(dir / "settings.txt"));
    services.settings->setInt("ConsentSet", 1);
    EXPECT_TRUE(services.ads->personalizedAdsAllowed());
    EXPECT_TRUE(services.gallery->save(Image::filled(1, 1, {}), "Album", "a.png").ok());
    // The cast is unchecked and relies on the headless set holding a RecordingGallery.
    EXPECT_TRUE(static_cast<RecordingGallery&>(*services.gallery).pictures().size() == 1);
  }
  ServiceSet restarted =
      makeHeadlessServices(std::make_unique<FileSettingsStorage>(dir / "settings.txt"));
  EXPECT_TRUE(restarted.ads->personalizedAdsAllowed());
  // A set made without a storage has no link to the file, so it does not see the entry.
  EXPECT_FALSE(makeHeadlessServices().settings->has("ConsentSet"));
}

}  // namespace
}  // namespace eng
