/*
 * Gives a vibration type its readable text; a value without a name, such as 7, reads "7".
 */
#include "toolkit/haptics/VibrationType.h"

namespace toolkit {

std::string ToString(VibrationType type) {
    switch (type) {
        case VibrationType::SMALL: return "SMALL";
        case VibrationType::MEDIUM: return "MEDIUM";
        case VibrationType::BIG: return "BIG";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace toolkit
