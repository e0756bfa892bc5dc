#include "economy/shop/shop_ui.h"

#include <map>

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/season.h"
#include "engine/ui/rect_transform.h"
#include "support/profile_test.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class ShopPage : public ProfileTest {
protected:
    // The lock asks the game manager, as the home scene has it.
    void SetUp() override {
        ProfileTest::SetUp();
        Spawn("extends: managers/game");
    }

    // The page as the home scene lays it out, with the elite pass's tile in its section.
    Ref<SceneObject> Page() {
        const auto page = Spawn(R"({extends: home/shop/page, _elitePassPackageUI: Content/ElitePass/Tile,
                                   children: {Content/ElitePass: home/elite_pass/tile}})");
        RunFrames(2);
        return page;
    }
};

// The pass is for sale only while its season runs and it is not bought; the shop decides once a load.
TEST_F(ShopPage, ShowsTheElitePassTileOnlyWhileItsSeasonRunsAndItIsNotBought) {
    struct Case {
        const char* name;
        bool bought;
        int daysIntoSeason;
        bool shown;
    };
    const Case cases[] = {
        {"a new season", false, 0, true},
        {"its last day", false, 89, true},
        {"bought", true, 0, false},
        {"over", false, 91, false},
    };
    for (const Case& c : cases) {
        Saved().UpdateBuyStateOfElitePassIAP(c.bought);
        Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();  // this version's season
        Saved().UpdateBeganTimeOfShowingElitePassIAP(mDevice.UtcNow());
        mDevice.Advance(TimeSpan::FromDays(c.daysIntoSeason));
        const Ref<SceneObject> page = Page();
        EXPECT_EQ(page->FindChild("Content/ElitePass")->IsActive(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_TRUE(page->FindChild("Content/ElitePass/Tile/Time")->IsActive()) << c.name << ": its countdown runs";
        }
        page->Destroy();
        RunFrames();
    }
}

// The shortcuts' places were set with the pass's tile in the list; without it each section still lands where it would
// with the tile, not a tile's height lower under the header.
TEST_F(ShopPage, AShortcutLandsOnItsSectionWhetherOrNotThePassTileShows) {
    const std::pair<ShopKind, const char*> sections[] = {
        {ShopKind::Ruby, "Rubies"}, {ShopKind::Coin, "Coins"}, {ShopKind::Token, "Tokens"}};
    std::map<const char*, float> landedWithTheTile;
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "for sale");
        Saved().UpdateBuyStateOfElitePassIAP(bought);
        const auto screen = Spawn(R"(Canvas: {}
children:
  Page: {extends: home/shop/page, _elitePassPackageUI: Content/ElitePass/Tile,
         children: {Content/ElitePass: home/elite_pass/tile}})");
        RunFrames(2);
        const auto page = screen->FindChild("Page");
        ASSERT_EQ(page->FindChild("Content/ElitePass")->IsActive(), !bought);
        for (const auto& [kind, section] : sections) {
            page->GetComponent<Zorvan3D_ShopUI>()->ScrollToCurrencyPackage(kind);
            RunFrames();
            const auto top = [&](const std::string& path) {
                return page->FindChild(path)->GetComponent<RectTransform>()->WorldCorners()[1].y;
            };
            const float below = top(".") - top(std::string("Content/") + section + "/Banner");
            if (!bought)
                landedWithTheTile[section] = below;
            else
                EXPECT_NEAR(below, landedWithTheTile[section], 1.f) << section;
        }
        screen->Destroy();
        RunFrames();
    }
}

}  // namespace
