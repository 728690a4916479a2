#include "platform/backend/web/svg_rasterizer.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"

// The page's side: Module["salonRaster"] holds the decoded SVG images by file, the queue of
// pictures asked for ahead, the pixels drawn ahead by "file@WxH", and the record of each batch.
// Keys are quoted so a minifier never renames them.

// clang-format off
EM_JS(void, salon_js_raster_install, (), {
  var R = Module["salonRaster"] = {"images": {}, "queue": [], "drawn": {}, "batches": [],
                                   "batch": null, "canvas": null, "context": null};
  R["key"] = function(file, w, h) { return file + "@" + w + "x" + h; };
  // Decodes the SVG `file` of the page's file system as an image, once.
  R["load"] = function(file) {
    var entry = R["images"][file];
    if (entry) return entry;
    entry = R["images"][file] = {"state": "decoding", "image": null, "reason": "",
                                 "asked": performance.now(), "decoded": 0};
    var url = "";
    try {
      // A data URL is loaded inside the page; a blob URL goes through the browser's network
      // process, which costs most of a tenth of a second while the page starts.
      url = "data:image/svg+xml," + encodeURIComponent(FS.readFile(file, {"encoding": "utf8"}));
    } catch (e) {
      entry["state"] = "failed";
      entry["reason"] = "it cannot be read (" + e + ")";
      return entry;
    }
    // The load event, not decode(): an SVG is drawn at whatever size it is asked for, so there
    // is no bitmap to wait for, and decode() settles a frame or more later.
    var image = new Image();
    var settled = function(ok) {
      image.onload = image.onerror = null;
      entry["decoded"] = performance.now();
      if (ok) {
        entry["state"] = "ready";
        entry["image"] = image;
      } else {
        entry["state"] = "failed";
        entry["reason"] = "the browser cannot decode it";
      }
    };
    image.onload = function() { settled(image.naturalWidth > 0); };
    image.onerror = function() { settled(false); };
    image.src = url;
    return entry;
  };
  // The picture drawn at w × h: its RGBA pixels, top row first.
  R["draw"] = function(image, w, h) {
    if (!R["canvas"]) {
      R["canvas"] = document.createElement("canvas");
      R["context"] = R["canvas"].getContext("2d", {"willReadFrequently": true});
    }
    var canvas = R["canvas"], context = R["context"];
    if (canvas.width < w || canvas.height < h) {
      canvas.width = Math.max(canvas.width, w);
      canvas.height = Math.max(canvas.height, h);
    }
    context.clearRect(0, 0, w, h);
    context.drawImage(image, 0, 0, w, h);
    return context.getImageData(0, 0, w, h).data;
  };
  // The engine's frames stepped so far (the test hook's count), or -1 without the hook.
  R["steps"] = function() {
    return Module["_salon_test_frames"] ? Module["_salon_test_frames"]() : -1;
  };
  R["unqueue"] = function(key) {
    R["queue"] = R["queue"].filter(function(item) { return item["key"] !== key; });
  };
});

EM_JS(void, salon_js_raster_prepare, (const char* file, int w, int h), {
  var R = Module["salonRaster"];
  var path = UTF8ToString(file), key = R["key"](path, w, h);
  if (R["drawn"][key] || R["queue"].some(function(item) { return item["key"] === key; })) return;
  R["load"](path);
  if (!R["batch"]) {
    R["batch"] = {"start": performance.now(), "end": 0, "pictures": 0, "pixels": 0, "drawMs": 0,
                  "longestSliceMs": 0, "scene": -1, "stepsAtStart": R["steps"](), "stepsAtEnd": 0};
  }
  R["queue"].push({"key": key, "file": path, "w": w, "h": h});
});

EM_JS(int, salon_js_raster_waiting, (), {
  return Module["salonRaster"]["queue"].length;
});

EM_JS(void, salon_js_raster_work, (double budgetMs), {
  var R = Module["salonRaster"], start = performance.now(), batch = R["batch"];
  // In the order asked, skipping pictures whose SVG is still being decoded.
  for (var i = 0; i < R["queue"].length;) {
    var item = R["queue"][i], entry = R["load"](item["file"]);
    if (entry["state"] === "decoding") {
      i++;
      continue;
    }
    R["queue"].splice(i, 1);
    if (entry["state"] === "ready") {
      var t = performance.now();
      R["drawn"][item["key"]] = R["draw"](entry["image"], item["w"], item["h"]);
      if (batch) {
        batch["pictures"]++;
        batch["pixels"] += item["w"] * item["h"];
        batch["drawMs"] += performance.now() - t;
      }
    }
    if (performance.now() - start >= budgetMs) break;
  }
  if (!batch) return;
  batch["longestSliceMs"] = Math.max(batch["longestSliceMs"], performance.now() - start);
  if (!R["queue"].length) {
    batch["end"] = performance.now();
    batch["scene"] = Module["_salon_test_scene"] ? Module["_salon_test_scene"]() : -1;
    batch["stepsAtEnd"] = R["steps"]();
    R["batches"].push(batch);
    R["batch"] = null;
  }
});

