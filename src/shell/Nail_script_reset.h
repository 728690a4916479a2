#pragma once
// Clears the hand progress that the level and design components keep in statics (which fingers
// were visited and finished, and which designs they carry), so the next hand starts fresh.
// The current-finger flags, the saved zoom, the colour flags and the stored copies stay.

void Nail_script_reset();
