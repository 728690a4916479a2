#pragma once
// Keeps every shared library loaded now loaded until the process ends. SDL unloads the GL driver
// when its video part shuts down, before LeakSanitizer and valgrind look for leaks, so the
// driver's own allocations would show as leaks nobody can suppress (their code is gone). Pinned,
// those allocations stay reachable and a leak of ours still shows.

namespace eng::sdl {

void pinLoadedLibraries();

}  // namespace eng::sdl