// 1: the pixels are at `out` (bottom row first); 0: the SVG is still being decoded; -1: it
// cannot be drawn (the reason is at `reason`, cut to `reasonSize` bytes).
EM_JS(int, salon_js_raster_take, (const char* file, int w, int h, unsigned char* out,
                                  char* reason, int reasonSize), {
  var R = Module["salonRaster"];
  var path = UTF8ToString(file), key = R["key"](path, w, h);
  var pixels = R["drawn"][key];
  if (!pixels) {
    var entry = R["load"](path);
    if (entry["state"] === "decoding") return 0;
    if (entry["state"] === "failed") {
      R["unqueue"](key);
      stringToUTF8(entry["reason"], reason, reasonSize);
      return -1;
    }
    pixels = R["draw"](entry["image"], w, h);
  }
  delete R["drawn"][key];
  R["unqueue"](key);
  var row = w * 4;
  for (var y = 0; y < h; y++) {
    HEAPU8.set(pixels.subarray((h - 1 - y) * row, (h - y) * row), out + y * row);
  }
  return 1;
});

EM_JS(void, salon_js_raster_forget, (const char* file, int w, int h), {
  var R = Module["salonRaster"], key = R["key"](UTF8ToString(file), w, h);
  delete R["drawn"][key];
  R["unqueue"](key);
});

EM_JS(void, salon_js_raster_decode_rest, (const char* folder), {
  var R = Module["salonRaster"], files = [];
  var walk = function(dir) {
    FS.readdir(dir).forEach(function(name) {
      if (name === "." || name === "..") return;
      var path = dir + "/" + name;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else if (name.slice(-4) === ".svg" && !R["images"][path]) files.push(path);
    });
  };
  try { walk(UTF8ToString(folder)); } catch (e) { return; }
  // Two at a time, a few frames apart, so decoding never holds a frame up for long.
  var next = function() {
    files.splice(0, 2).forEach(R["load"]);
    if (files.length) setTimeout(next, 40);
  };
  next();
});
// clang-format on

namespace eng::web {

float artScaleForCanvas(int canvasWidth) {
  const float scale = static_cast<float>(canvasWidth) / 1024.0f;
  return std::clamp(scale, SvgRasterizer::kMinScale, SvgRasterizer::kMaxScale);
}

SvgRasterizer::SvgRasterizer(std::function<int()> canvasWidth)
    : canvasWidth_(std::move(canvasWidth)) {
  salon_js_raster_install();
}

float SvgRasterizer::scale() const {
  return artScaleForCanvas(canvasWidth_());
}

void SvgRasterizer::prepare(const std::string& file, int width, int height) {
  salon_js_raster_prepare(file.c_str(), width, height);
}

bool SvgRasterizer::take(const std::string& file, int width, int height, Image& out) {
  Image drawn;
  drawn.width = width;
  drawn.height = height;
  drawn.rgba.resize(drawn.byteSize());
  char reason[256] = {};
  const int result = salon_js_raster_take(file.c_str(), width, height, drawn.rgba.data(), reason,
                                          static_cast<int>(sizeof reason));
  if (result == 1) {
    out = std::move(drawn);
    return true;
  }
  if (result == 0) {
    Log::warning(msg::PictureNeededBeforeDecoded, {file});
  } else {
    Log::warning(msg::PictureCannotBeDrawn, {file, reason});
  }
  return false;
}

void SvgRasterizer::forget(const std::string& file, int width, int height) {
  salon_js_raster_forget(file.c_str(), width, height);
}

bool SvgRasterizer::busy() const {
  return salon_js_raster_waiting() > 0;
}

void SvgRasterizer::work(double budgetMs) {
  salon_js_raster_work(budgetMs);
}

void SvgRasterizer::decodeTheRest(const std::string& artFolder) {
  salon_js_raster_decode_rest(artFolder.c_str());
}

}  // namespace eng::web
