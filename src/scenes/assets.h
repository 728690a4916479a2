#pragma once
// The content catalogue: the game's pictures and sounds, loaded once and shared.
//
// Pictures are found under the asset folder: $SALON_ASSET_DIR if set, else "assets" beside the
// game binary, else the build tree's own folder. On the desktop they are PNG files rasterised
// from the SVG sources at build time, at their own size (100 pixels per world unit). Where the
// platform draws vector art itself (the browser, eng::pictureRasterizer()), they are the SVG
// sources, and a sprite's picture is drawn at the size this screen shows it (the sprite's pixels
// per unit follow, so it keeps its size in the world); a picture read as a texture keeps its own
// size, since paint canvases and masks work in its pixels.
//
// Loading a picture reads only its size: the pixels are decoded (or drawn) when it is first
// drawn or read, and the renderer lets them go once they are on the GPU (they are decoded again
// if read later). A missing picture logs one warning and gives a small magenta stand-in, a broken
// one a magenta picture of its size when decoded, so a scene always builds. Sounds are
// synthesised on first use.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace content {

class Assets {
 public:
  // The catalogue of this run.
  static Assets& get();

  // A picture by its path under art/ without the extension, e.g. "ui/buttons/play", at its own
  // size.
  eng::TexturePtr texture(std::string_view name);
  // A sprite of the whole picture; `pixelsPerUnit` counts pixels of the picture's own size.
  eng::Sprite sprite(std::string_view name, eng::Vec2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 100);
  // A numbered game sound (1 to 12) or the background music.
  eng::AudioClipPtr sound(int number);
  eng::AudioClipPtr music();

  // Forgets the pictures nothing holds any more (the last scene's), so a run keeps only what
  // the current scene shows. Called before each scene is built.
  void releaseUnused();
  // While on, each picture is decoded as soon as it is loaded, so a broken file is logged by the
  // scene that loads it, and its pixels are let go again (the content check; the null backend
  // draws nothing, so it would never decode a picture).
  void setDecodeOnLoad(bool on) { decodeOnLoad_ = on; }

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path root);

 private:
  Assets();
  struct Picture {
    eng::TexturePtr texture;
    float scale = 1;  // of its own size
    std::string svg;  // the SVG drawn where the platform draws vector art, else empty
  };
  // The picture drawn at `scale` times its own size where the platform draws vector art (1 for
  // the build-time rasterised files); the scale is lowered when the picture would exceed the
  // largest side allowed, and `scale` tells the one used.
  eng::TexturePtr picture(std::string_view name, float& scale);
  Picture rasterisedPicture(std::string_view name);
  Picture vectorPicture(std::string_view name, float scale);
  std::filesystem::path root_;
  std::map<std::string, Picture, std::less<>> textures_;
  std::map<int, eng::AudioClipPtr> sounds_;
  eng::AudioClipPtr music_;
  bool decodeOnLoad_ = false;
};

}  // namespace content
