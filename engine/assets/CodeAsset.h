#pragma once
#include <string>

#include "engine/assets/AssetDatabase.h"

namespace engine {

// An asset the code loads by its path rather than through a reference in a data file: the default
// font, the shader a bare renderer draws with. Declared once at namespace scope where it is used,
// it tells the asset database, so --validate-assets checks that it is there and of its type:
//     const CodeAsset<Font> kDefaultFont("fonts/DejaVuSans");
template <class T>
class CodeAsset {
public:
    explicit CodeAsset(std::string path) : path_(std::move(path)) {
        AssetDatabase::RequireFromCode(path_, T::kTypeName, [](Object* loaded) {
            return detail::FindRefTarget(loaded, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }) != nullptr;
        });
    }

    T* Load() const { return AssetDatabase::Get().Load<T>(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine
