// stb comes as headers that carry their own implementations. We build them here rather than link
// Debian's compiled copy, so that we set their limits: the image decoder reads PNG only (the one
// format our assets use, and the one whose decoder is hardened the most), no side over 16384
// pixels, and none of its allocations above a ceiling, so a small hostile file cannot ask for
// gigabytes. Built with our flags, the sanitizers and the fuzzers also see inside the decoders.
#include <stddef.h>
#include <stdlib.h>

// Above any picture we accept (16 megapixels of 16-bit RGBA is 128 MB) with room for the
// decompressed rows.
static const size_t kMaxImageAllocation = (size_t)256 << 20;

static void* CappedMalloc(size_t size) { return size <= kMaxImageAllocation ? malloc(size) : NULL; }
static void* CappedRealloc(void* p, size_t size) { return size <= kMaxImageAllocation ? realloc(p, size) : NULL; }

#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS 16384
#define STBI_MALLOC(size) CappedMalloc(size)
#define STBI_REALLOC(p, size) CappedRealloc(p, size)
#define STBI_FREE(p) free(p)
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// Dear ImGui, built by Debian against its stb, packs its font with these same functions: the rect
// packer comes first so that stb_truetype uses its real types, as in Debian's build.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

// Last: its implementation defines short macro names of its own.
#include <stb_vorbis.h>
