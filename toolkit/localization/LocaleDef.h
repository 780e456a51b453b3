#pragma once
#include <exception>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/persistence/SerializableDictionary.h"

namespace toolkit {

// One language's texts: a dictionary from text keys to what the player reads.
class LocaleDef : public engine::Asset {
public:
    // Stored as two parallel lists, used as a hash map. A broken pair of lists (lengths that
    // differ, a key given twice) does not stop the game: the pairs read before the fault stay
    // (none when the lengths differ) and the fault is kept in `readError` for the asset to report.
    class KeysDic : public SerializableDictionary<std::string, std::string> {
    public:
        std::string readError;

        template <class V>
        void Visit(V& v) {
            try {
                SerializableDictionary::Visit(v);
            } catch (const std::exception& e) {
                readError = e.what();
            }
        }
    };

    GOBBLER_OBJECT(LocaleDef, engine::Asset, language, languageCode, keys)
public:
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;
    std::string languageCode;  // short code shown on the debug buttons
    KeysDic keys;

    void OnLoaded() override;
    // Editor action: shows this locale in the running game, whatever the device's language.
    void Test();
};

}  // namespace toolkit
