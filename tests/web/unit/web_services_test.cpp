// The browser services on the page stand-ins of node_page.js: settings in localStorage, the
// download / share gallery and the browser device.

#include <gtest/gtest.h>

#include "fake_page.h"
#include "platform/backend/web/browser_device.h"
#include "platform/backend/web/download_gallery.h"
#include "platform/backend/web/local_storage_settings.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"

namespace eng::web {
namespace {

// Runs the settings store, the photo gallery and the browser device against a fake page and checks
// what reaches its storage, its lists of offered files and the log. The fake page's state is
// shared, so the fixture resets it before each test body; the aliases of the fixture only give the
// tests separate suite names. A reload is imitated by letting one object go out of scope and
// building another on the same page. Log counts are compared as totals, so they hold only when a
// test starts with none counted.
class PageTest : public ::testing::Test {
 protected:
  PageTest() { fake_page::reset(); }
};

using SettingsOnPage = PageTest;

TEST_F(SettingsOnPage, ValuesSurviveANewStoreAsAfterAReload) {
  {
    // The inner scope destroys this store before the next one is built, so the values read later
    // can only come from the page's stored text.
    SettingsStore store(std::make_unique<LocalStorageSettings>(), "nailsalon");
    store.setString("sound_on", "off");
    store.setInt("LastImage", 3);
    store.setFloat("CameraSize", 5.25f);
  }
  ASSERT_TRUE(fake_page::item(kSettingsKey).has_value());
  SettingsStore reloaded(std::make_unique<LocalStorageSettings>(), "nailsalon");
  EXPECT_EQ(reloaded.getString("sound_on"), "off");
  EXPECT_EQ(reloaded.getInt("LastImage"), 3);
  // 5.25 has an exact binary form, so plain equality is a fair check of the round trip.
  EXPECT_EQ(reloaded.getFloat("CameraSize"), 5.25f);
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

TEST_F(SettingsOnPage, ACorruptTextIsKeptAsideAndTheStoreStartsEmpty) {
  // The space after \x01 ends the hex escape; a hex digit there would be read as part of it.
  fake_page::setItem(kSettingsKey, "\x01 not settings at all");
  SettingsStore store(std::make_unique<LocalStorageSettings>(), "nailsalon");
  EXPECT_FALSE(store.has("sound_on"));
  EXPECT_EQ(Log::count(LogLevel::Error), 1);
  // The unreadable text moves to the key with ".corrupt" added, and the main key stays absent
  // until the next set writes to it.
  EXPECT_EQ(fake_page::item(std::string(kSettingsKey) + ".corrupt"), "\x01 not settings at all");
  EXPECT_FALSE(fake_page::item(kSettingsKey).has_value());
  store.setInt("FirstTime", 1);  // the fresh text replaces it
  EXPECT_TRUE(fake_page::item(kSettingsKey).has_value());
}

TEST_F(SettingsOnPage, AFullStorageKeepsTheValuesInMemoryAndTheOldTextStored) {
  SettingsStore store(std::make_unique<LocalStorageSettings>(), "nailsalon");
  store.setString("music_on", "on");
  // Taken after a write that worked, so it holds the text with "on" that the failed write of "off"
  // must leave in place.
  const std::optional<std::string> before = fake_page::item(kSettingsKey);
  fake_page::setFailWrites(true);
  store.setString("music_on", "off");
  EXPECT_EQ(store.getString("music_on"), "off");
  EXPECT_EQ(fake_page::item(kSettingsKey), before);
  ASSERT_EQ(Log::count(LogLevel::Error), 1);
  EXPECT_NE(Log::lines().back().message.find("QuotaExceededError"), std::string::npos);
}

TEST_F(SettingsOnPage, AStorageThatCannotBeReadIsReportedAndLeftAlone) {
  fake_page::setItem(kSettingsKey, "kept");
  fake_page::setFailReads(true);
  LocalStorageSettings storage;
  std::string text, error;
  EXPECT_EQ(storage.read(text, error), StorageReadStatus::Failed);
  EXPECT_NE(error.find("SecurityError"), std::string::npos);
  std::string keptAt;
  // With reads failing there is no text to copy, so keepAside must refuse rather than clear the
  // key; "kept" is still there afterwards.
  EXPECT_FALSE(storage.keepAside(keptAt, error));
  fake_page::setFailReads(false);
  EXPECT_EQ(fake_page::item(kSettingsKey), "kept");
}

// One opaque colour throughout, so a second call with the same size gives the pixels to compare a
// decoded picture with.
Image photo(int w, int h) {
  return Image::filled(w, h, Color32{200, 40, 120, 255});
}

using GalleryOnPage = PageTest;

TEST_F(GalleryOnPage, ASavedPhotoIsOfferedAsADownloadOfADecodablePng) {
  DownloadGallery gallery;
  const GalleryResult r = gallery.save(photo(1018, 656), "Saffrine", "Plumvale0.png");
  EXPECT_TRUE(r.ok());
  const auto downloads = fake_page::offered("downloads");
  // An assertion rather than an expectation, because indexing an empty list next would be
  // undefined.
  ASSERT_EQ(downloads.size(), 1u);
  EXPECT_EQ(downloads[0].name, "Plumvale0.png");
  Image decoded;
  ASSERT_TRUE(decodePng(downloads[0].bytes.data(), downloads[0].bytes.size(), decoded));
  EXPECT_EQ(decoded.width, 1018);
  EXPECT_EQ(decoded.height, 656);
  EXPECT_EQ(decoded.rgba, photo(1018, 656).rgba);
}

TEST_F(GalleryOnPage, ANameIsNeverOfferedTwiceAcrossReloads) {
  {
    DownloadGallery gallery;
    ASSERT_TRUE(gallery.save(photo(4, 4), "Saffrine", "Plumvale0.png").ok());
  }
  DownloadGallery reloaded;
  EXPECT_TRUE(reloaded.exists("Saffrine", "Plumvale0.png"));
  // A name is taken per album: the same file name under "Other" is still free.
  EXPECT_FALSE(reloaded.exists("Other", "Plumvale0.png"));
  EXPECT_EQ(reloaded.save(photo(4, 4), "Saffrine", "Plumvale0.png").status, GalleryStatus::Exists);
  EXPECT_TRUE(reloaded.save(photo(4, 4), "Saffrine", "Plumvale1.png").ok());
  // Three saves but two offers: Plumvale0 from the first gallery and Plumvale1 from the second, as
  // the repeated name adds none.
  EXPECT_EQ(fake_page::offered("downloads").size(), 2u);
}

TEST_F(GalleryOnPage, BadNamesAndImagesAreRefusedWithoutAnOffer) {
  DownloadGallery gallery;
  EXPECT_EQ(gallery.save(photo(4, 4), "Saffrine", "../x.png").status, GalleryStatus::InvalidName);
  EXPECT_EQ(gallery.save(Image{}, "Saffrine", "Plumvale0.png").status, GalleryStatus::InvalidImage);
  EXPECT_FALSE(gallery.exists("Saffrine", "../x.png"));
  EXPECT_TRUE(fake_page::offered("downloads").empty());
  // The total covers both refused saves and the exists call, which answers false for a bad name.
  EXPECT_EQ(Log::count(LogLevel::Error), 2);
}

TEST_F(GalleryOnPage, WithoutStorageNamesAreKeptForTheVisitAndTheLossIsLoggedOnce) {
  fake_page::setFailWrites(true);
  DownloadGallery gallery;
  EXPECT_TRUE(gallery.save(photo(4, 4), "Saffrine", "Plumvale0.png").ok());
  EXPECT_TRUE(gallery.save(photo(4, 4), "Saffrine", "Plumvale1.png").ok());
  EXPECT_TRUE(gallery.exists("Saffrine", "Plumvale0.png"));
  // Two saves fail to store their names, yet one warning is expected in all.
  EXPECT_EQ(Log::count(LogLevel::Warning), 1);
  EXPECT_EQ(fake_page::offered("downloads").size(), 2u);
}

TEST_F(GalleryOnPage, WhereTheBrowserSharesFilesTheShareSheetIsOfferedInstead) {
  fake_page::setCanShareFiles(true);
  DownloadGallery gallery;
  ASSERT_TRUE(gallery.save(photo(4, 4), "Saffrine", "Plumvale0.png").ok());
  const auto shares = fake_page::offered("shares");
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].name, "Plumvale0.png");
  EXPECT_TRUE(fake_page::offered("downloads").empty());
}

using DeviceOnPage = PageTest;

TEST_F(DeviceOnPage, ReachabilityFollowsTheOnlineStateAndVibrationTheBrowser) {
  BrowserDevice device;
  EXPECT_TRUE(device.internetReachable());
  fake_page::setOnline(false);
  EXPECT_FALSE(device.internetReachable());

  device.vibrate();
  EXPECT_EQ(fake_page::vibrationCount(), 1);
  fake_page::setCanVibrate(false);
  device.vibrate();
  device.vibrate();
  // Two calls without vibration support give one message; the earlier call, which did vibrate,
  // adds none.
  EXPECT_EQ(Log::count(msg::BrowserDoesNotVibrate), 1);
  EXPECT_TRUE(device.hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
}

TEST_F(DeviceOnPage, AQuitRequestIsTakenOnce) {
  BrowserDevice device;
  EXPECT_FALSE(device.takeQuitRequest());
  device.requestQuit();
  // quitRequested only looks, so the request is still there for takeQuitRequest, which returns it
  // and clears it.
  EXPECT_TRUE(device.quitRequested());
  EXPECT_TRUE(device.takeQuitRequest());
  EXPECT_FALSE(device.takeQuitRequest());
  EXPECT_FALSE(device.quitRequested());
}

}  // namespace
}  // namespace eng::web
