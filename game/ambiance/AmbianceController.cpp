/*
 * Turns the player's level and the creature's fire state into one theme and paints the scene with
 * it. Level starts, fire changes and forced themes go through SetAmbianceIndex, which picks the
 * theme, while previews enter directly at SetAmbiance, which paints it. Painting touches the
 * private material copies made at awake, so the shared templates keep their own colours. Listeners
 * are told last, once the new look is in place.
 */
#include "game/ambiance/AmbianceController.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/creature/Eater.h"

namespace game {

// The copies must exist before the first OnLevelChanged, because painting skips a missing sky and
// logs an error for each special material it cannot find.
void AmbianceController::AwakeInstance() {
    InstallSky();
    ListenToGame();
    CopySpecialMaterials();
    OnLevelChanged();
}

void AmbianceController::InstallSky() {
    if (!skyMatRef) {
        engine::Log::Error("AmbianceController has no skyMatRef: the scene's sky is left as it is", this);
        return;
    }
    SkyMat = std::make_unique<engine::Material>(*skyMatRef);
    // The copy starts with the template's asset path; clearing it keeps the two from sharing one
    // identity.
    SkyMat->assetPath.clear();
    // SkyMat keeps ownership, so it has to live as long as the render settings show this sky.
    engine::RenderSettings::skybox = SkyMat.get();
}

void AmbianceController::ListenToGame() {
    CoreController* core = app ? app->coreGame.get() : nullptr;
    if (!core) {
        engine::Log::Error("AmbianceController has no app with a core game: themes will not follow levels or fire mode",
                           this);
        return;
    }
    core->onLevelStarted.AddListener(this, [this] { OnLevelChanged(); });
    core->onFireChange.AddListener(this, [this] { OnFireChange(); });
}

void AmbianceController::CopySpecialMaterials() {
    if (!ambiancesDef) return;
    for (const SpecialMatDef& special : ambiancesDef->specialsMatRef) {
        if (!special.materialRef) {
            engine::Log::Error("AmbianceController: special material " + special.id + " has no materialRef", this);
            continue;
        }
        auto copy = std::make_unique<engine::Material>(*special.materialRef);
        copy->name = special.materialRef->name + "_" + special.id;
        copy->assetPath.clear();
        // With a duplicate id the later entry replaces the earlier copy, which is destroyed here.
        // SpecialTemplate relies on the same last-wins order.
        SpecialMats[special.id] = std::move(copy);
    }
}

void AmbianceController::OnLevelChanged() { SetAmbianceIndex(PlayerLevel(), false); }

void AmbianceController::OnFireChange() { SetAmbianceIndex(PlayerLevel(), CreatureOnFire()); }

void AmbianceController::ForceAmbiance(AmbianceDef* amb) {
    // Set before the call below, which reads it: a theme is shown at once, and null falls through
    // to the level's entry.
    forcedAmbiance = amb;
    SetAmbianceIndex(PlayerLevel(), CreatureOnFire());
}

void AmbianceController::SetAmbianceIndex(int32_t index, bool onFire) {
    if (forcedAmbiance) {
        SetAmbiance(forcedAmbiance.get(), onFire);
        return;
    }
    if (!ambiancesDef) {
        engine::Log::Error("AmbianceController has no ambiancesDef: the look stays as it is", this);
        return;
    }
    const auto& list = ambiancesDef->GetAmbiancesList();
    if (list.empty()) {
        engine::Log::Error("AmbianceController has no ambiance to show: the ambiance list is empty", this);
        return;
    }
    const auto count = static_cast<int32_t>(list.size());
    // The second modulo keeps negative indices in range: with 3 themes, -1 gives -1, then 2, then
    // 2, while 7 gives 1, then 4, then 1.
    SetAmbiance(list[((index % count) + count) % count].get(), onFire);
}

void AmbianceController::SetAmbiance(AmbianceDef* def, bool fire) {
    if (!def) {
        engine::Log::Error("AmbianceController was given no ambiance to show: the look stays as it is", this);
        return;
    }
    // The base theme is stored even when its fire variant is painted, so leaving fire mode or
    // asking for base colours needs no way back from the variant.
    CurrentAmbiance = def;
    // The variant is followed one step: a fireAmbiance set on the variant itself is not looked at.
    const AmbianceDef& visual = fire && def->fireAmbiance ? *def->fireAmbiance : *def;
    if (SkyMat) {
        SkyMat->SetColor("_SkyColor1", visual.skyColor1);
        SkyMat->SetColor("_SkyColor2", visual.skyColor2);
        SkyMat->SetColor("_SkyColor3", visual.skyColor3);
        SkyMat->SetFloat("_Middle", visual.middle);
    }
    engine::RenderSettings::fogColor = visual.fogColor;
    if (ppVolume) ppVolume->profile.bloom.enabled = visual.bloom;
    if (bgCont) {
        engine::Vector3 position = bgCont->position();
        position.y = visual.waterY;
        bgCont->SetPosition(position);
    }
    ApplySpecialColors(visual);
    // Raised after everything is painted, because listeners read CurrentAmbiance back from this
    // controller rather than receiving the theme as an argument.
    OnAmbianceChange.Invoke();
}

void AmbianceController::ApplySpecialColors(const AmbianceDef& visual) {
    // Special materials the theme does not list are not touched and keep the paint of the theme
    // before.
    for (const SpecialColorDef& special : visual.specialColors) {
        engine::Material* material = GetSpecialMat(special.id);
        if (!material) {
            engine::Log::Error("Ambiance " + visual.name + " is trying to set undefined special material " +
                                   special.id + ". Please check ambiance or define it in AmbianceController ",
                               this);
            continue;
        }
        material->SetColor(special.color);
        // The extra colours are set just where the material has the property, so one
        // SpecialColorDef can serve materials with different shaders.
        if (material->HasProperty("_TintColor")) material->SetColor("_TintColor", special.color);
        if (material->HasProperty("_ColorAdd")) material->SetColor("_ColorAdd", special.colorAdd);
        if (material->HasProperty("_EmissionColor")) {
            // The keyword is not switched off again here; a theme without glow paints the default
            // black emission instead.
            material->EnableKeyword("_EMISSION");
            material->SetColor("_EmissionColor", special.colorEmission);
        }
        if (special.texture) {
            material->SetMainTexture(special.texture.get());
        } else if (const engine::Material* original = SpecialTemplate(special.id)) {
            // A theme without a picture of its own shows the material's original one, not the
            // previous theme's.
            material->SetMainTexture(original->mainTexture());
        }
    }
}

// The template the private copy was made from: the last entry with the id, as that one won.
const engine::Material* AmbianceController::SpecialTemplate(const std::string& id) const {
    // Entries without a template are passed over, as they are when the copies are made, so the
    // result matches the copy in SpecialMats.
    const engine::Material* found = nullptr;
    if (!ambiancesDef) return found;
    for (const SpecialMatDef& special : ambiancesDef->specialsMatRef) {
        if (special.id == id && special.materialRef) found = special.materialRef.get();
    }
    return found;
}

AmbianceDef* AmbianceController::CurrentAmbianceToUse() const {
    AmbianceDef* current = CurrentAmbiance.get();
    // The creature's live state decides here, not the fire flag last passed to SetAmbiance.
    if (current && current->fireAmbiance && CreatureOnFire()) return current->fireAmbiance.get();
    return current;
}

engine::Material* AmbianceController::GetSpecialMat(const std::string& id) const {
    const auto found = SpecialMats.find(id);
    return found != SpecialMats.end() ? found->second.get() : nullptr;
}

engine::Material* AmbianceController::FindSpecialMat(const std::string& id) {
    const AmbianceController* controller = Instance();
    return controller ? controller->GetSpecialMat(id) : nullptr;
}

int32_t AmbianceController::PlayerLevel() {
    // Without an app or saved data the level counts as 0, which selects the first theme of the
    // cycle.
    return app && app->savedDataController ? app->GetPlayerLevel() : 0;
}

bool AmbianceController::CreatureOnFire() const {
    const CoreController* core = app ? app->coreGame.get() : nullptr;
    const Eater* eater = core ? core->CurrentEater().get() : nullptr;
    return eater && eater->OnFire;
}

}  // namespace game
