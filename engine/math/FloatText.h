#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The double nearest to the float's shortest decimal form, so 0.1f is written "0.1" in JSON and
// reads back as the same float. Written with printf rather than std::to_chars, which the browser
// build's C++ library lacks for floats.
double ShortestDecimal(float value);

// The shortest text that reads back as the same float ("0.1", "0.016666668", "3").
std::string FormatFloat(float value);

// The float spelled by all of `text` as std::from_chars reads it: no leading blank or '+', nothing
// after the number. Nothing when it is not such a number.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
