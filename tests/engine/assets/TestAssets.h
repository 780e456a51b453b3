/*
 * Asset and component types that exist only for the tests. The field macros name the members that
 * VisitFields hands to a reader or writer, so a member left out of the list is neither loaded nor
 * saved. SampleDef covers the field kinds, while the two behaviours cover references between
 * objects, components and assets.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace enginetest {

enum class Flavour { Sweet = 0, Sour = 1 };
enum class Shape { Round = 0, Square = 1, Star = 2 };

struct SlotDef {
    GOBBLER_FIELDS(count, weight, tint)
    int32_t count = 0;
    // Deliberately not zero, so a test can tell a kept default from a zeroed member.
    float weight = 1;
    engine::Color tint;
};

// A definition asset with one field of every kind the loader knows.
class SampleDef : public engine::Asset {
    GOBBLER_OBJECT(SampleDef, engine::Asset, flag, count, big, speed, precise, title, offset, turn, tint, curve,
                   gradient, flavour, shape, slots, tags, prefab, other)
public:
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    float speed = 0;
    double precise = 0;
    std::string title;
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Color tint;
    engine::AnimationCurve curve;
    engine::Gradient gradient;
    Flavour flavour = Flavour::Sweet;
    Shape shape = Shape::Round;
    std::vector<SlotDef> slots;
    std::vector<std::string> tags;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<SampleDef> other;
    // Not in the field list above, so it is never read from a file and counts only calls of
    // OnLoaded.
    int loadedCalls = 0;
    void OnLoaded() override { ++loadedCalls; }
};

class Spinner2 : public engine::Behaviour {
    GOBBLER_OBJECT(Spinner2, engine::Behaviour, speed, target, def, pivot)
public:
    float speed = 1;
    engine::Ref<engine::GameObject> target;
    engine::Ref<SampleDef> def;
    engine::Ref<engine::Transform> pivot;
};

// Points at one of several spinners that share an object.
class SpinnerPicker : public engine::Behaviour {
    GOBBLER_OBJECT(SpinnerPicker, engine::Behaviour, first, second)
public:
    engine::Ref<Spinner2> first;
    engine::Ref<Spinner2> second;
};

}  // namespace enginetest

template <>
struct engine::EnumNames<enginetest::Shape> {
    // Indexed by enumerator value, so the order must match Shape: Star is 2 and names[2] is
    // "Star". Error messages list the names in this order too.
    static constexpr std::array<const char*, 3> names{"Round", "Square", "Star"};
};
