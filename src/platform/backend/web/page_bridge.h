#pragma once
// The browser features html5.h does not cover, reached through small JavaScript functions:
// localStorage, downloads and the share sheet, vibration, the online state, the canvas's place on
// the page, the back gesture, unlocking audio and telling the page the game is up. This file pair
// and the art's drawing (svg_rasterizer.cpp) hold the backend's JavaScript.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::web::page {

struct CanvasBox {
  double left = 0, top = 0, width = 0, height = 0;  // CSS pixels in the viewport
  double devicePixelRatio = 1;
};

// The game canvas's layout box and the screen's device pixel ratio.
CanvasBox canvasBox(std::string_view selector);

// Resumes the audio output whenever it is suspended and the player touches, clicks or presses
// a key. Browsers start audio suspended and only let it start inside a user activation; a
// touch start is not one (a touch end and a mouse press are), so every one of those events
// tries again (the engine's own attempt is spent on the first touch start).
void installAudioUnlock();
// True while the audio output is starting because of the player's touch, click or key, for at
// most half a second. Starting takes a moment (a quarter of a second on a busy machine); a
// sound shorter than that, played meanwhile, would end before the output runs and never be
// heard, so the page's input waits for it: the sound of the first tap is heard.
bool audioStarting();

// Keeps one history entry above the page, so the browser's back button or gesture stays in the
// game: going back to the entry below calls `onBack` and the entry is put back on the next user
// activation (browsers skip entries that were added without one). `onBack` must live as long as
// the page.
void installBackGuard(void (*onBack)());

// Marks the first frame on the page (a performance mark "salon-first-frame") and tells the page
// to take its loading screen down.
void firstFrameShown();
// Tells the page the game cannot run (shown to the player instead of the game).
void showFatal(std::string_view message);

bool online();
// Asks for a vibration of `milliseconds`; false where the browser has none or refuses.
bool vibrate(int milliseconds);

// Offers a PNG to the player: the share sheet where the browser can share files (saving into
// the phone's photos from there), else a download named `fileName`; a share that fails for
// any reason but the player's cancel falls back to the download.
void offerPicture(const std::uint8_t* png, std::size_t size, std::string_view fileName);
// Makes the page's offer of a PNG (as offerPicture makes it) callable from the page's own
// scripts as Module.salonOfferPicture(bytes, fileName); once is enough, again is harmless.
void installPictureOffer();

enum class StorageStatus { Found, Missing, Failed };
// Reads localStorage[key]. On Failed, `value` holds the browser's reason.
StorageStatus storageGet(std::string_view key, std::string& value);
// Sets localStorage[key]; false with the browser's reason in `error` (storage full or off).
bool storageSet(std::string_view key, std::string_view value, std::string& error);
// Removes localStorage[key]; false with the reason in `error`.
bool storageRemove(std::string_view key, std::string& error);

}  // namespace eng::web::page
