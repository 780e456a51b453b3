/*
 * Chooses the current locale from the list and raises OnLangChanged so that listeners can refresh
 * their texts. SetLanguage settles on a default first and then looks for a match, while TestLocale
 * skips both steps. Localize only reads the current locale, so one must have been set before it
 * can find a text.
 */
#include "toolkit/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "toolkit/localization/LocalizationUtils.h"

namespace toolkit {

void LocalizationManager::AwakeInstance() {
    if (autoSetLang) SetLanguage(engine::DeviceSystemLanguage());
}

void LocalizationManager::SetLanguage(engine::SystemLanguage lang) {
    // Dropped before the search, so a list with no usable locale leaves none current rather than
    // the old one.
    currentLocale_.Reset();
    LocaleDef* fallback = nullptr;
    if (localesList) {
        for (const auto& locale : localesList->locales) {
            // Empty slots are skipped, so the default is the first locale really present.
            if (locale) {
                fallback = locale.get();
                break;
            }
        }
    }
    if (!fallback) {
        engine::Log::Error("No locale defined", this);
        return;
    }
    if (lang == engine::SystemLanguage::Unknown) lang = engine::DeviceSystemLanguage();
    // The first match wins when two locales share a language.
    for (const auto& locale : localesList->locales) {
        if (locale && locale->language == lang) {
            currentLocale_ = locale.get();
            break;
        }
    }
    if (!currentLocale_) {
        currentLocale_ = fallback;
        engine::Log::Info(std::string("No specific locale found for language") + engine::SystemLanguageName(lang) +
                              ". Using default : " + engine::SystemLanguageName(fallback->language),
                          this);
    }
    OnLangChanged.Invoke();
}

void LocalizationManager::TestLocale(LocaleDef* locale) {
    currentLocale_ = locale;
    OnLangChanged.Invoke();
}

std::string LocalizationManager::Localize(const std::string& key) const {
    return LocalizationUtils::Localize(CurrentLocale(), key);
}

}  // namespace toolkit
