#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/reflect/Reflect.h"

namespace toolkit {

// The key of an inventory counter: a category and a text id. Keys are built once from the pair;
// the fields are public only so the record reader can fill them.
template <class Category>
struct TUTypeStrId {
    GOBBLER_FIELDS(type, id)

    Category type{};
    std::string id;

    TUTypeStrId() = default;
    TUTypeStrId(Category category, std::string keyId) : type(category), id(std::move(keyId)) {}

    friend bool operator==(const TUTypeStrId& a, const TUTypeStrId& b) = default;

    size_t Hash() const { return std::hash<std::string>{}(id) * 31 + static_cast<size_t>(type); }
};

}  // namespace toolkit

template <class Category>
struct std::hash<toolkit::TUTypeStrId<Category>> {
    size_t operator()(const toolkit::TUTypeStrId<Category>& key) const { return key.Hash(); }
};
