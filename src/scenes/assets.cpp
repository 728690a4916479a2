#include "scenes/assets.h"

#include <cstdlib>
#include <system_error>

#include "platform/render/png_codec.h"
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

bool Assets::hasPicture(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::exists(root_ / "art" / (std::string(name) + ".png"), ec);
}

eng::TexturePtr Assets::texture(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::filesystem::path file = root_ / "art" / (std::string(name) + ".png");
  int width = 0, height = 0;
  eng::TexturePtr tex;
  // readPngSize also refuses a file whose pixel data is too short for the size it claims, so a
  // small broken file never becomes a huge stand-in.
  if (eng::readPngSize(file, width, height) && width <= kMaxArtSide && height <= kMaxArtSide) {
    // Decoded when first drawn or read; the renderer lets the pixels go once they are uploaded.
    auto read = [file, picture = std::string(name), width, height](eng::Image& out) {
      if (!eng::readPngFile(file, out)) out = standIn(picture, file, width, height);
      return true;
    };
    tex = eng::Texture::fromSource(width, height, read, std::string(name));
    if (decodeOnLoad_) {
      tex->image();
      tex->releasePixels();
    }
  } else {
    tex =
        eng::Texture::fromImage(standIn(name, file, kStandInSide, kStandInSide), std::string(name));
  }
  textures_.emplace(std::string(name), tex);
  return tex;
}

void Assets::releaseUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

eng::Sprite Assets::sprite(std::string_view name, eng::Vec2 pivot, float pixelsPerUnit) {
  eng::Sprite s = eng::Sprite::whole(texture(name), pixelsPerUnit, pivot);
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
