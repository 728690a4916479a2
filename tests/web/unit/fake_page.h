/*
 * Each helper runs a snippet of JavaScript that sets or reads the page's state. Strings go in as
 * pointers to UTF-8 text, and results come back as numbers or as bytes copied into C++ objects.
 * The state lives on the JavaScript side and outlasts a test's C++ objects, so tests that share a
 * page need reset between them.
 */
#pragma once
// C++ access to the browser stand-ins of node_page.js, for the web backend's unit tests.

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fake_page {

inline void reset() {
  EM_ASM({ salonTestPage.reset(); });
}
inline void setFailReads(bool fail) {
  // The flag crosses as a number; the double negation makes it a JavaScript boolean.
  EM_ASM({ salonTestPage.failReads = !!$0; }, fail);
}
inline void setFailWrites(bool fail) {
  EM_ASM({ salonTestPage.failWrites = !!$0; }, fail);
}
inline void setOnline(bool online) {
  EM_ASM({ navigator.onLine = !!$0; }, online);
}
inline void setCanVibrate(bool can) {
  EM_ASM({ salonTestPage.canVibrate = !!$0; }, can);
}
inline void setCanShareFiles(bool can) {
  EM_ASM({ salonTestPage.canShareFiles = !!$0; }, can);
}
inline int vibrationCount() {
  return EM_ASM_INT({ return salonTestPage.vibrations.length; });
}

inline void setItem(const std::string& key, const std::string& value) {
  EM_ASM({ salonTestPage.setItem(UTF8ToString($0), UTF8ToString($1)); }, key.c_str(),
         value.c_str());
}

inline std::optional<std::string> item(const std::string& key) {
  // The script allocates the copy and this function frees it. A missing item returns 0, while an
  // empty string still gets one byte for its terminator, so the two stay distinct.
  char* p = reinterpret_cast<char*>(static_cast<std::intptr_t>(EM_ASM_INT(
      {
        var v = salonTestPage.item(UTF8ToString($0));
        if (v == null) return 0;
        var n = lengthBytesUTF8(v) + 1;
        var p = _malloc(n);
        stringToUTF8(v, p, n);
        return p;
      },
      key.c_str())));
  if (!p) return std::nullopt;
  std::string s(p);
  std::free(p);
  return s;
}

struct Offered {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// The pictures offered as downloads (`list` "downloads") or through the share sheet ("shares").
inline std::vector<Offered> offered(const char* list) {
  std::vector<Offered> out;
  const int n = EM_ASM_INT({ return salonTestPage[UTF8ToString($0)].length; }, list);
  for (int i = 0; i < n; ++i) {
    Offered o;
    const int size =
        EM_ASM_INT({ return salonTestPage[UTF8ToString($0)][$1].bytes.length; }, list, i);
    // The buffer must have its full size before the script copies the bytes into it.
    o.bytes.resize(static_cast<std::size_t>(size));
    EM_ASM({ HEAPU8.set(salonTestPage[UTF8ToString($0)][$1].bytes, $2); }, list, i, o.bytes.data());
    // Holds up to 255 bytes of name and the terminator; a longer name is cut.
    char name[256] = {};
    EM_ASM({ stringToUTF8(salonTestPage[UTF8ToString($0)][$1].name, $2, 256); }, list, i, name);
    o.name = name;
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace fake_page
