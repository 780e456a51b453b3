/*
 * Finds a usable value where a JSON field has the wrong form. Texts are parsed as numbers by
 * NumberInText, then integers are cut to their whole part and limited by Clamped. FitsInteger is
 * the exact range test that decides whether a number needs changing at all.
 */
#include "engine/reflect/NearestJsonValue.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

using nlohmann::json;

// The number a text holds when it holds nothing else.
std::optional<json> NumberInText(const json& found) {
    if (!found.is_string()) return std::nullopt;
    // The whole text must be one JSON number: "40" gives 40, while "40 px" fails to parse and
    // "true" parses to something else, so both give nothing.
    json parsed = json::parse(found.get<std::string>(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_number()) return std::nullopt;
    return parsed;
}

int64_t Clamped(const json& number, int64_t lowest, int64_t highest) {
    // Must come before the integer test, which is also true for unsigned numbers: 2^63 read as
    // int64_t would turn negative. Only the upper limit is checked, which relies on lowest not
    // being above zero.
    if (number.is_number_unsigned()) {
        const uint64_t value = number.get<uint64_t>();
        return value > static_cast<uint64_t>(highest) ? highest : static_cast<int64_t>(value);
    }
    if (number.is_number_integer()) {
        const int64_t value = number.get<int64_t>();
        return value < lowest ? lowest : value > highest ? highest : value;
    }
    const double whole = std::trunc(number.get<double>());
    if (whole < static_cast<double>(lowest)) return lowest;
    // -lowest stands for highest + 1, so the limits must be those of a signed type. For int32_t,
    // 2147483648.0 stops at 2147483647, and the cast below only sees values that fit.
    if (whole >= -static_cast<double>(lowest)) return highest;
    return static_cast<int64_t>(whole);
}

}  // namespace

bool FitsInteger(const json& number, int64_t lowest, int64_t highest) {
    if (number.is_number_unsigned()) return number.get<uint64_t>() <= static_cast<uint64_t>(highest);
    if (number.is_number_integer()) {
        const int64_t value = number.get<int64_t>();
        return value >= lowest && value <= highest;
    }
    // -lowest is a power of two, exact as a double, unlike highest.
    const double value = number.get<double>();
    return value >= static_cast<double>(lowest) && value < -static_cast<double>(lowest);
}

std::optional<int64_t> NearestInteger(const json& found, int64_t lowest, int64_t highest) {
    if (found.is_number()) {
        // 5000.0 counts as whole and is left alone, while 5000.5 goes on to Clamped and becomes
        // 5000.
        const bool whole = !found.is_number_float() || found.get<double>() == std::trunc(found.get<double>());
        if (whole && FitsInteger(found, lowest, highest)) return std::nullopt;
        return Clamped(found, lowest, highest);
    }
    // Texts get the same limits: with those of int32_t, "3000000000" gives 2147483647.
    if (const std::optional<json> number = NumberInText(found)) return Clamped(*number, lowest, highest);
    return std::nullopt;
}

std::optional<double> NearestNumber(const json& found) {
    if (const std::optional<json> number = NumberInText(found)) return number->get<double>();
    return std::nullopt;
}

std::optional<bool> NearestBool(const json& found) {
    if (found.is_string()) {
        const std::string& text = found.get_ref<const std::string&>();
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    // Compared by value across number kinds, so 1.0 counts as true; 2 gives nothing, and so does
    // the text "1".
    if (found.is_number() && (found == 0 || found == 1)) return found == 1;
    return std::nullopt;
}

}  // namespace engine
