/*
 * Each C++ wrapper here calls one JavaScript function and turns the number or heap string that
 * comes back into a bool, a status or a std::string. State that must outlast a call sits on the
 * page's side: the audio unlock record and the picture offer hang on Module, and the back guard
 * keeps its flag in a closure. Control also runs the other way, when the guard's popstate listener
 * calls the exported salon_web_back, which runs the handler installBackGuard stored. Storage
 * errors are caught in JavaScript and come back as text.
 */
#include "platform/backend/web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

// JavaScript strings handed back to C++ are UTF-8 copies on the heap, freed by the caller.
// Object keys used across the page are quoted, so a minifier never renames them.

// clang-format off
EM_JS(void, salon_js_canvas_box, (const char* selector, double* out), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0, width: 0, height: 0};
  HEAPF64[(out >> 3) + 0] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
  HEAPF64[(out >> 3) + 4] = window.devicePixelRatio || 1;
});

EM_JS(void, salon_js_install_audio_unlock, (), {
  // While a resume asked inside a user activation is under way, the page's input waits (at most
  // the time below), so the sound of the touch that unlocks audio starts on a running output.
  var unlock = Module["salonAudioUnlock"] = {"since": -1, "limitMs": 500};
  var contexts = function() {
    var out = [];
    // Looked up afresh on each call, so contexts opened after the install are found too, and a
    // page without OpenAL gives an empty list.
    if (typeof AL === "undefined") return out;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
      if (ctx) out.push(ctx);
    }
    return out;
  };
  var resume = function(e) {
    // Where the browser does not report activation, the event type decides: a touchstart does not
    // count as one.
    var activation = navigator.userActivation ? navigator.userActivation.isActive
                                              : e.type !== "touchstart";
    contexts().forEach(function(ctx) {
      if (ctx.state === "running" || ctx.state === "closed") return;
      ctx.resume();
      // Stamped only under an activation: a resume asked without one may never take effect, and
      // input must not wait for it.
      if (activation) unlock["since"] = performance.now();
    });
  };
  ["touchstart", "touchend", "mousedown", "keydown"].forEach(function(type) {
    // Capturing on window runs this before handlers further down the page, even if those stop the
    // event.
    window.addEventListener(type, resume, {capture: true, passive: true});
  });
  document.addEventListener("visibilitychange", function(e) {
    if (document.visibilityState === "visible") resume(e);
  });
  unlock["starting"] = function() {
    // With an activation at 1000 ms, a query at 1300 goes on to check the contexts, while one at
    // 1501 gives false even if the output is still suspended. -1 means no activation has asked
    // yet.
    if (unlock["since"] < 0 || performance.now() - unlock["since"] > unlock["limitMs"]) return false;
    return contexts().some(function(ctx) { return ctx.state !== "running"; });
  };
});

EM_JS(int, salon_js_audio_starting, (), {
  var unlock = Module["salonAudioUnlock"];
  return unlock && unlock["starting"]() ? 1 : 0;
});

EM_JS(void, salon_js_install_back_guard, (), {
  // The entry above the page carries this mark; after a reload the page may already sit on it.
  var mark = "salonBackGuard";
  var armed = !!(history.state && history.state[mark]);
  var arm = function() {
    if (armed) return;
    var state = {};
    state[mark] = true;
    // pushState fires no popstate, so arming never calls the back handler itself.
    history.pushState(state, "");
    armed = true;
  };
  window.addEventListener("popstate", function(e) {
    // Going forward onto the marked entry fires popstate too, and the mark tells it from going
    // back.
    if (!armed || (e.state && e.state[mark])) return;
    // Until the next activation arms the guard again, a further back is not caught here.
    armed = false;
    _salon_web_back();
  });
  ["touchend", "mousedown", "keydown"].forEach(function(type) {
    window.addEventListener(type, arm, {capture: true, passive: true});
  });
});

EM_JS(void, salon_js_first_frame, (), {
  if (window.performance && performance.mark) performance.mark("salon-first-frame");
  if (Module["onFirstFrame"]) Module["onFirstFrame"]();
});

EM_JS(void, salon_js_show_fatal, (const char* message), {
  var text = UTF8ToString(message);
  if (Module["onFatal"]) Module["onFatal"](text);
});

EM_JS(int, salon_js_online, (), {
  return navigator.onLine === false ? 0 : 1;
});

EM_JS(int, salon_js_vibrate, (int ms), {
  try {
    // A browser without vibrate gives undefined, one that refuses gives false, and both end as 0.
    return navigator.vibrate && navigator.vibrate(ms) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// Module.salonOfferPicture(bytes, fileName): the one way a PNG leaves the page, for a photo just
// saved and for one shared again from the album.
EM_JS(void, salon_js_install_offer, (), {
  if (Module.salonOfferPicture) return;
  Module.salonOfferPicture = function(bytes, fileName) {
    var blob = new Blob([bytes], {type: "image/png"});
    var download = function() {
      var url = URL.createObjectURL(blob);
      var a = document.createElement("a");
      a.href = url;
      a.download = fileName;
      a.style.display = "none";
      document.body.appendChild(a);
      a.click();
      a.remove();
      // The click only starts the download, so the URL is kept for a minute for the browser to
      // read from.
      setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    };
    var file = null;
    try {
      file = new File([blob], fileName, {type: "image/png"});
    } catch (e) {
      file = null;
    }
    // canShare is asked about this very file, since a browser may share links but not files.
    if (file && navigator.canShare && navigator.share && navigator.canShare({"files": [file]})) {
      navigator.share({"files": [file]}).catch(function(e) {
        if (!e || e.name !== "AbortError") download();
      });
    } else {
      download();
    }
  };
});

EM_JS(void, salon_js_offer_picture, (const unsigned char* data, int size, const char* name), {
  Module.salonOfferPicture(HEAPU8.slice(data, data + size), UTF8ToString(name));
});

EM_JS(char*, salon_js_storage_get, (const char* key, int* status), {
  var copy = function(s) {
    // The extra byte is for the terminating zero: "é" takes 2 bytes in UTF-8, so 3 are allocated.
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  try {
    var v = localStorage.getItem(UTF8ToString(key));
    // Compared with null, not tested for truth, so a stored empty string counts as found.
    HEAP32[status >> 2] = v === null ? 1 : 0;
    return v === null ? 0 : copy(v);
  } catch (e) {
    HEAP32[status >> 2] = 2;
    return copy(String(e && e.name ? e.name + ": " + e.message : e));
  }
});

// Null means success; otherwise the result is the browser's reason as a heap string. `value` is
// not read when `remove` is set.
EM_JS(char*, salon_js_storage_set, (const char* key, const char* value, int remove), {
  try {
    if (remove) {
      localStorage.removeItem(UTF8ToString(key));
    } else {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    }
    return 0;
  } catch (e) {
    var s = String(e && e.name ? e.name + ": " + e.message : e);
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  }
});
// clang-format on

namespace {
void (*backHandler)() = nullptr;
}  // namespace

// Called by the back guard's JavaScript.
extern "C" EMSCRIPTEN_KEEPALIVE void salon_web_back() {
  if (backHandler) backHandler();
}

namespace eng::web::page {

namespace {
// Takes a heap string made by the JavaScript side.
std::string take(char* p) {
  // Null becomes an empty string, which the storage setters read as success.
  if (!p) return {};
  std::string s(p);
  std::free(p);
  return s;
}
}  // namespace

CanvasBox canvasBox(std::string_view selector) {
  double out[5] = {0, 0, 0, 0, 1};
  // out needs all five slots the JavaScript writes. The temporary string lives until the call
  // returns, which is long enough because the selector is read during it.
  salon_js_canvas_box(std::string(selector).c_str(), out);
  return {out[0], out[1], out[2], out[3], out[4]};
}

void installAudioUnlock() {
  salon_js_install_audio_unlock();
}
bool audioStarting() {
  return salon_js_audio_starting() != 0;
}
void installBackGuard(void (*onBack)()) {
  // Stored before the listener exists, so the first back already finds its handler.
  backHandler = onBack;
  salon_js_install_back_guard();
}
void firstFrameShown() {
  salon_js_first_frame();
}
void showFatal(std::string_view message) {
  salon_js_show_fatal(std::string(message).c_str());
}
bool online() {
  return salon_js_online() != 0;
}
bool vibrate(int milliseconds) {
  return salon_js_vibrate(milliseconds) != 0;
}

void installPictureOffer() {
  salon_js_install_offer();
}
void offerPicture(const std::uint8_t* png, std::size_t size, std::string_view fileName) {
  // Installing first makes this work whether or not installPictureOffer ran; a second install
  // returns at once.
  salon_js_install_offer();
  salon_js_offer_picture(png, static_cast<int>(size), std::string(fileName).c_str());
}

StorageStatus storageGet(std::string_view key, std::string& value) {
  int status = 0;
  std::string text = take(salon_js_storage_get(std::string(key).c_str(), &status));
  value = std::move(text);
  // The status decides, not the text: an empty value may be Found, and on Failed the text is the
  // reason, so it stays in `value`.
  if (status == 0) return StorageStatus::Found;
  if (status == 1) value.clear();
  return status == 1 ? StorageStatus::Missing : StorageStatus::Failed;
}

bool storageSet(std::string_view key, std::string_view value, std::string& error) {
  error = take(salon_js_storage_set(std::string(key).c_str(), std::string(value).c_str(), 0));
  return error.empty();
}

bool storageRemove(std::string_view key, std::string& error) {
  // Removing a key that does not exist is no error in localStorage, so it gives true.
  error = take(salon_js_storage_set(std::string(key).c_str(), "", 1));
  return error.empty();
}

}  // namespace eng::web::page
