// Writes the synthesised sound bank and the music to WAV files so a person can listen to them,
// and prints how long the synthesis took. Built and run by scripts/export_sounds.sh.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "scenes/sound_synth.h"

namespace {

void putLe(std::FILE* f, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), f);
}

bool writeWav(const std::string& path, const content::SynthClip& clip) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::fputs("RIFF", f);
  putLe(f, 36 + dataBytes, 4);
  std::fputs("WAVEfmt ", f);
  putLe(f, 16, 4);                                          // format chunk size
  putLe(f, 1, 2);                                           // PCM
  putLe(f, 1, 2);                                           // mono
  putLe(f, static_cast<uint32_t>(clip.sampleRate), 4);      // sample rate
  putLe(f, static_cast<uint32_t>(clip.sampleRate) * 2, 4);  // byte rate
  putLe(f, 2, 2);                                           // block align
  putLe(f, 16, 2);                                          // bits per sample
  std::fputs("data", f);
  putLe(f, dataBytes, 4);
  for (int16_t s : clip.samples) putLe(f, static_cast<uint16_t>(s), 2);
  return std::fclose(f) == 0;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  bool ok = true;
  auto start = std::chrono::steady_clock::now();
  for (int number : content::kSynthSoundNumbers) {
    ok = writeWav(dir + "/sound_" + std::to_string(number) + ".wav",
                  content::synthesizeSound(number)) &&
         ok;
  }
  std::printf("sound bank: %.3f s (including writing)\n", secondsSince(start));
  start = std::chrono::steady_clock::now();
  const content::SynthClip music = content::synthesizeMusic();
  std::printf("music: %.3f s for %.1f s of audio\n", secondsSince(start),
              static_cast<double>(music.samples.size()) / music.sampleRate);
  ok = writeWav(dir + "/music.wav", music) && ok;
  return ok ? 0 : 1;
}
