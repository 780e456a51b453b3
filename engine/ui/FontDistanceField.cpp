#include "engine/ui/FontDistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e20f;

// Squared distances along one line of the grid (`count` cells, `stride` apart), to the nearest
// cell's seed: the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
struct LineTransform {
    std::vector<float> seeds;
    std::vector<int32_t> vertices;
    std::vector<float> bounds;

    explicit LineTransform(int32_t longest) : seeds(longest), vertices(longest), bounds(longest + 1) {}

    void Run(float* grid, int32_t stride, int32_t count) {
        for (int32_t q = 0; q < count; ++q) seeds[q] = grid[q * stride];
        int32_t k = 0;
        vertices[0] = 0;
        bounds[0] = -kFar;
        bounds[1] = kFar;
        for (int32_t q = 1; q < count; ++q) {
            float s = 0;
            do {
                const int32_t r = vertices[k];
                s = (seeds[q] - seeds[r] + static_cast<float>(q * q - r * r)) / static_cast<float>(2 * (q - r));
            } while (s <= bounds[k] && --k > -1);
            ++k;
            vertices[k] = q;
            bounds[k] = s;
            bounds[k + 1] = kFar;
        }
        k = 0;
        for (int32_t q = 0; q < count; ++q) {
            while (bounds[k + 1] < static_cast<float>(q)) ++k;
            const int32_t r = vertices[k];
            grid[q * stride] = seeds[r] + static_cast<float>((q - r) * (q - r));
        }
    }
};

void Transform(std::vector<float>& grid, int32_t width, int32_t height, LineTransform& line) {
    for (int32_t x = 0; x < width; ++x) line.Run(grid.data() + x, width, height);
    for (int32_t y = 0; y < height; ++y) line.Run(grid.data() + static_cast<size_t>(y) * width, 1, width);
}

}  // namespace

std::vector<uint8_t> DistanceFieldFromCoverage(const std::vector<uint8_t>& coverage, int32_t width, int32_t height,
                                               int32_t fine, int32_t spread) {
    const int32_t fineW = width * fine, fineH = height * fine;
    const size_t count = static_cast<size_t>(fineW) * fineH;
    if (width <= 0 || height <= 0 || fine <= 0 || coverage.size() != count) return {};
    // Two transforms: to the nearest inside pixel and to the nearest outside one. A partly covered
    // pixel lies on the outline; its coverage says how far past its centre the outline runs. A full
    // pixel beside an empty one has the outline on their border, half a pixel from either centre.
    auto at = [&](int32_t x, int32_t y) {
        return x < 0 || y < 0 || x >= fineW || y >= fineH ? 0 : coverage[static_cast<size_t>(y) * fineW + x];
    };
    auto besideAny = [&](int32_t x, int32_t y, uint8_t value) {
        return at(x - 1, y) == value || at(x + 1, y) == value || at(x, y - 1) == value || at(x, y + 1) == value;
    };
    std::vector<float> outside(count), inside(count);
    for (int32_t y = 0; y < fineH; ++y) {
        for (int32_t x = 0; x < fineW; ++x) {
            const size_t i = static_cast<size_t>(y) * fineW + x;
            const uint8_t a = coverage[i];
            const float past = 0.5f - a / 255.0f;
            if (a == 255) {
                outside[i] = 0;
                inside[i] = besideAny(x, y, 0) ? 0.25f : kFar;
            } else if (a == 0) {
                outside[i] = besideAny(x, y, 255) ? 0.25f : kFar;
                inside[i] = 0;
            } else {
                outside[i] = past > 0 ? past * past : 0;
                inside[i] = past < 0 ? past * past : 0;
            }
        }
    }
    LineTransform line(std::max(fineW, fineH));
    Transform(outside, fineW, fineH, line);
    Transform(inside, fineW, fineH, line);
    // Each field pixel takes the mean distance of the fine pixels it covers.
    std::vector<uint8_t> field(static_cast<size_t>(width) * height);
    const float step = 128.0f / static_cast<float>(spread * fine * fine * fine);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            float sum = 0;  // fine pixels, positive outside
            for (int32_t fy = y * fine; fy < (y + 1) * fine; ++fy) {
                for (int32_t fx = x * fine; fx < (x + 1) * fine; ++fx) {
                    const size_t i = static_cast<size_t>(fy) * fineW + fx;
                    sum += std::sqrt(outside[i]) - std::sqrt(inside[i]);
                }
            }
            field[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(std::clamp(std::lround(128.0f - sum * step), 0L, 255L));
        }
    }
    return field;
}

}  // namespace engine
