#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A letter's signed distance field from its coverage. `coverage` (0..255, as stb_truetype
// rasterises it) is `fine` times finer than the field in each direction: a width x height field
// reads (width * fine) x (height * fine) coverage. Field values are 128 on the outline, more
// inside, less outside, 128 / `spread` per field pixel of distance, so they reach 0 and 255
// `spread` pixels away; the picture needs `spread` blank pixels on every side for the outside.
//
// An exact Euclidean distance transform seeded from the anti-aliased edge, linear in the pixels:
// stb_truetype's own baker measures every pixel against every curve of the letter and takes about
// 2 ms a letter at our size, some 30 ms for the first screen's letters; this takes a tenth of it.
// Its seeds place the outline to within about a sixth of a pixel, the finer coverage (fine = 2)
// halves that, so large letters keep smooth curves.
std::vector<uint8_t> DistanceFieldFromCoverage(const std::vector<uint8_t>& coverage, int32_t width, int32_t height,
                                               int32_t fine, int32_t spread);

}  // namespace engine
