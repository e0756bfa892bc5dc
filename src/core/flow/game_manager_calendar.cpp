#include "core/flow/game_manager.h"
#include "core/flow/internet_network_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/utils/managers.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Manager {

using Zorvan3D_GameUtils::SaveAndLoadDataManager;

engine::DateTime Zorvan3D_GameManager::BeganTimeOfCurrentSeasion() {
    return Instance ? Instance->mBeganTimeOfCurrentSeasion : engine::DateTime::Min();
}

bool Zorvan3D_GameManager::IsFirstSessionOfToday() {
    return Instance && Instance->mIsFirstSessionOfToday;
}

// A claim time that cannot be read counts as no claim at all: read as a refusal it would shut the gift for good.
bool Zorvan3D_GameManager::HasPassedTimeToClaimDailyGift() {
    const auto save = SaveAndLoadDataManager();
    const engine::DateTime claimed = save->GetClaimmedTimeOfDailyGift();
    return claimed == engine::DateTime::Min() || BeganTimeOfCurrentSeasion().Date() > claimed.Date();
}

void Zorvan3D_GameManager::CheckToResetOrderToClaimDailyGift() {
    const auto save = SaveAndLoadDataManager();
    if (BeganTimeOfCurrentSeasion() - save->GetClaimmedTimeOfDailyGift() >= engine::TimeSpan::FromDays(2)) {
        save->UpdateOrderClaimDailyGift(1, true);
    }
}

void Zorvan3D_GameManager::CheckToShowDailyGiftPopup() {
    const auto now = Zorvan3D_InternetNetworkManager::TryToGetDateTimeFromNISTInternetTimeServer();
    if (!now) return;
    mBeganTimeOfCurrentSeasion = *now;
    if (!HasPassedTimeToClaimDailyGift()) return;
    CheckToResetOrderToClaimDailyGift();

    const auto tutorial = Zorvan3D_TutorialManager::Instance;
    if (!tutorial->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen)) return;
    OnDailyGiftDue.Raise();
}

// A first-launch time that cannot be read counts as none, so that the day starts again rather than never.
void Zorvan3D_GameManager::CheckAndUpdateFirstSessionTimeOfToday() {
    const auto save = SaveAndLoadDataManager();
    mIsFirstSessionOfToday = engine::CurrentDevice().UtcNow().Date() > save->GetFirstSessionTimeOfToday().Date();
    mIsNewDayUnannounced = mIsFirstSessionOfToday;
    AnnounceNewDay();
}

// The day is stored only together with what its listeners refill. A run that never leaves the tutorial leaves the
// day for the next one.
void Zorvan3D_GameManager::AnnounceNewDay() {
    if (!mIsNewDayUnannounced || !OnFirstSeasionOfToDayAction.HasListeners()) return;
    mIsNewDayUnannounced = false;
    SaveAndLoadDataManager()->UpdateFirstSessionTimeOfToday(engine::CurrentDevice().UtcNow());
    OnFirstSeasionOfToDayAction.Raise();
}

}  // namespace Zorvan3D::inline Manager
