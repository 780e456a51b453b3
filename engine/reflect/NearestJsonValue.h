#pragma once
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// Whether a JSON number holds a value in [lowest, highest], the limits of a signed integer type,
// compared exactly: the usual double(INT64_MAX) rounds up to 2^63, which would let 2^63 through
// and wrap it to INT64_MIN. A number with a fraction is compared by its value.
bool FitsInteger(const nlohmann::json& number, int64_t lowest, int64_t highest);

// Lenient reading for the player's stored record, which should lose as little as possible when a
// value has the wrong form: the value of the field's kind nearest to what the file holds. Each
// gives nothing when `found` is fit to read as it is, or when it says nothing of the kind (an
// object where a number belongs).

// A fraction keeps its whole part (5000.5 -> 5000), a number beyond [lowest, highest] stops at the
// limit, and a text holding a number counts as that number ("40" -> 40).
std::optional<int64_t> NearestInteger(const nlohmann::json& found, int64_t lowest, int64_t highest);

// A text holding a number counts as that number ("1.5" -> 1.5).
std::optional<double> NearestNumber(const nlohmann::json& found);

// "true" and "false" as texts, 1 and 0 as numbers.
std::optional<bool> NearestBool(const nlohmann::json& found);

}  // namespace engine
