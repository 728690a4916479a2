#include "platform/backend/sdl/library_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace eng::sdl {

void pinLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && *info->dlpi_name) {
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  // NOLOAD only finds what is loaded; NODELETE keeps it there. The handles are never closed.
  for (const std::string& n : names) dlopen(n.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace eng::sdl
