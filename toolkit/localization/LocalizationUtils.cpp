/*
 * Looks up a key in one locale. The order of the checks matters: an empty key is answered before
 * the locale is looked at.
 */
#include "toolkit/localization/LocalizationUtils.h"

#include "toolkit/localization/LocaleDef.h"

namespace toolkit {

std::string LocalizationUtils::Localize(const LocaleDef* locale, const std::string& key) {
    if (key.empty()) return empty;
    if (!locale) return noLocale;
    if (const std::string* text = locale->keys.Find(key)) return *text;
    return "#" + key + "#";
}

}  // namespace toolkit
