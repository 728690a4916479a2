// The one translation unit that compiles the stb implementations the engine uses: image decode
// and encode for PNG files, and rectangle packing plus TrueType rasterising for the text renderer.
// The headers come from a SYSTEM include directory, so their own warnings stay out of our build.

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// stb_truetype packs glyphs with stb_rect_pack when it has been included first.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
