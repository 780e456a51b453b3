#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/localization/LocaleDef.h"

namespace toolkit {

// Every language the game ships; the first one is the default.
class LocalesList : public engine::Asset {
    GOBBLER_OBJECT(LocalesList, engine::Asset, locales)
public:
    std::vector<engine::Ref<LocaleDef>> locales;
};

}  // namespace toolkit
