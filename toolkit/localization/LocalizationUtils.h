#pragma once
#include <string>

namespace toolkit {

class LocaleDef;

// The lookup of a text key, with fallbacks the player can see instead of a blank.
class LocalizationUtils {
public:
    static inline const std::string noLocale = "#####";
    static inline const std::string empty;

    // Empty key: empty text. No locale: "#####". Missing key: "#key#".
    static std::string Localize(const LocaleDef* locale, const std::string& key);
};

}  // namespace toolkit
