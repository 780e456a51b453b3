/*
 * Connects the testers' controls to the running game. Awake prepares the password, marker and
 * background, then wires the buttons and toggles. The Open methods each build a list of named
 * actions and pass it to ShowChoices, which makes the buttons that run them later. The Toggle
 * methods act at once on the camera, the UI or the creature, and OnGameStarted points the marker
 * at the new creature.
 */
#include "game/ui/debug/UIDebug.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/ambiance/AmbianceController.h"
#include "game/creature/AltCamPos.h"
#include "game/creature/CamController.h"
#include "game/creature/Tongue.h"
#include "game/services/VersionUtils.h"
#include "game/ui/debug/DebugPasswordDigest.h"
#include "game/ui/debug/HtmlColor.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

void UIDebug::Awake() {
    if (debugToggle) {
        const std::string digest = DebugPasswordDigest::Read();
        // With no valid digest the password already set on the toggle is left as it is.
        if (!digest.empty()) debugToggle->password = digest;
    }
    // The marker starts hidden because the creature itself is visible; ToggleCharac keeps the two
    // opposite from then on.
    if (characTracking) characTracking->gameObject().SetActive(false);
    if (bgHex) {
        bgHex->onEndEdit.AddListener(this, [this](std::string text) { onEditBgColor(text); });
        // The field shows the colour without its alpha digits: "#RRGGBBAA" cut to 7 characters is
        // "#RRGGBB".
        bgHex->text = uniBgColor.ToHtmlRGBA().substr(0, 7);  // "#RRGGBB"
    }
    if (camera) camera->backgroundColor = uniBgColor;
    if (app && app->coreGame) app->coreGame->onGameStarted.AddListener(this, [this] { OnGameStarted(); });
    WireControls();
}

void UIDebug::Start() {
    // The cohort can change while the panel exists, so the text is rebuilt on that event as well
    // as filled once below.
    if (app) app->onABCohortChanged.AddListener(this, [this] { UpdateInfo(); });
    UpdateInfo();
}

void UIDebug::WireControls() {
    // Each row pairs a control with its handler, so a new button needs only a row here. The rows
    // refer to the member fields, and the table lives only until this method returns.
    const std::pair<engine::Ref<engine::Button>&, void (UIDebug::*)()> buttons[] = {
        {ambiancesButton, &UIDebug::OpenAmbiances},
        {tonguesButton, &UIDebug::OpenTongues},
        {cohortsButton, &UIDebug::OpenCohorts},
        {altCamButton, &UIDebug::OpenAltCam},
    };
    for (const auto& [button, action] : buttons) {
        // The init-capture copies the member pointer into the lambda, because the click comes long
        // after the table is gone.
        if (button) button->onClick.AddListener(this, [this, action = action] { (this->*action)(); });
    }
    const std::pair<engine::Ref<engine::Toggle>&, void (UIDebug::*)(bool)> toggles[] = {
        {uiToggle, &UIDebug::ToggleUi},
        {forceFireModeToggle, &UIDebug::ToggleForceFireMode},
        {fogToggle, &UIDebug::ToggleFog},
        {fingerTrackingToggle, &UIDebug::ToggleFingerTracking},
        {toggleVisibleToggle, &UIDebug::ToggleToggleVisible},
        {characToggle, &UIDebug::ToggleCharac},
        {bgToggle, &UIDebug::ToggleBg},
        {tongueToggle, &UIDebug::ToggleTonge},
    };
    for (const auto& [toggle, action] : toggles) {
        if (toggle) toggle->onValueChanged.AddListener(this, [this, action = action](bool on) { (this->*action)(on); });
    }
}

void UIDebug::UpdateInfo() {
    if (!infos) return;
    const std::string cohort = (app && app->cohortProvider) ? app->cohortProvider->GetPlayerCohort() : "";
    infos->SetText("Version : [CREATIVE]" + VersionUtils::GetVersionData().GetFullDebugVersion() +
                   "\nAB Cohort : " + cohort);
}

