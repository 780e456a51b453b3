/*
 * Converts floats to short decimal text and back without losing a bit of finite values.
 * ShortestDecimal tries growing digit counts until the text reads back equal, and FormatFloat
 * prints its result.
 */
#include "engine/math/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

double ShortestDecimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    // Nine significant digits always read back as the same float; fewer often do.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        // Compared as a float but returned as a double, so 0.1f yields 0.1 and not 0.10000000149.
        if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

std::string FormatFloat(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", ShortestDecimal(value));
    return text;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') {
        return std::nullopt;
    }
    // strtof needs a terminating zero, which a string_view need not have.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    // Rejects trailing characters and out-of-range numbers such as 1e99.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace engine
