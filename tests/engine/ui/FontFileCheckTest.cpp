// Broken copies of the shipped font: stb_truetype read outside the file (ttUSHORT), tripped its
// assertions (stbtt_FindGlyphIndex, composite glyphs) or recursed forever on each of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Font.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, which the size check in the test catches
// before anything is patched.
Bytes ShippedFont() {
    std::ifstream in(std::string(GOBBLER_ASSETS_DIR) + "/fonts/DejaVuSans.ttf", std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// TrueType numbers are big-endian: the bytes 1 and 2 read as 258. Neither reader checks the range,
// so the caller must keep the whole number within the file.
uint32_t U16(const Bytes& b, size_t at) { return uint32_t(b[at]) << 8 | b[at + 1]; }
uint32_t U32(const Bytes& b, size_t at) { return U16(b, at) << 16 | U16(b, at + 2); }
// Overwrites in place and keeps the file's length, so the offsets of all other tables stay right.
void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v);
}

// The directory record of a table, and the table itself.
size_t RecordOf(const Bytes& b, const char* tag) {
    // The table count is at byte 4, and records of 16 bytes follow from byte 12, each starting
    // with its four-letter tag. Record 2 therefore begins at byte 44.
    for (size_t i = 0; i < U16(b, 4); ++i) {
        if (std::string(b.begin() + 12 + 16 * i, b.begin() + 16 + 16 * i) == tag) return 12 + 16 * i;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}
// A directory record holds the table's offset from the start of the file 8 bytes in, after the tag
// and the checksum.
size_t TableOf(const Bytes& b, const char* tag) { return U32(b, RecordOf(b, tag) + 8); }

// The Unicode map stb_truetype reads: the last one listed.
size_t UnicodeMap(const Bytes& b) {
    // The map count is 2 bytes into cmap and the 8-byte records start at 4. Their offsets count
    // from the start of cmap, not of the file, and a later match overwrites an earlier one.
    const size_t cmap = TableOf(b, "cmap");
    size_t map = 0;
    for (size_t i = 0; i < U16(b, cmap + 2); ++i) {
        const size_t record = cmap + 4 + 8 * i;
        const uint32_t platform = U16(b, record);
        const uint32_t encoding = U16(b, record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) map = cmap + U32(b, record + 4);
    }
    return map;
}

// Read from the bytes on each call, so it follows a patch to maxp.
size_t GlyphCount(const Bytes& b) { return U16(b, TableOf(b, "maxp") + 4); }
// The shipped font keeps long glyph offsets.
size_t GlyphAt(const Bytes& b, size_t glyph) { return TableOf(b, "glyf") + U32(b, TableOf(b, "loca") + 4 * glyph); }
// Finds the glyph that the composite cases patch. Their expected messages call it again on the
// broken bytes, which works because those patches leave the glyph's offsets and contour count
// alone.
size_t FirstComposite(const Bytes& b) {
    for (size_t g = 0; g < GlyphCount(b); ++g) {
        // Equal neighbouring offsets mean an empty glyph, whose header would really be the next
        // glyph's. The offset table has one entry more than there are glyphs, so g + 1 is valid
        // for the last one too. A negative contour count, seen by its top bit, marks a composite.
        if (U32(b, TableOf(b, "loca") + 4 * g) != U32(b, TableOf(b, "loca") + 4 * (g + 1)) &&
            (U16(b, GlyphAt(b, g)) & 0x8000)) {
            return g;
        }
    }
    ADD_FAILURE() << "no composite glyph";
    return 0;
}

// The expected message is a function because some messages name a glyph that is only known by
// reading the font.
struct Breakage {
    const char* name;
    std::function<void(Bytes&)> apply;
    std::function<std::string(const Bytes&)> error;  // given the broken bytes
};

// GoogleTest finds this by argument type and prints the case's name instead of the object's raw
// bytes.
void PrintTo(const Breakage& c, std::ostream* os) { *os << c.name; }

class BrokenFont : public ::testing::TestWithParam<Breakage> {};

// Each case patches its own fresh copy, so breakages never add up. The full message is compared,
// which shows that the font was refused for the intended reason and not for some side effect of
// the patch.
TEST_P(BrokenFont, IsRefusedBeforeStbTruetypeReadsIt) {
    Bytes bytes = ShippedFont();
    ASSERT_GT(bytes.size(), 100000u);
    GetParam().apply(bytes);
    std::string error;
    EXPECT_EQ(engine::Font::FromBytes(bytes, error), nullptr);
    EXPECT_EQ(error, GetParam().error(bytes));
}

// The text is captured by copy, since the parameter is gone by the time the test calls the
// function.
std::function<std::string(const Bytes&)> Says(std::string text) {
    return [text](const Bytes&) { return text; };
}

// Each case pairs one patch with the message it must cause. The last argument turns the case's
// name into the test's name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ShippedFont, BrokenFont,
    ::testing::Values(
        Breakage{"Truncated", [](Bytes& b) { b.resize(200); }, Says("table directory runs past the end of the file")},
        Breakage{"TableBeyondTheEnd", [](Bytes& b) { Put32(b, RecordOf(b, "hmtx") + 8, uint32_t(b.size() - 2)); },
                 Says("hmtx table runs past the end of the file")},
        Breakage{"NoMetrics", [](Bytes& b) { Put16(b, TableOf(b, "hhea") + 34, 0); }, Says("hhea: no horizontal metrics")},
        Breakage{"NoGlyphs", [](Bytes& b) { Put16(b, TableOf(b, "maxp") + 4, 0); }, Says("maxp: no glyphs")},
        Breakage{"ZeroUnitsPerEm", [](Bytes& b) { Put16(b, TableOf(b, "head") + 18, 0); }, Says("head: 0 units per em")},
        // stbtt_FindGlyphIndex asserts on the formats it does not read.
        Breakage{"CharacterMapOfFormat2", [](Bytes& b) { Put16(b, UnicodeMap(b), 2); }, Says("cmap: unsupported format 2")},
        // The shipped font's Unicode map lists groups of code points (format 12).
        Breakage{"CharacterMapBeyondGlyphs", [](Bytes& b) { Put32(b, UnicodeMap(b) + 24, 7000); },
                 [](const Bytes& b) {
                     // Groups start 16 bytes into a format 12 map, each with its first code, last
                     // code and first glyph; the patch replaced that glyph, at 16 + 8. A first
                     // group of 95 codes would end at glyph 7094. The 6253 is the shipped font's
                     // glyph count and changes with the font.
                     const size_t group = UnicodeMap(b) + 16;
                     return "cmap maps to glyph " + std::to_string(7000 + U32(b, group + 4) - U32(b, group)) + " of 6253";
                 }},
        Breakage{"GlyphOffsetBeyondTheEnd", [](Bytes& b) { Put32(b, TableOf(b, "loca") + 4 * 5, uint32_t(b.size())); },
                 Says("glyph 5 runs past the end of the file")},
        Breakage{"CompositeMadeOfItself",
                 [](Bytes& b) { Put16(b, GlyphAt(b, FirstComposite(b)) + 12, uint32_t(FirstComposite(b))); },
                 [](const Bytes& b) { return "glyph " + std::to_string(FirstComposite(b)) + " is made of itself"; }},
        // stb_truetype asserts on parts placed by matching points.
        Breakage{"CompositeByMatchingPoints",
                 [](Bytes& b) {
                     // A glyph's header takes 10 bytes. The first component's flags follow, and
                     // its glyph number comes 2 bytes later, at 12, where the case above writes.
                     const size_t flags = GlyphAt(b, FirstComposite(b)) + 10;
                     // Bit 2 says the component's arguments are x and y offsets. Clearing just
                     // that bit turns them into point numbers and keeps the other flags.
                     Put16(b, flags, U16(b, flags) & ~2u);
                 },
                 [](const Bytes& b) {
                     return "glyph " + std::to_string(FirstComposite(b)) + ": places a component by matching points";
                 }},
        Breakage{"OpenTypeOutlines", [](Bytes& b) { Put32(b, 0, 0x4F54544F); },
                 Says("CFF outlines are not supported, only TrueType")}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

}  // namespace