void UIDebug::OpenAmbiances() {
    std::vector<Choice> choices;
    auto force = [](AmbianceDef* ambiance) {
        if (AmbianceController* controller = AmbianceController::Instance()) controller->ForceAmbiance(ambiance);
    };
    choices.emplace_back("DEFAULT", [force] { force(nullptr); });
    if (allAmbiances) {
        for (const auto* list : {&allAmbiances->ambiances, &allAmbiances->ambiancesNew}) {
            for (const engine::Ref<AmbianceDef>& ambiance : *list) {
                if (!ambiance) continue;
                // The action runs after this loop has ended, so it holds its own Ref to the
                // ambiance instead of the loop's reference.
                engine::Ref<AmbianceDef> chosen = ambiance;
                choices.emplace_back(ambiance->name, [force, chosen] { force(chosen.get()); });
            }
        }
    }
    ShowChoices(choices);
}

void UIDebug::OpenTongues() {
    if (!app) return;
    // The actions capture this Ref and test it again on the click, since the controller may have
    // gone by then.
    engine::Ref<AppController> controller = app;
    std::vector<Choice> choices;
    choices.emplace_back("NOTHING", [controller] {
        if (!controller) return;
        // The forced weapon is cleared before Quit, so that the game prepared next no longer sees
        // it.
        controller->ForcedWeapon.Reset();
        controller->Quit();
    });
    if (app->metaDef) {
        for (const engine::Ref<IWeaponDefinition>& weapon : app->metaDef->weapons) {
            if (!weapon) continue;
            engine::Ref<IWeaponDefinition> chosen = weapon;
            choices.emplace_back(weapon->DefinitionName(), [controller, chosen] {
                if (!controller || !chosen) return;
                controller->ForcedWeapon = chosen;
                controller->Quit();  // the game is prepared again with the forced weapon
            });
        }
    }
    ShowChoices(choices);
}

void UIDebug::OpenCohorts() {
    if (!app || !app->cohortProvider) return;
    engine::Ref<AppController> controller = app;
    // Only the cohort's name is captured by each choice; the provider is checked again when the
    // choice is clicked.
    auto force = [controller](const std::string& cohort) {
        if (controller && controller->cohortProvider) controller->ForceCohort(cohort);
    };
    std::vector<Choice> choices;
    choices.emplace_back("NO COHORT", [force] { force(""); });
    for (const std::string& cohort : app->cohortProvider->GetAvailableCohorts()) {
        choices.emplace_back(cohort, [force, cohort] { force(cohort); });
    }
    ShowChoices(choices);
}

void UIDebug::OpenAltCam() {
    CamController* rig = world()->FindObjectOfType<CamController>(true);
    if (!rig) return;
    engine::Ref<CamController> controller(rig);
    engine::Ref<engine::Camera> cam = camera;
    std::vector<Choice> choices;
    choices.emplace_back("DEFAULT", [controller] {
        // This only switches the animator back on; it does not move the camera itself.
        if (controller && controller->anim) controller->anim->SetEnabled(true);
    });
    for (AltCamPos* position : rig->GetComponentsInChildren<AltCamPos>(true)) {
        engine::Ref<engine::Transform> place(&position->transform());
        choices.emplace_back(position->gameObject().name, [controller, cam, place] {
            // The placement may have been destroyed since the list was built; in that case the
            // animator keeps running and the camera stays put.
            if (!place) return;
            // The animator is stopped before the camera is placed, otherwise it could drive the
            // rig away from the chosen view.
            if (controller && controller->anim) controller->anim->SetEnabled(false);
            if (!cam) return;
            cam->transform().SetPositionAndRotation(place->position(), place->rotation());
        });
    }
    ShowChoices(choices);
}

