#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/IZoneListener.h"

namespace gametest {

// A zone listener for test templates: remembers every state call its zone made, in order.
class ZoneStateProbe : public engine::Component, public game::IZoneListener {
    GOBBLER_OBJECT(ZoneStateProbe, engine::Component)
public:
    std::vector<std::string> heard;

    void SetLater() override { heard.push_back("later"); }
    void SetNext() override { heard.push_back("next"); }
    void SetCleared() override { heard.push_back("cleared"); }
    void SetCurrent() override { heard.push_back("current"); }
    void SetPast() override { heard.push_back("past"); }
};

// Writes every state call it hears as "<object>:<state>" into a list shared by several listeners,
// so a test sees the order across objects.
class ZoneStateLog : public engine::Component, public game::IZoneListener {
    GOBBLER_OBJECT(ZoneStateLog, engine::Component)
public:
    std::vector<std::string>* heard = nullptr;

    void SetLater() override { Hear("later"); }
    void SetNext() override { Hear("next"); }
    void SetCleared() override { Hear("cleared"); }
    void SetCurrent() override { Hear("current"); }
    void SetPast() override { Hear("past"); }

private:
    void Hear(const char* state) {
        if (heard) heard->push_back(gameObject().name + ":" + state);
    }
};

}  // namespace gametest
