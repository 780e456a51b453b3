#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/creature/EaterState.h"
#include "game/creature/Tongue.h"
#include "game/meta/EaterRank.h"
#include "game/meta/ISkinDefinition.h"
#include "toolkit/fx/FX.h"

namespace game {

class CoreDef;
class WeaponDef;
class Zone;

// The player's creature. It owns the tongue, grows through size states as it eats, jumps from zone
// to zone, throws its weapon at the final target, shows fire mode, wears its rank's colours and
// dies. It does what the game tells it and reports through events; the rules are CoreController's.
// The creature template is also a skin on sale.
class Eater : public engine::Behaviour, public ISkinDefinition {
    GOBBLER_OBJECT(Eater, engine::Behaviour, anim, tonguePrefab, visualObj, deathFx, endJumpFx, winFx, newWinFx,
                   enterRankFx, jumpDuration, moveZCurve, moveYCurve, jumpRotationCurve, characRenderers, stateUpFx,
                   ranks, fireModeFxPrefab, scaleDownDuration, purchaseCost, purchaseCostAlt)
public:
    // A colour variant: the material of the body and the picture of the shop's colour button.
    struct Rank {
        GOBBLER_FIELDS(material, thumb)
        engine::Ref<engine::Material> material;
        engine::Ref<engine::Texture> thumb;
    };

    engine::Ref<engine::Animator> anim;  // trigger "Eat", trigger "Jump", bool "TongueOut"
    engine::Ref<Tongue> tonguePrefab;
    engine::Ref<engine::GameObject> visualObj;  // the body: its uniform scale shows the size state
    engine::Ref<toolkit::FX> deathFx;
    engine::Ref<toolkit::FX> endJumpFx;  // landing, when the zone has no landing effect of its own
    engine::Ref<toolkit::FX> winFx;      // landing in the last zone
    engine::Ref<toolkit::FX> newWinFx;   // the same with "TreeEnding"
    engine::Ref<toolkit::FX> enterRankFx;
    float jumpDuration = 0;                    // seconds between two zones, before the zones' factors
    engine::AnimationCurve moveZCurve;         // jump progress -> share of the way
    engine::AnimationCurve moveYCurve;         // jump progress -> height, world units
    engine::AnimationCurve jumpRotationCurve;  // jump progress -> share of the turn
    std::vector<engine::Ref<engine::Renderer>> characRenderers;  // take the colour variant's material
    engine::Ref<toolkit::FX> stateUpFx;
    std::vector<Rank> ranks;  // colour variants, by visual rank
    engine::Ref<toolkit::FX> fireModeFxPrefab;
    float scaleDownDuration = 0.5f;  // seconds of a shrink to a lower state
    int64_t purchaseCost = 0;
    int64_t purchaseCostAlt = 0;  // with "AltSkinsCost"

    int32_t CurrentStateIndex = 0;
    bool OnFire = false;
    engine::Event<> onStateUp;
    engine::Event<> onThrowEnd;
    engine::Event<> OnFireChanged;  // on every SetOnFire, changed or not
    engine::Ref<Tongue> tongue;
    engine::Ref<CoreDef> coreDef;
    EaterState currentState;
    engine::Ref<Zone> currentZone;
    int32_t currentScore = 0;  // gathered inside the current size state
    engine::Ref<toolkit::FX> fireModeFx;
    EaterRank rankDef;  // its maxTongueLenght is the tongue's reach
    int32_t lastRankIdx = -1;
    bool isThrowing = false;
    int32_t totalToThrow = 0;
    int32_t RemainingToThrow = 0;
    float nextThrowTime = 0;  // game time
    int32_t startThrowStateIdx = 0;
    float autoThrowDelay = -1;  // seconds between throws; negative until the first run computes it
    engine::RoutineHandle jumpRoutine;
    std::vector<engine::Ref<Zone>> pendingTargets;  // oldest first

    void Setup(CoreDef& def, WeaponDef* weapon, Zone& startZone);
    void SetRank(int32_t idx, const EaterRank& rank, int32_t visualIdx);
    void SetVisualRank(int32_t visualIdx);
    void SetOnFire(bool onfire);

    // The finger went down (a world point, unused: the tongue runs straight ahead) and up.
    void StartEat(engine::Vector3 point);
    void StopEat();

    // Throws at the final target (EaterThrowing.cpp).
    void InitThrowing(int32_t count);
    void StartThrowing();
    void StopThrowing();
    void Throw();

    // Once for every good eatable eaten.
    void Score(int32_t score);
    void SetState(int32_t index);
    void Die();
    // No jump under way and the tongue in.
    bool Idle() const;
    // Queues a jump; zones are landed in one after the other (EaterJump.cpp).
    void JumpTo(Zone& zone);
    int64_t GetPurchaseCost() const;
    // Developer hook on a template: plays the next game with this skin.
    void Test();

    std::string DefinitionName() const override { return gameObject().name; }
    int32_t RankCount() const override { return static_cast<int32_t>(ranks.size()); }
    engine::Ref<engine::Texture> RankThumb(int32_t rank) const override;
    int64_t StandardCost() const override { return purchaseCost; }
    int64_t AlternativeCost() const override { return purchaseCostAlt; }

    void Update() override;

private:
    void CreateTongue(CoreDef& def, WeaponDef* weapon);
    void CreateFireModeFx();
    void SetBodyScale(float scale);
    float BodyScale() const;
    void PlayFx(toolkit::FX* fx);
    void SetTongueOut(bool out);
    void SetTrigger(const char* name);
    engine::Routine ScaleDown(float targetScale);
    void UpdateThrowing();
    bool JumpRunning() const;
    void JumpToNext();
    engine::Routine JumpToRoutine(engine::Ref<Zone> zone);
    void Land(Zone& zone, engine::Vector3 targetRotation);
};

}  // namespace game
