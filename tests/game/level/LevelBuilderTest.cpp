/*
 * Checks what building a level leaves behind: which zones stand where, what their rails and drop
 * points hold, which way and how fast things turn, and what counts towards the goal. A test calls
 * Build with a level and at times a seed, then reads the result through level(), zone() and core.
 * Settings that steer the build, such as the forced obstacle, the rank or a removed template, must
 * be in place before that call. Several tests build more than once, because objects come back from
 * pools and must bring no listeners, flags or counts from the earlier level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"
#include "game/ambiance/BackgroundProp.h"
#include "game/core/SpawnPoint.h"
#include "game/creature/Deadly.h"
#include "game/creature/Mover.h"
#include "game/creature/Rail.h"
#include "tests/game/level/LevelFixture.h"

using namespace engine;
using game::Eatable;
using game::EatableType;
using game::Zone;

namespace {

class LevelBuilderTest : public gametest::LevelFixture {
protected:
    // Every eatable construction put in a zone, in hierarchy order.
    static std::vector<Eatable*> ItemsOf(const Zone& z) { return z.gameObject().GetComponentsInChildren<Eatable>(true); }

    static std::vector<EatableType> TypesOn(const game::Rail& rail) {
        std::vector<EatableType> types;
        for (const auto& e : rail.content) types.push_back(e->Type);
        return types;
    }

    // Everything a seed decides, written out: zones, items (type, place, rail speed), props.
    std::string Describe() const {
        std::ostringstream out;
        auto put = [&out](Vector3 v) { out << " (" << v.x << "," << v.y << "," << v.z << ")"; };
        for (const auto& z : level().zones) {
            // The name is cut at the underscore, "Ring_1" to "Ring", so that the number of a clone
            // does not count as a difference between two builds.
            out << "zone " << z->gameObject().name.substr(0, z->gameObject().name.find('_'));
            put(z->transform().position());
            out << "\n";
            for (Eatable* e : ItemsOf(*z)) {
                out << "  item " << static_cast<int>(e->Type);
                put(e->transform().position());
                // The cast gives null for an item whose group is not a rail, and the speed is then
                // left out.
                if (auto* rail = dynamic_cast<game::Rail*>(e->group.get())) out << " speed " << rail->speed;
                out << "\n";
            }
        }
        for (engine::Transform* prop : core->bgCont->children()) {
            out << "prop " << prop->gameObject().name.substr(0, prop->gameObject().name.find('_'));
            put(prop->position());
            put(prop->eulerAngles());
            put(prop->localScale);
            out << "\n";
        }
        return out.str();
    }
};

TEST_F(LevelBuilderTest, MiddleZonesTakeTheirPoolsInTurn) {
    Build(kAlternating);
    EXPECT_EQ(level().gameObject().name, "Alternating");
    std::vector<std::string> names;
    std::vector<float> zs;
    for (const auto& z : level().zones) {
        names.push_back(z->gameObject().name);
        zs.push_back(z->transform().position().z);
    }
    // Between the start and the closing zones, Ring and Slide take turns. The number after the
    // underscore counts per name, so the second ring is Ring_1 although a slide came between.
    EXPECT_EQ(names, (std::vector<std::string>{"Start_0", "Ring_0", "Slide_0", "Ring_1", "Gate_0", "Chest_0"}));
    // Each zone sits its pre-delta past the previous zone's post-delta.
    EXPECT_EQ(zs, (std::vector<float>{0, 10, 20, 28, 36, 45}));
    EXPECT_EQ(core->CurrentZone().get(), &zone(0));
    EXPECT_EQ(core->NextZone().get(), &zone(1));
    EXPECT_EQ(core->CurrentZoneIdx(), 0);
}

TEST_F(LevelBuilderTest, SidewaysShiftsComeFromTheZoneBefore) {
    Build(kAlternating);
    // Ring shifts the zones after it by (1, 0) or (-1, 0.5); the others keep the line.
    const Vector3 slide = zone(2).transform().position();
    // The draw decides between the two shifts, so both are accepted, but only as whole pairs: (1,
    // 0.5) would fail.
    EXPECT_TRUE((slide.x == 1 && slide.y == 0) || (slide.x == -1 && slide.y == 0.5f)) << slide.x << "," << slide.y;
    EXPECT_EQ(zone(1).transform().position().x, 0);
    // The slide adds no shift of its own, so the ring after it stays on the slide's line.
    EXPECT_EQ(zone(3).transform().position().x, slide.x);
}

TEST_F(LevelBuilderTest, OnlyTheFinalClosingZoneIsLastAndHoldsTheFinalWall) {
    Build(kAlternating);
    // Written as i + 1 < size() so that an empty list gives no round; size() - 1 would wrap around
    // to a huge number.
    for (size_t i = 0; i + 1 < level().zones.size(); ++i) EXPECT_FALSE(zone(i).last) << i;
    EXPECT_TRUE(zone(5).last);
    for (EatableType type : TypesOn(*zone(4).obstacleRail)) EXPECT_EQ(type, EatableType::BAD);
    const auto wall = TypesOn(*zone(5).obstacleRail);
    // An empty rail would let the loops below pass without checking a single piece.
    ASSERT_FALSE(wall.empty());
    for (EatableType type : wall) EXPECT_EQ(type, EatableType::FINAL_WALL);
    for (const auto& piece : zone(5).obstacleRail->content) EXPECT_NE(piece->GetComponent<game::Deadly>(), nullptr);
}

TEST_F(LevelBuilderTest, FinalTargetIsFoundAndHeardWhenItBreaks) {
    Build(kAlternating);
    const Zone& finale = zone(5);
    ASSERT_TRUE(finale.throwTarget);
    EXPECT_EQ(finale.throwTarget->gameObject().name, "Chest");
    EXPECT_EQ(finale.currencySpawner->gameObject().name, "Coins");
    EXPECT_FALSE(zone(4).throwTarget);
    EXPECT_FALSE(finale.CheckEmpty());  // the final wall holds no food, but the target stands
    finale.throwTarget->Ended();
    EXPECT_TRUE(finale.CheckEmpty());
    EXPECT_EQ(core->breaks, 1);

    Build(kAlternating);  // the reused target has forgotten its earlier level
    EXPECT_FALSE(zone(5).CheckEmpty());
    zone(5).throwTarget->Ended();
    // The count in core runs on over both builds. 2 means the target was heard once more; a
    // listener left from the first level would have made it 3.
    EXPECT_EQ(core->breaks, 2);
}

TEST_F(LevelBuilderTest, FirstZoneCarriesNothing) {
    Build(kAlternating);
    const Zone& start = zone(0);
    EXPECT_TRUE(start.eatables.empty());
    EXPECT_TRUE(ItemsOf(start).empty());
    EXPECT_TRUE(heard(0).empty());
    EXPECT_EQ(start.obstacleRail->speed, 0);
    EXPECT_EQ(heard(1), (std::vector<std::string>{"later"}));
}

TEST_F(LevelBuilderTest, GoalCountsGoodItemsOfZonesThatMustBeEaten) {
    struct Case {
        int level;
        int toEat;  // rails and drop points of the non-optional zones
    };
    // Alternating: two rings of 4 food + 2 coins, a slide of 3 food + 2 drops.
    // Detours: a ring (6), an optional garden (none of its 5), a hop (2), a slide (5).
    for (const Case& c : {Case{kAlternating, 17}, Case{kDetours, 13}}) {
        Build(c.level);
        // For Alternating 2 x 6 + 5 = 17, for Detours 6 + 0 + 2 + 5 = 13.
        EXPECT_EQ(core->RemainingToEat(), c.toEat) << c.level;
        EXPECT_EQ(core->MaxToEat(), c.toEat) << c.level;
    }
    // This is the garden of Detours, the level the loop built last, so the order of the cases
    // matters.
    const Zone& garden = zone(2);
    ASSERT_TRUE(garden.optional);
    EXPECT_EQ(garden.totalToCatch, 5);  // it holds them all the same
    EXPECT_TRUE(garden.CheckEmpty());
}

TEST_F(LevelBuilderTest, DirectionsAlternateFromZoneToZone) {
    Build(kAlternating);
    // The sign is drawn, so the checks below are written relative to it. With s = 1 the directions
    // of zones 1, 2 and 3 are 1, -1 and 1.
    const float s = zone(1).obstacleRail->speed > 0 ? 1.0f : -1.0f;  // the level's drawn direction
    auto goodRail = [this](size_t z, size_t r) { return zone(z).goodRails[r]->speed; };
    // The first good rail of a zone runs against the zone's direction, the second with it unless
    // it may not be mirrored; the start platform does not take a turn.
    EXPECT_FLOAT_EQ(goodRail(1, 0), -s * 90);
    // This rail may not be mirrored, so its speed of 22.5 keeps its sign whatever s is.
    EXPECT_FLOAT_EQ(goodRail(1, 1), 0.5f * 45);
    EXPECT_FLOAT_EQ(goodRail(2, 0), s * 2);
    EXPECT_FLOAT_EQ(goodRail(3, 0), -s * 90);
    EXPECT_EQ(zone(2).GetComponent<game::Mover>()->direction, -s);
    // Obstacles alternate among the zones that carry some; the slide between has none.
    EXPECT_LT(zone(3).obstacleRail->speed * s, 0);
}

TEST_F(LevelBuilderTest, ZoneWithoutObstaclesKeepsTheObstacleDirection) {
    Build(kGaps);  // speed factor fixed at 1: every obstacle rail turns at 1.5 x 60 degrees per second
    const float first = zone(1).obstacleRail->speed;
    EXPECT_FLOAT_EQ(std::fabs(first), 90);
    EXPECT_TRUE(zone(2).obstacleRail->content.empty());
    // The bare zone takes no turn: had it taken one, zone 3 would run the same way as zone 1
    // again.
    EXPECT_FLOAT_EQ(zone(3).obstacleRail->speed, -first);
    // Good rails still alternate through the bare zone.
    EXPECT_FLOAT_EQ(zone(2).goodRails[0]->speed, -zone(1).goodRails[0]->speed);
    EXPECT_FLOAT_EQ(zone(3).goodRails[0]->speed, zone(1).goodRails[0]->speed);
}

TEST_F(LevelBuilderTest, ObstacleSpeedTakesTheLevelsRandomFactor) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Build(kAlternating, seed);
        // The sign is dropped because the direction is drawn too. With a factor between 1 and 2
        // the speed lies between 90 and 180.
        const float speed = std::fabs(zone(1).obstacleRail->speed);
        EXPECT_GE(speed, 1.5f * 60 * 1);  // speedMul x reference x [min, max]
        EXPECT_LE(speed, 1.5f * 60 * 2);
    }
}

TEST_F(LevelBuilderTest, ForcedObstacleReplacesEveryZonesObstacle) {
    core->SetForcedObstacle(db.Load<game::ObstacleDef>("obstacles/Wall"));
    Build(kAlternating);
    // Left out are the start zone, which carries nothing, and the slide, which has no obstacles.
    // The last zone is included: the forced obstacle is used there as well.
    for (size_t i : {1, 3, 4, 5}) {
        EXPECT_EQ(zone(i).obstacleRail->content.size(), 4u) << i;
        EXPECT_GT(zone(i).obstacleRail->speed, 0) << i;  // Wall may not be mirrored
    }
}

TEST_F(LevelBuilderTest, RailItemsAreCarriedAndDroppedItemsThrownIn) {
    Build(kAlternating);
    for (Eatable* e : ItemsOf(zone(1))) EXPECT_TRUE(e->kinematic);
    const Zone& slide = zone(2);
    const Vector3 drop = slide.goodSpawner->transform().position();
    int dropped = 0;
    for (Eatable* e : ItemsOf(slide)) {
        // An item on a rail has a rail element; what remains came from the drop point.
        if (e->railElem) continue;
        ++dropped;
        const Vector3 p = e->transform().position();
        EXPECT_FALSE(e->kinematic);
        EXPECT_EQ(e->Type, EatableType::GOOD);
        EXPECT_NEAR(p.y, drop.y, 1e-4f);
        EXPECT_LE((p - drop).magnitude(), 1.5f + 1e-4f);
        // The throw aims at the zone's position with 1.5 times the distance as its speed: from 2
        // units away the item starts at 3.
        const Vector3 towards = (slide.transform().position() - p) * 1.5f;
        EXPECT_NEAR((e->initVelocity - towards).magnitude(), 0, 1e-4f);
    }
    EXPECT_EQ(dropped, 2);
}

TEST_F(LevelBuilderTest, RailItemsTakeTheRailsColourVariant) {
    Build(kAlternating);
    for (const auto& e : zone(1).goodRails[1]->content) {
        EXPECT_EQ(e->Type, EatableType::CURRENCY);
        EXPECT_EQ(e->GetComponent<game::AmbianceSpecialAltArrayIndex>()->index, 1);
    }
}

TEST_F(LevelBuilderTest, ZonesWithinReachWakeUp) {
    const game::EaterRank rank{.maxTongueLenght = 5};  // with the safe distance of 10: zones up to z = 15
    // The ring at z = 10 lies within the 15 units, the slide at z = 20 beyond them. The rank has
    // to be set before Build for this reach to take effect.
    core->SetRank(0, &rank, 0);
    Build(kAlternating);
    auto awake = [this](size_t i) {
        const auto items = ItemsOf(zone(i));
        // all_of is true for an empty list, so a zone without items must be ruled out first. An
        // item counts as awake once it has a Body.
        return !items.empty() && std::all_of(items.begin(), items.end(), [](Eatable* e) { return bool(e->Body); });
    };
    EXPECT_TRUE(awake(1));
    EXPECT_FALSE(awake(2));
    // awake(2) would also be false if just some items lacked a Body; here each of them must.
    for (Eatable* e : ItemsOf(zone(2))) EXPECT_FALSE(e->Body);
}

TEST_F(LevelBuilderTest, BackgroundPropsFlankEachZonesStretch) {
    Build(kAlternating);
    const auto props = core->bgCont->gameObject().GetComponentsInChildren<game::BackgroundProp>();
    // Two props per zone make 12 for the six zones.
    ASSERT_EQ(props.size(), 2u * level().zones.size());
    for (game::BackgroundProp* prop : props) {
        const Transform& t = prop->transform();
        const float away = std::fabs(t.localPosition.x);  // zones sit within one unit of the axis here
        const bool tree = prop->gameObject().name.rfind("Tree", 0) == 0;
        // Trees keep at least 9 units from their zone's line and other props 6. The 1 taken off
        // allows for the zone's own sideways shift, which leaves 8 and 5 measured from the axis.
        EXPECT_GE(away, (tree ? 9.0f : 6.0f) - 1.0f) << prop->gameObject().name;
        EXPECT_LE(away, 12.0f + 1.0f);
        EXPECT_EQ(t.localPosition.y, 0);
        EXPECT_GE(t.localPosition.z, 0);
        EXPECT_LE(t.localPosition.z, 48);
        EXPECT_NEAR(std::fabs((t.rotation() * Vector3::up()).y), 1, 1e-4f);  // turned about y only
        // Only props other than trees have to be scaled alike on all three axes.
        if (!tree) {
            EXPECT_TRUE(t.localScale.x == t.localScale.y && t.localScale.y == t.localScale.z);
        }
        EXPECT_TRUE(prop->gameObject().activeSelf());
    }
}

TEST_F(LevelBuilderTest, NoPropsMeansNoDraws) {
    Build(kAlternating);
    core->coreDef->bgDef.propsCountPerZone = 0;
    const size_t before = core->bgCont->children().size();
    Prng random(3);
    // A copy of the generator to compare with later: the two stay equal only if nothing was drawn.
    // A needless draw would shift everything drawn afterwards from the same seed.
    const Prng state = random;
    game::LevelBuilder(*core, *core->coreDef, random).CreateBg(0, 0, 10);
    EXPECT_TRUE(random == state);
    EXPECT_EQ(core->bgCont->children().size(), before);

    core->coreDef->bgDef.propsCountPerZone = 1;
    game::LevelBuilder(*core, *core->coreDef, random).CreateBg(0, 0, 10);
    // The counter-check: with one prop the state does change, so the comparison above is able to
    // notice a draw.
    EXPECT_FALSE(random == state);
}

TEST_F(LevelBuilderTest, SameSeedsBuildTheSameLevel) {
    Random::InitState(3);  // drop points use the engine's shared source
    Build(kLong, 42);
    const std::string first = Describe();
    // Reset before the second build too, or it would go on in the shared sequence and place its
    // dropped items elsewhere.
    Random::InitState(3);
    Build(kLong, 42);  // this time every object comes back from its pool
    EXPECT_EQ(Describe(), first);
    Random::InitState(3);
    // The shared source starts from 3 again, so a difference can only come from the build's own
    // seed.
    Build(kLong, 43);
    EXPECT_NE(Describe(), first);
}

TEST_F(LevelBuilderTest, ReusedClonesCarryNothingOfTheirEarlierLevel) {
    Build(kAlternating);
    Eatable* food = zone(1).goodRails[0]->content.front().get();
    // Leaves the item used, with its flags set, so that the next build has something to clear.
    food->Catch();
    food->Eat();
    ASSERT_EQ(core->eaten.size(), 1u);
    const int clonesMade = pools->GetPoolFromPrefab(*core->coreDef->eatablePrefab->GetComponent<toolkit::PooledObject>())
                               .totalObjectsCount;

    Build(kAlternating);
    // An unchanged total shows that the second build took its items from the pool and made no new
    // clones.
    EXPECT_EQ(pools->GetPoolFromPrefab(*core->coreDef->eatablePrefab->GetComponent<toolkit::PooledObject>())
                  .totalObjectsCount,
              clonesMade);
    EXPECT_EQ(level().zones.size(), 6u);
    EXPECT_EQ(zone(1).eatables.size(), 8u);
    EXPECT_EQ(core->RemainingToEat(), 17);
    for (const auto& z : level().zones) {
        for (Eatable* e : ItemsOf(*z)) {
            EXPECT_FALSE(e->Catched || e->Eaten || e->destroyed);
            // Exactly one listener: if a reuse kept the old one, the new one would come on top and
            // a single bite would be scored twice.
            EXPECT_EQ(e->OnEaten.listenerCount(), 1u);
        }
    }
    core->eaten.clear();
    zone(1).goodRails[0]->content.front()->Eat();
    EXPECT_EQ(core->eaten.size(), 1u);  // scored once, not once per earlier use
}

TEST_F(LevelBuilderTest, MissingTemplateLeavesItsItemsOut) {
    core->coreDef->eatableCurrencyPrefab.Reset();
    // Must exist before Build to catch the message logged during it.
    LogCapture log;
    Build(kAlternating);
    EXPECT_TRUE(log.Contains("No eatable template for type 2"));
    EXPECT_TRUE(zone(1).goodRails[1]->content.empty());
    // The two rings lose their 2 coins each: 17 - 4 = 13.
    EXPECT_EQ(core->RemainingToEat(), 13);
}

}  // namespace
