#pragma once
#include <string>

namespace toolkit {

// Strength of a vibration; a larger value is a stronger one.
enum class VibrationType { SMALL = 0, MEDIUM = 1, BIG = 2 };

// "SMALL", "MEDIUM", "BIG"; the number for any other value.
std::string ToString(VibrationType type);

}  // namespace toolkit
