#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/reflect/FieldVisitor.h"

namespace engine {

// The device's language as a fixed number, so data files and saved choices can name it. The
// values are alphabetical and stable; Unknown (42) stands for anything we have no entry for.
enum class SystemLanguage : int32_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

template <>
struct EnumNames<SystemLanguage> {
    static constexpr std::array<const char*, 43> names = {
        "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
        "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
        "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
        "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
        "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
        "ChineseSimplified", "ChineseTraditional", "Unknown",
    };
};

// "French" for French; "Unknown" for values outside the list.
const char* SystemLanguageName(SystemLanguage language);

// The language of a two-letter code as Application::systemLanguage gives it ("fr" -> French);
// Unknown for codes without an entry.
SystemLanguage SystemLanguageFromCode(std::string_view code);

// The device's language: Application::systemLanguage as a value of the list.
SystemLanguage DeviceSystemLanguage();

}  // namespace engine
