#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ambiance/AmbianceDef.h"
#include "game/ambiance/AmbiancesDef.h"
#include "game/core/AppController.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace game {

// Shows the level's theme: it owns private copies of the sky and of every special material,
// repaints them when the theme changes (each level start, each change of fire mode, a debug
// force) and then raises OnAmbianceChange for the themed components.
class AmbianceController : public toolkit::UniqueInstance<AmbianceController> {
    GOBBLER_OBJECT(AmbianceController, toolkit::UniqueInstance<AmbianceController>, ambiancesDef, skyMatRef, ppVolume,
                   bgCont, app)
public:
    engine::Ref<AmbiancesDef> ambiancesDef;
    engine::Ref<engine::Material> skyMatRef;  // template of the sky; the scene shows a copy
    engine::Ref<engine::PostProcessVolume> ppVolume;  // its bloom follows the theme
    engine::Ref<engine::Transform> bgCont;    // the background container, set at the water height
    engine::Ref<AppController> app;           // player level, and the core game's events

    std::unique_ptr<engine::Material> SkyMat;
    engine::Ref<AmbianceDef> CurrentAmbiance;  // the base theme, never its fire variant
    std::unordered_map<std::string, std::unique_ptr<engine::Material>> SpecialMats;
    engine::Ref<AmbianceDef> forcedAmbiance;  // debug: wins over the level cycle while set
    engine::Event<> OnAmbianceChange;

    // The theme of the current player level, without fire.
    void OnLevelChanged();
    // The theme of the current player level, as the creature's fire state wants it.
    void OnFireChange();
    // Debug: shows `amb` from now on; none goes back to the level cycle.
    void ForceAmbiance(AmbianceDef* amb);
    // The forced theme if any, else entry `index` of the cycle, wrapping round.
    void SetAmbianceIndex(int32_t index, bool onFire);
    void SetAmbiance(AmbianceDef* def, bool fire);
    void TryAmbiance(AmbianceDef* ambianceDef, bool onFire) { SetAmbiance(ambianceDef, onFire); }

    // What is on show: the fire variant while the creature in play burns and the theme has one.
    AmbianceDef* CurrentAmbianceToUse() const;
    engine::Material* GetSpecialMat(const std::string& id) const;
    // The special material of the scene's controller, or null without one.
    static engine::Material* FindSpecialMat(const std::string& id);

protected:
    void AwakeInstance() override;

private:
    void InstallSky();
    void ListenToGame();
    void CopySpecialMaterials();
    void ApplySpecialColors(const AmbianceDef& visual);
    const engine::Material* SpecialTemplate(const std::string& id) const;
    int32_t PlayerLevel();
    bool CreatureOnFire() const;
};

}  // namespace game
