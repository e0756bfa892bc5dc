#include "economy/shop/shop_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/season.h"
#include "support/profile_test.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class ShopPage : public ProfileTest {
protected:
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

}  // namespace
