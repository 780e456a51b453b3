#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "toolkit/ads/AdResult.h"

namespace toolkit {

// A full-screen panel standing in for a video ad while developing: a gauge and a countdown run
// for `duration` real seconds, then the finish button appears. Skipping is offered only when
// `canSkip` is set.
class UIFakeVideoAd : public engine::Behaviour {
    GOBBLER_OBJECT(UIFakeVideoAd, engine::Behaviour, duration, canSkip, gaugeImage, finishButton, skipButton,
                   countdownText)
public:
    float duration = 3;  // seconds of unscaled time
    bool canSkip = false;
    engine::Ref<engine::Image> gaugeImage;       // optional fill image
    engine::Ref<engine::GameObject> finishButton;
    engine::Ref<engine::Button> skipButton;      // optional
    engine::Ref<engine::TextGraphic> countdownText;  // optional

    AdCallback callback;
    float startTime = 0;

    void Awake() override;
    void Update() override;

    void Show(AdCallback onEnd);
    void Finish();
    void Skip();
    float Progress() const;

private:
    void Refresh();
    void End(AdResult result);
};

}  // namespace toolkit
