#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // Arvo's method: each world axis extent is the sum of the absolute contributions of the local axes.
    Bounds result;
    result.center = matrix.MultiplyPoint3x4(center);
    for (int row = 0; row < 3; ++row) {
        float extent = 0;
        for (int column = 0; column < 3; ++column) extent += std::fabs(matrix(row, column)) * extents[column];
        result.extents[row] = extent;
    }
    return result;
}

}  // namespace engine
