#pragma once
// The content catalogue: the game's pictures and sounds, loaded once and shared.
//
// Pictures are PNG files rasterised from the SVG sources at build time, found under the asset
// folder: $SALON_ASSET_DIR if set, else "assets" beside the game binary, else the build tree's
// own folder. Loading a picture reads only its size: the pixels are decoded when it is first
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

  // A picture by its path under art/ without the extension, e.g. "ui/buttons/play".
  eng::TexturePtr texture(std::string_view name);
  eng::Sprite sprite(std::string_view name, eng::Vec2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 100);
  // True when the picture exists on disk (without loading it).
  bool hasPicture(std::string_view name) const;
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
  std::filesystem::path root_;
  std::map<std::string, eng::TexturePtr, std::less<>> textures_;
  std::map<int, eng::AudioClipPtr> sounds_;
  eng::AudioClipPtr music_;
  bool decodeOnLoad_ = false;
};

}  // namespace content
