/*
 * Walks a TrueType file along the offsets stb_truetype would follow and reports the first thing
 * that does not hold. The stages run in a fixed order, directory, headers, character map, glyphs,
 * kerning, because the table offsets found first and the glyph count read next are what the later
 * ones rest on. A read past the end does not stop the walk at once: it gives 0 and clears a flag
 * that is never set again, so one test can follow a whole run of reads. Many reads therefore drop
 * their result and serve only to touch the furthest byte of an array.
 */
#include "engine/ui/FontFileCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Far more than any font of ours (DejaVu Sans is 0.7 MB); offsets inside stb_truetype are ints.
constexpr size_t kMaxFileSize = 64 << 20;
// Limits on what one glyph may cost to draw. Real glyphs have a few hundred points, reach less
// than two ems from the origin and nest composites two or three deep.
constexpr uint32_t kMaxGlyphVertices = 4096;
// A glyph may list 256 components; reaching for the 257th fails.
constexpr uint32_t kMaxComponents = 256;
constexpr int kMaxCompositeDepth = 16;
constexpr double kMaxExtentInEms = 8;
// Kerning looks through every pair-adjustment subtable for every pair of letters.
constexpr uint32_t kMaxKerningSubtables = 4096;

// Reads the file as stb_truetype does, big-endian at absolute offsets, but every read is checked:
// past the end it gives 0 and the file counts as broken.
class FontChecker {
public:
    // Keeps only a view, so the caller's bytes must outlive the checker.
    explicit FontChecker(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The chain stops at the first stage that fails, so no stage runs on values an earlier one
    // rejected. `error` is left untouched on success.
    bool Check(std::string& error) {
        const bool ok = CheckDirectory() && CheckHeaders() && CheckCharacterMap() && CheckGlyphs() && CheckKerning();
        if (!ok) error = error_;
        return ok;
    }

private:
    // What is known of one glyph, kept so that a component shared by many composites is measured
    // once.
    struct Glyph {
        enum class State { Unchecked, Checking, Checked } state = State::Unchecked;
        uint32_t vertices = 0;  // stb's bound on the outline's vertices
        double extent = 0;      // the largest coordinate, in font units
    };

    // Offsets are 64-bit so that a 32-bit table offset plus a scaled count cannot wrap round to a
    // place inside the file.
    uint8_t U8(uint64_t at) {
        if (at >= bytes_.size()) return Outside();
        return bytes_[at];
    }
    uint16_t U16(uint64_t at) { return static_cast<uint16_t>(U8(at) << 8 | U8(at + 1)); }
    int16_t S16(uint64_t at) { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(uint64_t at) { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
    uint8_t Outside() {
        inside_ = false;
        return 0;
    }

    // Answers false so that a caller can record the reason and return in one expression.
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }
    // After the reads of one part: whether they all stayed in the file.
    bool Inside(const std::string& part) { return inside_ || Fail(part + " runs past the end of the file"); }

    // The first table of that tag, as stb_truetype looks it up; 0 when there is none.
    uint32_t FindTable(const char* tag) {
        const uint16_t count = U16(4);
        for (uint32_t i = 0; i < count; ++i) {
            // Records of 16 bytes follow the 12-byte header, with the tag first and the table's
            // offset 8 bytes in; the third record starts at 44.
            const uint64_t record = 12 + 16 * uint64_t{i};
            // The casts through uint8_t keep a char with its top bit set from spreading its sign
            // over the other bytes.
            if (U32(record) == (uint32_t(uint8_t(tag[0])) << 24 | uint32_t(uint8_t(tag[1])) << 16 |
                                uint32_t(uint8_t(tag[2])) << 8 | uint8_t(tag[3]))) {
                return U32(record + 8);
            }
        }
        return 0;
    }

    bool CheckDirectory() {
        if (bytes_.size() > kMaxFileSize) return Fail("file too large");
        if (bytes_.size() < 12) return Fail("not a TrueType font");
        const uint32_t version = U32(0);
        if (version == 0x4F54544F /* OTTO */) return Fail("CFF outlines are not supported, only TrueType");
        if (version == 0x74746366 /* ttcf */) return Fail("font collections are not supported");
        if (version != 0x00010000 && version != 0x74727565 /* true */) return Fail("not a TrueType font");
        // Touches the last byte of the directory, which covers every record before it: with 10
        // tables that is byte 171.
        U8(12 + 16 * uint64_t{U16(4)} - 1);
        if (!Inside("table directory")) return false;
        cmap_ = FindTable("cmap");
        head_ = FindTable("head");
        hhea_ = FindTable("hhea");
        hmtx_ = FindTable("hmtx");
        loca_ = FindTable("loca");
        glyf_ = FindTable("glyf");
        maxp_ = FindTable("maxp");
        kern_ = FindTable("kern");
        gpos_ = FindTable("GPOS");
        // Without these seven the font cannot be used. `kern` and `GPOS` are optional and may stay
        // 0, which CheckKerning reads as absent.
        for (auto [table, tag] : {std::pair{cmap_, "cmap"}, {head_, "head"}, {hhea_, "hhea"}, {hmtx_, "hmtx"},
                                  {loca_, "loca"}, {glyf_, "glyf"}, {maxp_, "maxp"}}) {
            if (!table) return Fail(std::string("no \"") + tag + "\" table");
        }
        return true;
    }

    bool CheckHeaders() {
        unitsPerEm_ = U16(head_ + 18);
        locaFormat_ = U16(head_ + 50);
        // Tested before the values are judged, so a cut-off file is reported as such and not as
        // one with 0 units per em.
        if (!Inside("head table")) return false;
        if (unitsPerEm_ < 16 || unitsPerEm_ > 16384) return Fail("head: " + std::to_string(unitsPerEm_) + " units per em");
        if (locaFormat_ > 1) return Fail("head: unknown glyph offset format " + std::to_string(locaFormat_));
        glyphCount_ = U16(maxp_ + 4);
        if (!Inside("maxp table")) return false;
        if (glyphCount_ == 0) return Fail("maxp: no glyphs");
        longMetrics_ = U16(hhea_ + 34);
        if (!Inside("hhea table")) return false;
        if (longMetrics_ == 0) return Fail("hhea: no horizontal metrics");
        // The metrics of the last glyph, and the glyph offsets one past it, are the furthest reads.
        if (glyphCount_ <= longMetrics_) {
            // Each glyph here has a 4-byte record, advance then bearing. With 10 glyphs the read
            // touches bytes 38 and 39, the last bearing.
            U16(hmtx_ + 4 * uint64_t{glyphCount_} - 2);
        } else {
            U16(hmtx_ + 4 * uint64_t{longMetrics_} + 2 * uint64_t{glyphCount_ - longMetrics_});
        }
        if (!Inside("hmtx table")) return false;
        // Called for its read alone. The entry one past the last glyph must exist because
        // CheckGlyph asks for GlyphStart(g + 1) to find each glyph's end.
        GlyphStart(glyphCount_);
        return Inside("loca table");
    }

    // Where glyph `g`'s data starts, as stb_truetype works it out.
    uint64_t GlyphStart(uint32_t g) {
        // Format 0 stores half the offset in 16 bits, so a stored 100 means 200 bytes into `glyf`;
        // format 1 stores the full offset in 32 bits.
        return glyf_ + (locaFormat_ == 0 ? uint64_t{U16(loca_ + 2 * uint64_t{g})} * 2 : U32(loca_ + 4 * uint64_t{g}));
    }

    // Takes 64 bits so that the sum for a format 12 group arrives unwrapped. Glyph 0 always
    // passes, since there is at least one glyph, so zeros read past the end are left for Inside to
    // catch.
    bool CheckGlyphId(uint64_t glyph, const std::string& what) {
        return glyph < glyphCount_ ||
               Fail(what + " maps to glyph " + std::to_string(glyph) + " of " + std::to_string(glyphCount_));
    }

    bool CheckCharacterMap() {
        // stb_truetype takes the last Unicode map of the list.
        const uint16_t maps = U16(cmap_ + 2);
        uint64_t map = 0;
        for (uint32_t i = 0; i < maps; ++i) {
            const uint64_t record = cmap_ + 4 + 8 * uint64_t{i};
            const uint16_t platform = U16(record);
            const uint16_t encoding = U16(record + 2);
            // Platform 3 is Windows, where encoding 1 covers the basic plane and 10 all of
            // Unicode; platform 0 is Unicode in any encoding. Each match overwrites the one
            // before, so the last wins.
            if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0) map = cmap_ + uint64_t{U32(record + 4)};
        }
        if (!Inside("cmap table")) return false;
        // `cmap_` is nonzero by now and the sum is 64-bit, so 0 can only mean that no record
        // matched.
        if (map == 0) return Fail("cmap: no Unicode character map");
        if (map >= bytes_.size()) return Fail("cmap: its Unicode map lies past the end of the file");
        map_ = map;
        const uint16_t format = U16(map);
        switch (format) {
            case 0: {
                const uint32_t length = U16(map + 2);
                // The length counts the 6 header bytes, so 262 gives 256 entries. Adding to `c`
                // instead of subtracting from `length` makes a length below 6 give no passes
                // rather than a huge count.
                for (uint64_t c = 0; c + 6 < length; ++c) {
                    if (!CheckGlyphId(U8(map + 6 + c), "cmap")) return false;
                }
                break;
            }
            case 6: {
                const uint32_t count = U16(map + 8);
                // The map's first code is not needed: each entry is checked whatever character it
                // stands for.
                for (uint64_t c = 0; c < count; ++c) {
                    if (!CheckGlyphId(U16(map + 10 + 2 * c), "cmap")) return false;
                }
                break;
            }
            case 4:
                if (!CheckFormat4()) return false;
                break;
            case 12:
            case 13: {
                const uint32_t groups = U32(map + 12);
                // Must come before the loop. The group count is a full 32-bit number, and proving
                // that the last group lies in the file bounds the loop by the file's size.
                U8(map + 16 + 12 * uint64_t{groups} - 1);
                if (!Inside("cmap")) return false;
                for (uint64_t i = 0; i < groups; ++i) {
                    const uint32_t first = U32(map + 16 + 12 * i);
                    const uint32_t last = U32(map + 20 + 12 * i);
                    const uint64_t glyph = U32(map + 24 + 12 * i);
                    if (first > last) continue;  // matches no code point
                    // In format 12 glyph ids climb with the code points, so the last id is the
                    // highest: codes 32 to 126 from glyph 3 end at 97. Format 13 gives the whole
                    // group one glyph.
                    if (!CheckGlyphId(format == 12 ? glyph + (last - first) : glyph, "cmap")) return false;
                }
                break;
            }
            default:
                return Fail("cmap: unsupported format " + std::to_string(format));
        }
        return Inside("cmap");
    }

    // stb_truetype finds a code point's segment by a binary search driven by the map's own search
    // fields. Walked with every step taken to the right, it gives the last segment any code
    // point can land on; every segment up to it must be readable, and each maps its code points
    // to glyphs that exist.
    bool CheckFormat4() {
        const uint64_t map = map_;
        const uint64_t segments = U16(map + 6) >> 1;
        uint64_t range = U16(map + 8) >> 1;
        const uint32_t selector = U16(map + 10);
        const uint64_t shift = U16(map + 12) >> 1;
        // `range` has at most 15 bits left and is 0 after that many halvings, so more steps would
        // find nothing new. Inside goes first so that a cut-off map is reported as that.
        if (selector > 16) return Inside("cmap") && Fail("cmap: broken search fields");
        const uint64_t ends = map + 14;
        uint64_t search = ends + shift * 2;
        U16(search);
        // One entry back, made up for by the + 2 below. With 5 segments the usual fields give
        // range 4, selector 2 and shift 1: the search starts at `ends`, steps 4 bytes, then 2, and
        // `lastItem` is (6 + 2) >> 1 = 4, the final segment.
        search -= 2;
        for (uint32_t i = 0; i < selector; ++i) {
            range >>= 1;
            U16(search + range * 2);
            search += range * 2;
        }
        const uint64_t lastItem = std::min<uint64_t>((search + 2 - ends) >> 1, 0xFFFF);
        // Four arrays of two bytes per segment follow one another, with two spare bytes after the
        // end codes, hence 16 here and 14 for `ends`.
        const uint64_t starts = map + 16 + segments * 2;
        const uint64_t deltas = map + 16 + segments * 4;
        const uint64_t offsets = map + 16 + segments * 6;
        // `offsets` is the last of the four arrays, so its entry for `lastItem` lying in the file
        // covers the same entry of the others.
        U16(offsets + 2 * lastItem);
        if (!Inside("cmap")) return false;
        uint64_t codes = 0;
        for (uint64_t item = 0; item <= lastItem; ++item) {
            const uint32_t first = U16(starts + 2 * item);
            const uint32_t last = U16(ends + 2 * item);
            const int16_t delta = S16(deltas + 2 * item);
            const uint32_t offset = U16(offsets + 2 * item);
            if (first > last) continue;  // no code point lands in it
            // Segments that do not overlap hold at most 65536 codes between them. The cap keeps a
            // map that repeats wide segments from making the inner loop run for billions of steps.
            codes += last - first + 1;
            if (codes > 0x10000) return Fail("cmap: overlapping segments");
            // `c` is wider than 16 bits, or a segment ending at 0xFFFF would never leave the loop.
            for (uint32_t c = first; c <= last; ++c) {
                // With offset 0 the delta is added modulo 65536: code 65 with delta -29 is glyph
                // 36. Otherwise the id is read `offset` bytes past the segment's own offset entry,
                // one slot per code, and used without the delta.
                const uint32_t glyph = offset == 0 ? static_cast<uint16_t>(c + delta)
                                                   : U16(offsets + 2 * item + offset + (c - first) * 2);
                if (!CheckGlyphId(glyph, "cmap")) return false;
            }
        }
        return Inside("cmap");
    }

    bool CheckGlyphs() {
        std::vector<Glyph> glyphs(glyphCount_);
        // Points at a local, so CheckGlyph may only run inside this call. The vector never grows,
        // which keeps the references held across the recursion good.
        glyphs_ = &glyphs;
        for (uint32_t g = 0; g < glyphCount_; ++g) {
            if (!CheckGlyph(g, 0)) return false;
        }
        return true;
    }

    bool CheckGlyph(uint32_t g, int depth) {
        Glyph& glyph = (*glyphs_)[g];
        if (glyph.state == Glyph::State::Checked) return true;
        // Meeting a glyph still being checked means that its own components led back to it.
        if (glyph.state == Glyph::State::Checking) return Fail("glyph " + std::to_string(g) + " is made of itself");
        if (depth > kMaxCompositeDepth) return Fail("glyph " + std::to_string(g) + ": composites nested too deep");
        glyph.state = Glyph::State::Checking;
        const std::string name = "glyph " + std::to_string(g);
        const uint64_t start = GlyphStart(g);
        const uint64_t end = GlyphStart(g + 1);
        bool ok = Inside(name);
        // Equal offsets mark a glyph without an outline, such as a space; it keeps 0 vertices and
        // 0 extent.
        if (ok && start != end) {
            U16(start + 8);  // the bounding box
            // Positive is a simple outline and negative a composite. 0 matches neither branch and
            // draws nothing.
            const int16_t contours = S16(start);
            if (contours > 0) ok = CheckSimpleGlyph(start, contours, glyph, name);
            if (contours < 0) ok = CheckCompositeGlyph(start, glyph, name, depth);
            ok = ok && Inside(name);
        }
        if (ok && glyph.vertices > kMaxGlyphVertices) ok = Fail(name + ": too many points");
        // At 2048 units per em the limit is 16384 font units.
        if (ok && glyph.extent > kMaxExtentInEms * unitsPerEm_) ok = Fail(name + ": points too far out");
        // Set on failure too, which is harmless: a false answer ends the whole check, so the entry
        // is not asked for again.
        glyph.state = Glyph::State::Checked;
        return ok;
    }

    bool CheckSimpleGlyph(uint64_t start, int contours, Glyph& glyph, const std::string& name) {
        // Contour ends must rise, or stb_truetype's walk over them runs off their list.
        int previous = -1;
        for (int i = 0; i < contours; ++i) {
            const int endPoint = U16(start + 10 + 2 * uint64_t(i));
            // Ends 3 and 7 mean points 0 to 3 and 4 to 7. Reads past the end give 0, which looks
            // like a wrong order, so Inside gets the first word.
            if (endPoint <= previous) return Inside(name) && Fail(name + ": contour ends out of order");
            previous = endPoint;
        }
        const uint32_t points = static_cast<uint32_t>(previous) + 1;
        // After the list of ends come a 2-byte instruction length and the instructions, which are
        // skipped. Two contours and 30 instruction bytes put the flags at `start` + 46.
        uint64_t at = start + 12 + 2 * uint64_t(contours) + U16(start + 10 + 2 * uint64_t(contours));
        std::vector<uint8_t> flags(points);
        uint8_t flag = 0;
        uint8_t repeat = 0;
        for (uint32_t i = 0; i < points && inside_; ++i) {
            if (repeat == 0) {
                flag = U8(at++);
                // Value 8 says that the next byte counts further points with the same flag, so a
                // count of 3 covers four points in all.
                if (flag & 8) repeat = U8(at++);
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        // A last contour of one off-curve point makes stb_truetype read one point past its list.
        const uint32_t lastStart = contours == 1 ? 0 : U16(start + 10 + 2 * uint64_t(contours - 2)) + 1u;
        // Ends 3 and 4 give 5 points and a last contour starting at 4, so it holds point 4 alone.
        // Value 1 in its flag marks a point on the curve.
        if (lastStart == points - 1 && !(flags[points - 1] & 1)) return Fail(name + ": a contour of one off-curve point");
        double extent = 0;
        // All x deltas are stored before the first y delta, so `at` carries on from one axis to
        // the next and the order cannot change.
        for (const int axis : {0, 1}) {
            const uint8_t shortBit = axis == 0 ? 2 : 4;
            const uint8_t sameBit = axis == 0 ? 16 : 32;
            int32_t value = 0;
            for (uint32_t i = 0; i < points && inside_; ++i) {
                // A short delta is one unsigned byte and `sameBit` gives its sign. Without the
                // short bit, `sameBit` means an unchanged coordinate that takes no bytes, and its
                // absence a signed 16-bit delta.
                if (flags[i] & shortBit) {
                    const int16_t delta = U8(at++);
                    value += (flags[i] & sameBit) ? delta : -delta;
                } else if (!(flags[i] & sameBit)) {
                    value += S16(at);
                    at += 2;
                }
                // Measured after wrapping to 16 bits, so a running sum of 40000 counts as -25536.
                extent = std::max(extent, std::abs(double(int16_t(value))));
            }
        }
        glyph.vertices = points + 2 * uint32_t(contours);
        glyph.extent = extent;
        return true;
    }

    bool CheckCompositeGlyph(uint64_t start, Glyph& glyph, const std::string& name, int depth) {
        uint64_t at = start + 10;
        uint32_t vertices = 0;
        double extent = 0;
        bool more = true;
        for (uint32_t count = 0; more; ++count) {
            if (count == kMaxComponents) return Fail(name + ": too many components");
            const uint16_t flags = U16(at);
            const uint16_t part = U16(at + 2);
            at += 4;
            if (!Inside(name)) return false;
            // Placing a part by matching points is not supported by stb_truetype: it asserts.
            if (!(flags & 2)) return Fail(name + ": places a component by matching points");
            double dx = 0, dy = 0;
            // The offset is two signed words or two signed bytes.
            if (flags & 1) {
                dx = S16(at), dy = S16(at + 2);
                at += 4;
            } else {
                dx = int8_t(U8(at)), dy = int8_t(U8(at + 1));
                at += 2;
            }
            double a = 1, b = 0, c = 0, d = 1;
            if (flags & 8) {
                // Scales are fixed point with 14 fraction bits: a stored 8192 is 0.5. The three
                // forms are one scale for both axes, one for each, and a full 2 x 2 matrix.
                a = d = S16(at) / 16384.0;
                at += 2;
            } else if (flags & 64) {
                a = S16(at) / 16384.0, d = S16(at + 2) / 16384.0;
                at += 4;
            } else if (flags & 128) {
                a = S16(at) / 16384.0, b = S16(at + 2) / 16384.0, c = S16(at + 4) / 16384.0, d = S16(at + 6) / 16384.0;
                at += 8;
            }
            more = flags & 32;
            // The id must be checked first, as CheckGlyph uses it to index the glyph list. Once
            // CheckGlyph succeeds, the part's vertices and extent are filled in.
            if (!Inside(name) || !CheckGlyphId(part, name) || !CheckGlyph(part, depth + 1)) return false;
            const Glyph& component = (*glyphs_)[part];
            // stb_truetype scales each part and stores it in 16 bits: it must still fit.
            const double m = std::sqrt(a * a + b * b);
            const double n = std::sqrt(c * c + d * d);
            // An upper bound from absolute values, with `m` applied to the offset as well: extent
            // 1000, scale 0.5 and dx 100 give 0.5 * (500 + 100) = 300.
            const double x = m * ((std::abs(a) + std::abs(c)) * component.extent + std::abs(dx));
            const double y = n * ((std::abs(b) + std::abs(d)) * component.extent + std::abs(dy));
            if (std::max(x, y) >= 32767) return Fail(name + ": a component placed out of range");
            extent = std::max({extent, x, y});
            vertices += component.vertices;
            // Tested after each part, so nested composites that repeat large parts stop early and
            // the sum cannot overflow.
            if (vertices > kMaxGlyphVertices) return Fail(name + ": too many points");
        }
        glyph.vertices = vertices;
        glyph.extent = extent;
        return true;
    }

    bool CheckKerning() {
        // stb_truetype kerns from GPOS when there is one, else from the old kern table.
        if (gpos_) return CheckPairPositioning();
        if (!kern_) return true;
        if (U16(kern_ + 2) >= 1 && U16(kern_ + 8) == 1) {
            const uint32_t pairs = U16(kern_ + 10);
            // Pairs take 6 bytes from offset 18, with the value 4 bytes in, so the value of the
            // third pair is at 34.
            if (pairs > 0) U16(kern_ + 22 + 6 * uint64_t(pairs - 1));
        }
        return Inside("kern table");
    }

    bool CheckPairPositioning() {
        const uint64_t gpos = gpos_;
        if (U16(gpos) != 1 || U16(gpos + 2) != 0) return Inside("GPOS table");  // stb_truetype skips other versions
        const uint64_t lookups = gpos + U16(gpos + 8);
        const uint32_t lookupCount = U16(lookups);
        uint32_t subtables = 0;
        for (uint32_t i = 0; i < lookupCount && inside_; ++i) {
            const uint64_t lookup = lookups + U16(lookups + 2 + 2 * uint64_t{i});
            const uint32_t count = U16(lookup + 4);
            if (U16(lookup) != 2) continue;  // only pair adjustments are read further
            subtables += count;
            // Counted over all lookups and tested before this lookup's subtables are walked.
            if (subtables > kMaxKerningSubtables) return Fail("GPOS: too many kerning subtables");
            for (uint32_t s = 0; s < count && inside_; ++s) {
                if (!CheckPairSubtable(lookup + U16(lookup + 6 + 2 * uint64_t{s}))) return false;
            }
        }
        return Inside("GPOS table");
    }

    bool CheckPairSubtable(uint64_t table) {
        const uint16_t format = U16(table);
        const int64_t coverage = LargestCoverageIndex(table + U16(table + 2));
        // Value format 4 is a single x advance for the first glyph, and 0 is nothing for the
        // second. That fixes the sizes used below, 4 bytes a pair and 2 a class pair. A read that
        // ran outside is still caught by the caller's Inside.
        if (coverage < 0 || U16(table + 4) != 4 || U16(table + 6) != 0) return true;  // nothing more is read
        if (format == 1) {
            // A covered glyph's pair set and its length are read before the index is checked
            // against the number of sets; the pairs only after.
            const uint32_t sets = U16(table + 8);
            // With a largest index of 5 and 3 sets, six set offsets and lengths are read, but
            // pairs only in the first three sets.
            for (uint32_t i = 0; i <= uint32_t(coverage) && inside_; ++i) {
                const uint64_t set = table + U16(table + 10 + 2 * uint64_t{i});
                const uint32_t pairs = U16(set);
                if (i < sets && pairs > 0) U16(set + 2 + 4 * uint64_t(pairs - 1) + 2);
            }
        } else if (format == 2) {
            CheckClassDefinition(table + U16(table + 8));
            CheckClassDefinition(table + U16(table + 10));
            // One 2-byte advance for each pair of classes, row after row: 10 by 20 classes put the
            // last one at 16 + 398 = 414.
            const uint64_t classes = uint64_t{U16(table + 12)} * U16(table + 14);
            if (classes > 0) U16(table + 16 + 2 * (classes - 1));
        }
        return Inside("GPOS table");
    }

    // The largest index a coverage table can answer, or -1 when it answers none.
    int64_t LargestCoverageIndex(uint64_t table) {
        const uint16_t format = U16(table);
        const uint32_t count = U16(table + 2);
        if (count == 0) return -1;
        if (format == 1) {
            U16(table + 4 + 2 * uint64_t(count - 1));
            // Format 1 is a plain list of glyphs, and a glyph's index is its place in it.
            return count - 1;
        }
        if (format != 2) return -1;
        int64_t largest = -1;
        for (uint32_t i = 0; i < count && inside_; ++i) {
            const uint64_t range = table + 4 + 6 * uint64_t{i};
            const int64_t first = U16(range);
            const int64_t last = U16(range + 2);
            // A range numbers its glyphs upwards from a start index: glyphs 10 to 14 from index 3
            // end at 7. Reversed ranges match no glyph.
            if (first <= last) largest = std::max(largest, U16(range + 4) + last - first);
        }
        return largest;
    }

    void CheckClassDefinition(uint64_t table) {
        const uint16_t format = U16(table);
        // Format 1 holds one class per glyph from offset 6; format 2 holds 6-byte ranges from
        // offset 4 with the class in their last two bytes. Any other format adds no reads.
        if (format == 1) {
            const uint32_t count = U16(table + 4);
            if (count > 0) U16(table + 6 + 2 * uint64_t(count - 1));
        } else if (format == 2) {
            const uint32_t count = U16(table + 2);
            if (count > 0) U16(table + 4 + 6 * uint64_t(count - 1) + 4);
        }
    }

    std::span<const uint8_t> bytes_;
    bool inside_ = true;
    std::string error_;
    // Table offsets from the start of the file, 0 for a table that is absent.
    uint32_t cmap_ = 0, head_ = 0, hhea_ = 0, hmtx_ = 0, loca_ = 0, glyf_ = 0, maxp_ = 0, kern_ = 0, gpos_ = 0;
    uint64_t map_ = 0;
    uint32_t unitsPerEm_ = 0, locaFormat_ = 0, glyphCount_ = 0, longMetrics_ = 0;
    std::vector<Glyph>* glyphs_ = nullptr;
};

}  // namespace

bool CheckFontFile(std::span<const uint8_t> bytes, std::string& error) {
    return FontChecker(bytes).Check(error);
}

}  // namespace engine
