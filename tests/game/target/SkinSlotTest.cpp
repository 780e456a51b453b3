/*
 * Checks that a weapon definition loads from its asset, and that a slot shows the object of the
 * weapon it is given and passes its selection on to its animator. The fixture builds the slot by
 * hand, and the tests then call it directly, stepping a frame before they count the objects it
 * holds.
 */
#include <gtest/gtest.h>

#include "game/target/SkinSlot.h"
#include "game/target/TongueObject.h"
#include "game/target/WeaponDef.h"
#include "tests/game/target/TargetScene.h"

namespace targettest {
namespace {

class SkinSlotTest : public TargetScene {
protected:
    void SetUp() override {
        TargetScene::SetUp();
        engine::GameObject* go = world.CreateGameObject("Slot", &level->transform());
        // Inactive while its parts are added, so the slot wakes only when its animator and
        // weaponCont are both set.
        go->SetActive(false);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController.Reset(db.Load<engine::AnimatorController>("anims/Slot"));
        slot = go->AddComponent<game::SkinSlot>();
        slot->anim.Reset(animator);
        slot->weaponCont.Reset(&world.CreateGameObject("Weapon", &go->transform())->transform());
        go->SetActive(true);
        Frames(1);
    }

    game::SkinSlot* slot = nullptr;
};

TEST_F(SkinSlotTest, AWeaponDefinitionReadsFromItsAsset) {
    auto* spoon = db.Load<game::WeaponDef>("weapons/Spoon");
    ASSERT_NE(spoon, nullptr);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    EXPECT_EQ(spoon->DefinitionName(), "Spoon");
    EXPECT_EQ(spoon->GetPurchaseCost(), 300);
    EXPECT_FLOAT_EQ(spoon->tongueObjectFireScale, 1.5f);
    EXPECT_TRUE(spoon->debugOnly);
    EXPECT_TRUE(spoon->objectPrefab);
    EXPECT_FLOAT_EQ(db.Load<game::WeaponDef>("weapons/Bare")->tongueObjectFireScale, 1);
}

TEST_F(SkinSlotTest, TheSlotHoldsTheObjectOfTheWeaponShownAndNothingForAWeaponWithout) {
    slot->SetWeapon(db.Load<game::WeaponDef>("weapons/Spoon"));
    // The same weapon again must leave one object and not two; the frame gives a replaced one time
    // to go.
    slot->SetWeapon(db.Load<game::WeaponDef>("weapons/Spoon"));
    Frames(1);
    ASSERT_EQ(slot->weaponCont->childCount(), 1);
    engine::Transform& shown = *slot->weaponCont->children()[0];
    EXPECT_NE(shown.gameObject().GetComponent<game::TongueObject>(), nullptr);
    EXPECT_TRUE(shown.gameObject().activeInHierarchy());
    EXPECT_EQ(shown.localPosition, engine::Vector3::zero());
    EXPECT_EQ(shown.localRotation, engine::Quaternion::identity());

    // A weapon without an object still has to clear the one on show, so the count drops from 1 to
    // 0.
    slot->SetWeapon(db.Load<game::WeaponDef>("weapons/Bare"));
    Frames(1);
    EXPECT_EQ(slot->weaponCont->childCount(), 0);
}

TEST_F(SkinSlotTest, SelectingTheSlotSetsItsAnimationFlag) {
    slot->SetSelected(true);
    EXPECT_TRUE(slot->anim->GetBool("Selected"));
    slot->SetSelected(false);
    EXPECT_FALSE(slot->anim->GetBool("Selected"));
}

}  // namespace
}  // namespace targettest
