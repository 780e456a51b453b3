#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/ambiance/AmbiancesDef.h"
#include "game/core/AppController.h"
#include "game/ui/UIMenu.h"
#include "toolkit/ui/TextWrapper.h"
#include "toolkit/ui/UIAlignToWorldTarget.h"
#include "toolkit/ui/debug/UIDebugToggle.h"

namespace game {

// The testers' panel: shows the version and cohort, forces an ambiance, a weapon, a cohort or a
// camera placement, and switches parts of the picture on and off for recordings.
class UIDebug : public engine::Behaviour {
    GOBBLER_OBJECT(UIDebug, engine::Behaviour, app, uiObject, fingerTrackingObject, debugToggle, camera, bgHex, infos,
                   allAmbiances, characTracking, searchResultList, searchResultMenu, searchResultButtonPrefab,
                   uniBgColor, ambiancesButton, tonguesButton, cohortsButton, altCamButton, uiToggle,
                   forceFireModeToggle, fogToggle, fingerTrackingToggle, toggleVisibleToggle, characToggle, bgToggle,
                   tongueToggle)
public:
    using Choice = std::pair<std::string, std::function<void()>>;

    engine::Ref<AppController> app;
    engine::Ref<engine::CanvasGroup> uiObject;  // the game UI
    engine::Ref<engine::GameObject> fingerTrackingObject;
    engine::Ref<toolkit::UIDebugToggle> debugToggle;
    engine::Ref<engine::Camera> camera;  // the game camera
    engine::Ref<engine::InputField> bgHex;  // optional
    engine::Ref<toolkit::TextWrapper> infos;
    engine::Ref<AmbiancesDef> allAmbiances;
    engine::Ref<toolkit::UIAlignToWorldTarget> characTracking;  // a marker standing in for the creature
    engine::Ref<engine::Transform> searchResultList;
    engine::Ref<UIMenu> searchResultMenu;
    engine::Ref<engine::Button> searchResultButtonPrefab;
    engine::Color uniBgColor{0.5f, 0.5f, 0.5f, 1};

    // The panel's controls, wired at creation; any may be left out.
    engine::Ref<engine::Button> ambiancesButton;
    engine::Ref<engine::Button> tonguesButton;
    engine::Ref<engine::Button> cohortsButton;
    engine::Ref<engine::Button> altCamButton;
    engine::Ref<engine::Toggle> uiToggle;
    engine::Ref<engine::Toggle> forceFireModeToggle;
    engine::Ref<engine::Toggle> fogToggle;
    engine::Ref<engine::Toggle> fingerTrackingToggle;
    engine::Ref<engine::Toggle> toggleVisibleToggle;
    engine::Ref<engine::Toggle> characToggle;
    engine::Ref<engine::Toggle> bgToggle;
    engine::Ref<engine::Toggle> tongueToggle;

    void Awake() override;
    void Start() override;

    void UpdateInfo();
    void OpenAmbiances();
    void OpenTongues();
    void OpenCohorts();
    void OpenAltCam();
    void onEditBgColor(const std::string& text);
    void ToggleUi(bool on);
    void ToggleForceFireMode(bool on);
    void ToggleFog(bool on);
    void ToggleFingerTracking(bool on);
    void ToggleToggleVisible(bool on);
    void ToggleCharac(bool on);
    void ToggleBg(bool on);
    void ToggleTonge(bool on);
    void OpenMenu(engine::GameObject& menu);

    // Empties the choice list, shows it and adds one button per choice, in order.
    void ShowChoices(const std::vector<Choice>& choices);

private:
    void WireControls();
    void OnGameStarted();
    engine::GameObject* EaterVisual() const;
};

}  // namespace game
