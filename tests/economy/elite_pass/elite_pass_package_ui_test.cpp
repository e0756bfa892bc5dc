#include "economy/elite_pass/elite_pass_package_ui.h"

#include "core/utils/season.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

using ElitePassTile = ProfileTest;

// The store may report one purchase more than once: the pass and its medals come once, and the tile leaves the shop.
TEST_F(ElitePassTile, APassIsBoughtOnceHoweverOftenTheStoreReportsIt) {
    const auto popups = Spawn(
        "{extends: popups/registry, _listPopups: [Toasts, Claims, ElitePass], children: {ElitePass: "
        "popups/elite_pass}}");
    const auto section = Spawn("home/elite_pass/tile");
    RunFrames();
    auto& tile = *section->FindChild("Tile")->GetComponent<Zorvan3D_ElitePassPackageUI>();
    // The home screen has started the season before anything can be bought.
    Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();
    const int medals = Saved().GetMedalToken();
    tile.BuySuccess();
    tile.BuySuccess();
    RunFrames(2);
    EXPECT_TRUE(Saved().HasBoughtElitePassIAP());
    EXPECT_EQ(Saved().GetMedalToken(), medals + 200);
    EXPECT_FALSE(section->IsActive()) << "what is bought is no longer for sale";
    EXPECT_TRUE(popups->FindChild("ElitePass")->IsActive()) << "the pass's screen shows what it opened";
}

}  // namespace
