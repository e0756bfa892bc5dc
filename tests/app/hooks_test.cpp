#include <gtest/gtest.h>

#include "core/flow/backbutton_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/internet_network_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/utils/reward_effects.h"
#include "ui/popups/resource_detail_popup.h"

namespace Zorvan3D {
namespace {

// A hook whose handler was left out of the program (a source dropped, or linked from an archive that drops
// self-registering code) would make its screen never answer, and nothing else would say so.
TEST(Hooks, EachOneThatTheGameRaisesHasTheHandlerOfTheLayerAbove) {
    EXPECT_TRUE(Zorvan3D_BackbuttonManager::OnNothingToGoBack.HasHandlers());
    EXPECT_TRUE(Zorvan3D_GameManager::OnDailyGiftDue.HasHandlers());
    EXPECT_TRUE(Zorvan3D_InternetNetworkManager::OnShowConnectionAlerter.HasHandlers());
    EXPECT_TRUE(Zorvan3D_TutorialManager::OnFirstWeaponGranted.HasHandlers());
    EXPECT_TRUE(Zorvan3D_GameUtils::OnFlyClaimedCurrency.HasHandlers());
    EXPECT_TRUE(Zorvan3D_GameUtils::OnFlyClaimedEnergy.HasHandlers());
    EXPECT_TRUE(Zorvan3D_GameUtils::OnRefreshShownEnergy.HasHandlers());
    EXPECT_TRUE(Zorvan3D_ResourceDetailPopup::OnShowHeroModel.HasHandlers());
    EXPECT_TRUE(Zorvan3D_GameUtils::OnRefreshShownCurrencies.HasHandlers());
}

}  // namespace
}  // namespace Zorvan3D
