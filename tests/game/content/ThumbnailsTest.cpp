/*
 * Loads the meta definition from the real asset folder and checks the picture of each skin rank
 * and each weapon listed there. One set of texture pointers runs through both loops, so a picture
 * used twice is caught even when a skin and a weapon share it. The asset errors are looked at
 * last, once the loads are done.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "game/creature/Eater.h"
#include "game/meta/MetaDef.h"
#include "game/target/WeaponDef.h"

namespace {

// A picture the shop and the rank panel can show: loaded, square, with both a model (opaque pixels)
// and a see-through background, and not the same file as another entry's.
void ExpectThumbnail(const engine::Texture* thumb, const std::string& what, std::set<const engine::Texture*>& seen) {
    // A fatal assertion leaves only this helper, so the caller goes on and one run can report
    // several missing pictures.
    ASSERT_NE(thumb, nullptr) << what << " has no thumbnail";
    EXPECT_GT(thumb->width(), 0) << what;
    EXPECT_EQ(thumb->width(), thumb->height()) << what;
    int opaque = 0;
    int clear = 0;
    for (int32_t y = 0; y < thumb->height(); ++y) {
        for (int32_t x = 0; x < thumb->width(); ++x) {
            const float alpha = thumb->GetPixel(x, y).a;
            opaque += alpha > 0.99f ? 1 : 0;
            clear += alpha < 0.01f ? 1 : 0;
        }
    }
    const int pixels = thumb->width() * thumb->height();
    // Pixels between the two alpha limits count for neither side. A 64 x 64 picture has 4096
    // pixels, so it needs at least 137 opaque and 410 clear ones.
    EXPECT_GT(opaque, pixels / 30) << what << " shows too little of its model";  // a fork is thin
    EXPECT_GT(clear, pixels / 10) << what << " has no background to see through";
    EXPECT_TRUE(seen.insert(thumb).second) << what << " shares its picture with another entry";
}

TEST(ThumbnailsTest, EverySkinColourAndWeaponOnSaleHasItsOwnPicture) {
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    db.SetRoot(GOBBLER_ASSETS_DIR);
    const auto* meta = db.Load<game::MetaDef>("defs/MetaDef");
    ASSERT_NE(meta, nullptr);
    std::set<const engine::Texture*> seen;
    size_t colours = 0;
    for (const auto& skin : meta->skins) {
        const auto* eater = dynamic_cast<const game::Eater*>(skin.get());
        ASSERT_NE(eater, nullptr);
        ASSERT_FALSE(eater->ranks.empty()) << eater->gameObject().name;
        for (size_t rank = 0; rank < eater->ranks.size(); ++rank) {
            ExpectThumbnail(eater->ranks[rank].thumb.get(), eater->gameObject().name + " colour " + std::to_string(rank), seen);
            ++colours;
        }
    }
    for (const auto& weapon : meta->weapons) {
        const auto* def = dynamic_cast<const game::WeaponDef*>(weapon.get());
        ASSERT_NE(def, nullptr);
        ExpectThumbnail(def->thumbnail.get(), "weapon " + def->name, seen);
    }
    // An empty skin list would pass the loop above without a single check; this floor of eight
    // rank pictures rules that out.
    EXPECT_GE(colours, 4u * 2);
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
}

}  // namespace
