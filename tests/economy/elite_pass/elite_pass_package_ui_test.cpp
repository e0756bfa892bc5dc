#include "economy/elite_pass/elite_pass_package_ui.h"

#include "core/utils/season.h"
#include "engine/online/app_store.h"
#include "services/purchases/iap_manager.h"
#include "services/remote/firebase_sdk_manager.h"
#include "support/files.h"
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

// The pass paid for in an earlier run, under the product that a remote configuration loaded after the tile came names:
// the tile claims that product too, and the pass comes.
TEST_F(ElitePassTile, APaymentOfAnEarlierRunIsGrantedUnderTheProductThatTheRemoteNamesLater) {
    std::string services = ReadFile(InstallationFolder() / "content/templates/managers/services.yaml");
    const std::string listed = "        - shop/elite_pass\n";
    services.insert(services.find(listed) + listed.size(), "        - shop/elite_pass_renewed\n");
    Author("config/shop/elite_pass_renewed.yaml",
           "extends: shop/elite_pass\n_iapPackage: {_packageKind: elite_pass_renewed, _packageID: game.pass_renewed}");
    Author("templates/managers/services.yaml", services);
    StartManagers();
    Spawn(
        "{extends: popups/registry, _listPopups: [Toasts, Claims, ElitePass], children: {ElitePass: "
        "popups/elite_pass}}");
    Spawn("home/elite_pass/tile");
    RunFrames();
    engine::AppStore::Listener& store = *Zorvan3D_IAPManager::Instance;
    EXPECT_EQ(store.ProcessPurchase("game.pass_renewed"), engine::AppStore::Processing::Pending);
    Zorvan3D_FirebaseSDKManager::Instance->OnCallBackIfLoadIAPDataSuccessfully.Raise(
        IAPData{{{"game.pass_renewed", "elite_pass"}}});
    RunFrames(2);
    EXPECT_TRUE(Saved().HasBoughtElitePassIAP());
}

}  // namespace
