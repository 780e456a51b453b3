/*
 * Turns a language code into a SystemLanguage value and a value into its name. The code lookup
 * walks one constant table, and the device's language takes the same path once its code has been
 * fetched from Application. Nothing here keeps state, so each call works its answer out anew.
 */
#include "engine/platform/SystemLanguage.h"

#include <utility>

#include "engine/platform/Application.h"

namespace engine {
namespace {

// ISO 639-1 codes; several map to one entry where the list does not tell them apart.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},   {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

// The enum values run from 0 without gaps, so a value doubles as its index into the names: French
// is 14 and picks the fifteenth entry. A new value needs its name at the same position.
const char* SystemLanguageName(SystemLanguage language) {
    // A negative value becomes a huge index in the unsigned cast, so the single upper bound check
    // catches it too and falls back to the last name, "Unknown".
    const auto index = static_cast<size_t>(language);
    const auto& names = EnumNames<SystemLanguage>::names;
    return index < names.size() ? names[index] : names.back();
}

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // The match is exact: "fr" is found, while "FR" or "fr-CA" runs past the end of the table to
    // Unknown.
    for (const auto& [known, language] : kCodes) {
        if (known == code) return language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() { return SystemLanguageFromCode(Application::systemLanguage()); }

}  // namespace engine
