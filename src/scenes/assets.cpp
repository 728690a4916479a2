#include "scenes/assets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/render/picture_raster.h"
#include "platform/render/png_codec.h"
#include "platform/render/svg_size.h"
#include "scenes/scenes_messages.h"
#include "scenes/sound_synth.h"

namespace content {

namespace {

std::filesystem::path findRoot() {
  if (const char* env = std::getenv("SALON_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path beside = exe.parent_path() / "assets";
    if (std::filesystem::exists(beside / "art", ec)) return beside;
  }
#ifdef __EMSCRIPTEN__
  return "/assets";
#else
  return SALON_BUILD_ASSET_DIR;
#endif
}

eng::AudioClipPtr toClip(SynthClip synth, std::string name) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = synth.sampleRate;
  clip->channels = 1;
  clip->samples = std::move(synth.samples);
  return clip;
}

// The largest picture side the game's art uses is 2000 pixels; a header claiming more than this
// is a broken or foreign file, shown as a small stand-in rather than allocated at its claim.
constexpr int kMaxArtSide = 4096;
constexpr int kStandInSide = 2;

// A missing or broken picture shows as magenta, so it is seen at once.
eng::Image standIn(std::string_view name, const std::filesystem::path& file, int width,
                   int height) {
  eng::Log::warning(msg::MissingPicture, {name, file.string()});
  return eng::Image::filled(width, height, eng::Color32{255, 0, 255, 255});
}

// The catalogue's key of a picture at a scale: a picture at its own size is shared with the
// texture() callers.
std::string cacheKey(std::string_view name, float scale) {
  if (scale == 1.0f) return std::string(name);
  return std::string(name) + "@" + std::to_string(scale);
}

}  // namespace

Assets& Assets::get() {
  static Assets assets;
  return assets;
}

Assets::Assets() : root_(findRoot()) {}

void Assets::setRoot(std::filesystem::path root) {
  root_ = std::move(root);
  textures_.clear();
}

eng::TexturePtr Assets::texture(std::string_view name) {
  float scale = 1;
  return picture(name, scale);
}

eng::TexturePtr Assets::picture(std::string_view name, float& scale) {
  if (!eng::pictureRasterizer()) scale = 1;
  const std::string key = cacheKey(name, scale);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    Picture p = eng::pictureRasterizer() ? vectorPicture(name, scale) : rasterisedPicture(name);
    if (decodeOnLoad_ && p.texture->hasPixelSource()) {
      p.texture->image();
      p.texture->releasePixels();
    }
    it = textures_.emplace(key, std::move(p)).first;
  }
  scale = it->second.scale;
  return it->second.texture;
}

Assets::Picture Assets::rasterisedPicture(std::string_view name) {
  const std::filesystem::path file = root_ / "art" / (std::string(name) + ".png");
  int width = 0, height = 0;
  // readPngSize also refuses a file whose pixel data is too short for the size it claims, so a
  // small broken file never becomes a huge stand-in.
  if (eng::readPngSize(file, width, height) && width <= kMaxArtSide && height <= kMaxArtSide) {
    // Decoded when first drawn or read; the renderer lets the pixels go once they are uploaded.
    auto read = [file, picture = std::string(name), width, height](eng::Image& out) {
      if (!eng::readPngFile(file, out)) out = standIn(picture, file, width, height);
      return true;
    };
    return {eng::Texture::fromSource(width, height, read, std::string(name)), 1, {}};
  }
  return {
      eng::Texture::fromImage(standIn(name, file, kStandInSide, kStandInSide), std::string(name)),
      1,
      {}};
}

Assets::Picture Assets::vectorPicture(std::string_view name, float scale) {
  const std::filesystem::path file = root_ / "art" / (std::string(name) + ".svg");
  int ownWidth = 0, ownHeight = 0;
  if (!eng::readSvgSize(file, ownWidth, ownHeight) || ownWidth > kMaxArtSide ||
      ownHeight > kMaxArtSide) {
    return {
        eng::Texture::fromImage(standIn(name, file, kStandInSide, kStandInSide), std::string(name)),
        1,
        {}};
  }
  // A large picture on a large screen is drawn no larger than the largest side allowed.
  scale = std::min(scale, static_cast<float>(kMaxArtSide) / std::max(ownWidth, ownHeight));
  const int width = std::max(1, static_cast<int>(std::lround(ownWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(ownHeight * scale)));
  // The rasterizer says why a picture could not be drawn; it then shows magenta like a broken
  // file.
  auto read = [svg = file.string(), width, height](eng::Image& out) {
    eng::PictureRasterizer* raster = eng::pictureRasterizer();
    if (!raster || !raster->take(svg, width, height, out)) {
      out = eng::Image::filled(width, height, eng::Color32{255, 0, 255, 255});
    }
    return true;
  };
  eng::pictureRasterizer()->prepare(file.string(), width, height);
  return {eng::Texture::fromSource(width, height, read, std::string(name)), scale, file.string()};
}

void Assets::releaseUnused() {
  std::erase_if(textures_, [](const auto& entry) {
    const Picture& p = entry.second;
    if (p.texture.use_count() != 1) return false;
    // Pixels drawn ahead for a picture nothing showed are let go with it.
    if (!p.svg.empty() && eng::pictureRasterizer()) {
      eng::pictureRasterizer()->forget(p.svg, p.texture->width(), p.texture->height());
    }
    return true;
  });
}

eng::Sprite Assets::sprite(std::string_view name, eng::Vec2 pivot, float pixelsPerUnit) {
  float scale = eng::pictureRasterizer() ? eng::pictureRasterizer()->scale() : 1.0f;
  eng::TexturePtr tex = picture(name, scale);
  eng::Sprite s = eng::Sprite::whole(std::move(tex), pixelsPerUnit * scale, pivot);
  s.name = std::string(name);
  return s;
}

eng::AudioClipPtr Assets::sound(int number) {
  if (auto it = sounds_.find(number); it != sounds_.end()) return it->second;
  auto clip = toClip(synthesizeSound(number), "sound" + std::to_string(number));
  sounds_.emplace(number, clip);
  return clip;
}

eng::AudioClipPtr Assets::music() {
  if (!music_) music_ = toClip(synthesizeMusic(), "music");
  return music_;
}

}  // namespace content
