#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ui/TextWrapper.h"

namespace toolkit {

// A fixed label in the player's language: shows the translation of `key` and follows every
// language change.
class LocalizedText : public engine::Behaviour {
    GOBBLER_OBJECT(LocalizedText, engine::Behaviour, key)
public:
    std::string key;
    engine::Ref<TextWrapper> text;  // the wrapper on the same object, found at creation

    void ChangeKey(const std::string& newKey);
    // Empty key: empty text; otherwise the current locale's translation.
    void ApplyLocalization();
    void SetText(const std::string& content);

    void Awake() override;
    void Start() override;
};

}  // namespace toolkit