// Every Open method ends here. Without a list nothing happens; without a button prefab the menu
// still opens, but empty.
void UIDebug::ShowChoices(const std::vector<Choice>& choices) {
    if (!searchResultList) return;
    // Old entries go first, so choices from the previous category do not mix with the new ones.
    toolkit::UIUtils::DestroyChildren(*searchResultList);
    if (searchResultMenu) searchResultMenu->Show();
    if (!searchResultButtonPrefab) return;
    for (const auto& [name, action] : choices) {
        engine::GameObject* entry = world()->Instantiate(searchResultButtonPrefab->gameObject(), searchResultList.get());
        entry->name = name;
        entry->SetActive(true);
        // The prefab may carry either kind of label; the wrapper is preferred and the rich text is
        // used only when there is none.
        if (auto* label = entry->GetComponentInChildren<toolkit::TextWrapper>(true)) {
            label->SetText(name);
        } else if (auto* rich = entry->GetComponentInChildren<engine::RichText>(true)) {
            rich->text = name;
        }
        if (auto* button = entry->GetComponent<engine::Button>()) button->onClick.AddListener(this, action);
    }
}

// Text that does not parse keeps the current background. The colour shows where the camera clears
// to a solid colour, which is what ToggleBg(false) selects.
void UIDebug::onEditBgColor(const std::string& text) {
    engine::Color color;
    if (camera && HtmlColor::TryParse(text, color)) camera->backgroundColor = color;
}

void UIDebug::ToggleUi(bool on) {
    // Only the alpha changes, so the UI object stays active and its behaviours keep running while
    // it cannot be seen.
    if (uiObject) uiObject->alpha = on ? 1.0f : 0.0f;
}

void UIDebug::ToggleForceFireMode(bool on) {
    if (app && app->coreGame) app->coreGame->SetForceFireModeReady(on);
}

void UIDebug::ToggleFog(bool on) { engine::RenderSettings::fog = on; }

void UIDebug::ToggleFingerTracking(bool on) {
    if (fingerTrackingObject) fingerTrackingObject->SetActive(on);
}

void UIDebug::ToggleToggleVisible(bool on) {
    // The toggle speaks of visibility and the flag of hiding, hence the inversion.
    if (debugToggle) debugToggle->forceUnlockHideToggle = !on;
}

// Marker and creature are opposites: on shows the creature and hides the marker, off does the
// reverse.
void UIDebug::ToggleCharac(bool on) {
    if (characTracking) characTracking->gameObject().SetActive(!on);
    if (engine::GameObject* visual = EaterVisual()) visual->SetActive(on);
}

void UIDebug::ToggleBg(bool on) {
    if (!camera) return;
    const int layer = engine::LayerMask::NameToLayer("BG");
    // A project without a "BG" layer gives a negative index, which must not be used as a shift;
    // the clear mode below still changes.
    if (layer >= 0) {
        // The shift is done unsigned so that layer 31 does not overflow a signed int. Layer 8, for
        // example, gives bit 256: on sets it in the mask, off clears it and leaves the other
        // layers alone.
        const int32_t bit = int32_t(1u << layer);
        camera->cullingMask = on ? (camera->cullingMask | bit) : (camera->cullingMask & ~bit);
    }
    camera->clearFlags = on ? engine::CameraClearFlags::Skybox : engine::CameraClearFlags::SolidColor;
}

void UIDebug::ToggleTonge(bool on) { Tongue::DebugForceHidden = !on; }

void UIDebug::OpenMenu(engine::GameObject& menu) {
    if (auto* target = menu.GetComponent<UIMenu>()) target->Show();
}

void UIDebug::OnGameStarted() {
    if (!characTracking || !app || !app->coreGame) return;
    // The creature is asked for at each start because the one from an earlier game may be gone;
    // with none, the marker's target is cleared.
    Eater* eater = app->coreGame->CurrentEater().get();
    characTracking->target.Reset(eater ? &eater->transform() : nullptr);
    // While the marker is up it keeps standing in for the creature.
    if (characTracking->gameObject().activeSelf()) {
        if (engine::GameObject* visual = EaterVisual()) visual->SetActive(false);
    }
}

// Looks the visual up afresh on every call and returns null as soon as one link is missing, so
// callers need a single check.
engine::GameObject* UIDebug::EaterVisual() const {
    if (!app || !app->coreGame) return nullptr;
    Eater* eater = app->coreGame->CurrentEater().get();
    return eater ? eater->visualObj.get() : nullptr;
}

}  // namespace game
