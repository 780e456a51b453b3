/*
 * Puts the translation of a key on the object's text wrapper. Awake finds the wrapper, and Start
 * shows the text and then subscribes to language changes. A new key or a new language both lead to
 * ApplyLocalization, which ends in SetText.
 */
#include "toolkit/localization/LocalizedText.h"

#include "engine/core/Log.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"

namespace toolkit {

void LocalizedText::Awake() {
    text = GetComponent<TextWrapper>();
    if (!text) engine::Log::Warning("LocalizedText " + gameObject().name + ": no TextWrapper on the object", this);
}

void LocalizedText::Start() {
    // Applied once directly, because a language set before the subscription below raises no
    // further event for this label.
    ApplyLocalization();
    if (LocalizationManager* manager = LocalizationManager::Instance()) {
        manager->OnLangChanged.AddListener(this, [this] { ApplyLocalization(); });
    } else {
        engine::Log::Warning("LocalizedText " + gameObject().name + ": no LocalizationManager, the text will not follow the language", this);
    }
}

void LocalizedText::ChangeKey(const std::string& newKey) {
    key = newKey;
    ApplyLocalization();
}

void LocalizedText::ApplyLocalization() {
    if (key.empty()) {
        SetText(LocalizationUtils::empty);
        return;
    }
    // Looked up on each call; without a manager the locale is null and the label shows the
    // no-locale marker.
    const LocalizationManager* manager = LocalizationManager::Instance();
    SetText(LocalizationUtils::Localize(manager ? manager->CurrentLocale() : nullptr, key));
}

void LocalizedText::SetText(const std::string& content) {
    if (text) text->SetText(content);
}

}  // namespace toolkit
