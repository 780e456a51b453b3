#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/localization/LocaleDef.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace toolkit {

// Picks the locale for the device's language (the list's first one when none matches) and tells
// the texts when it changes.
class LocalizationManager : public UniqueInstance<LocalizationManager> {
    GOBBLER_OBJECT(LocalizationManager, UniqueInstance<LocalizationManager>, localesList, autoSetLang)
public:
    engine::Ref<LocalesList> localesList;
    bool autoSetLang = false;  // choose from the device's language at creation
    engine::Event<> OnLangChanged;

    // None until a language is set.
    LocaleDef* CurrentLocale() const { return currentLocale_.get(); }

    // Unknown stands for the device's language.
    void SetLanguage(engine::SystemLanguage lang);
    // Makes `locale` current as it is, without matching; for checking one locale's texts.
    void TestLocale(LocaleDef* locale);
    std::string Localize(const std::string& key) const;

protected:
    void AwakeInstance() override;

private:
    engine::Ref<LocaleDef> currentLocale_;
};

}  // namespace toolkit
