#pragma once
// The game's sounds, synthesised as PCM at start-up instead of shipped as files. Every clip is
// deterministic: the same number always gives the same samples.

#include "scenes/synthesiser.h"

namespace content {

// The sound numbers that have a clip, in the order of the sound table:
// 1 brush stroke, 2 intro cue, 3 button click, 4 Play fanfare, 6 tool / carousel switch,
// 7 completion chime, 8 leave, 9 tap, 10 tool picked up, 11 nail piece snipped, 12 camera shutter.
inline constexpr int kSynthSoundNumbers[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};

// The clip for a sound number of the table above. Any other number (0, 5, out of range) gives
// an empty clip and logs the warning "No synthesised sound for number " + the number.
SynthClip synthesizeSound(int number);

// The background music: a cheerful loop of 32 s (16 bars at 120 beats per minute) whose last
// sample joins its first without a click, meant to be played with looping on.
SynthClip synthesizeMusic();

}  // namespace content
