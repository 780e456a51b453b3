#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/creature/Eater.h"
#include "game/services/VorrelAdsController.h"
#include "tests/game/core/CoreTestSupport.h"
#include "tests/toolkit/ads/ScriptedAdsProvider.h"
#include "toolkit/ads/AdsController.h"
#include "toolkit/localization/LocaleDef.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/ui/TextWrapper.h"

namespace endscreenstest {

// The game's controllers with a creature template of three colours as the only skin, an ads
// policy over a scripted provider, and a canvas for the screens taken from their prefabs.
class EndScreensTest : public coretest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        meta.eaterRanks = {{100, 10}, {200, 12.5f}, {300, 12.5f}};
        meta.continueDuration = 5;
        meta.endRVMultiplier = 3;
        meta.askRateMinLevel = 1000;  // no rating unless a test wants one
        engine::GameObject* frogObject = world.CreateGameObject("Frog");
        frogObject->SetActive(false);  // a template, as in the game
        frog = frogObject->AddComponent<game::Eater>();
        for (int i = 0; i < 3; ++i) {
            thumbs.push_back(std::make_unique<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255}));
            frog->ranks.push_back({nullptr, thumbs.back().get()});
        }
        meta.skins = {frog};
        BuildAds();
        auto* texts = world.CreateGameObject("Localization")->AddComponent<toolkit::LocalizationManager>();
        texts->TestLocale(db.Load<toolkit::LocaleDef>("locales/LocaleEnglish"));
        Build();
        canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        Frame();
    }
    void TearDown() override {
        db.Clear();
        GameSceneTest::TearDown();
    }

    void BuildAds() {
        engine::GameObject* object = world.CreateGameObject("Ads");
        object->SetActive(false);
        auto* ads = object->AddComponent<toolkit::AdsController>();
        provider = object->AddComponent<adstest::ScriptedAdsProvider>();
        policy = object->AddComponent<game::VorrelAdsController>();
        policy->adsController = ads;
        policy->androidAdConfig.provider = provider;
        policy->iosAdConfig.provider = provider;
        // An interstitial is due from the first game end on.
        policy->androidAdConfig.minAdDelaySeconds = 0;
        policy->iosAdConfig.minAdDelaySeconds = 0;
        object->SetActive(true);
    }

    // An instance of the prefab under the canvas, set up with the app and still closed.
    template <class T>
    T* Screen(const std::string& prefab) {
        engine::GameObject* original = db.LoadPrefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
        if (!original) return nullptr;
        engine::GameObject* copy = world.Instantiate(*original, &canvas->transform());
        T* screen = copy->GetComponent<T>();
        EXPECT_NE(screen, nullptr) << prefab;
        if (screen) {
            screen->Setup(app);
            copy->SetActive(false);
        }
        return screen;
    }

    // `seconds` of time in frames of at most 1/20 s, since the world caps a long frame.
    void Run(float seconds, int count = 1) {
        for (int i = 0; i < count; ++i) {
            for (float left = seconds; left > 1e-6f; left -= 0.05f) world.Tick(left < 0.05f ? left : 0.05f);
        }
    }
    void Settle() { Run(0.1f, 30); }

    static std::string TextOf(const engine::Ref<toolkit::UIIncrementableCounter>& counter) {
        return counter && counter->text ? counter->text->text() : std::string("<none>");
    }
    static bool Visible(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::LogCapture log;
    game::Eater* frog = nullptr;
    std::vector<std::unique_ptr<engine::Texture>> thumbs;
    adstest::ScriptedAdsProvider* provider = nullptr;
    game::VorrelAdsController* policy = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace endscreenstest
