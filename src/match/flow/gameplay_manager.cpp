/*
 * Holds the state of one match and passes its turning points on to the gate, the HUD and the
 * popups. The start of play waits for both a flag and a time limit, and pausing works through the
 * global time scale. A win is recorded first and then opens the gate, while leaving the area and
 * showing the result are separate later calls.
 */
#include "match/flow/gameplay_manager.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "engine/scene/time.h"
#include "match/gears/gear_base.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/result_popup.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_GameplayManager);

namespace {

constexpr int STATIC_ATTRIBUTES_OF_A_GEAR = 3;

// Appends one entry for each non-zero static attribute, so two gears with the same attribute give
// two entries. With values 5, 0, 2, three icons and two names, it adds index 0 with its name and
// index 2 with an empty one.
void AddBonuses(const Zorvan3D_GearConfigurations& gear, std::vector<GearBonus>& bonuses) {
    const auto registry = Zorvan3D_GearManager::Instance;
    const auto& iconsOfKind = registry->GetListIconForGearStatic(gear.GearKind());
    const std::vector<std::string> names = registry->GetNameOfGearStaticAttribute(gear.GearKind());
    for (int index = 0; index < STATIC_ATTRIBUTES_OF_A_GEAR && index < std::ssize(iconsOfKind); ++index) {
        if (gear.GetGearStaticAttributeValue(gear.GearKind(), index) == 0.f) continue;
        const auto at = static_cast<std::size_t>(index);
        bonuses.push_back({iconsOfKind[at], at < names.size() ? names[at] : std::string()});
    }
}

}  // namespace

void Zorvan3D_GameplayManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _teleportOfWinComponent);
}

void Zorvan3D_GameplayManager::ShowGearBonusUI(const std::vector<std::shared_ptr<Zorvan3D_GearBase>>& listGearBases,
                                               Hero hero) {
    if (listGearBases.empty()) return;
    std::vector<GearBonus> bonuses;
    for (const auto& gear : listGearBases) {
        const Zorvan3D_GearInfo& info = gear->GearInfo();
        if (Zorvan3D_GameUtils::IsValidForGearInfo(info)) AddBonuses(*info.GearConfigurations(), bonuses);
    }
    // Raised even when no gear passed the check or had a bonus, so listeners can receive an empty
    // list.
    OnShowGearBonusUI.Raise(bonuses, hero);
}

bool Zorvan3D_GameplayManager::IsCompletedForWaitCutScene() const {
    return mIsCompletedForWaitCutScene && engine::Time::Now() >= mStartOfPlayHeldUntil;
}

void Zorvan3D_GameplayManager::HoldStartOfPlay(float seconds) {
    // A shorter hold cannot cut a longer one: at time 10 a hold of 5 lasts until 15, and one of 2
    // made at 11 would end at 13, so 15 stands.
    mStartOfPlayHeldUntil = std::max(mStartOfPlayHeldUntil, engine::Time::Now() + seconds);
}

void Zorvan3D_GameplayManager::PauseGame() {
    engine::Time::SetScale(0.f);
}

void Zorvan3D_GameplayManager::UnPauseGame() {
    engine::Time::SetScale(1.f);
}

void Zorvan3D_GameplayManager::UpdateMatchResult(Zorvan3D::MatchResult matchResult) {
    // A boss who falls to a shot still in flight after the hero's defeat has been shown leaves the level lost, with
    // the defeat's popup on screen.
    if (mMatchResult == Zorvan3D::MatchResult::Lose) return;
    mMatchResult = matchResult;
    if (matchResult != Zorvan3D::MatchResult::Win) return;
    // The win is already recorded here, but in this tutorial the gate is not set up and no skip is
    // offered.
    if (_teleportOfWinComponent->IsSceneOfOpenGameplayChestTutorial()) return;
    _teleportOfWinComponent->Setup(true);
    if (!mIsSceneOfTutorial) OnShowSkipButtonToOpenWinPopupImmediately.Raise(true);
}

void Zorvan3D_GameplayManager::CheckWinResult() {
    _teleportOfWinComponent->CheckWinResult();
}

void Zorvan3D_GameplayManager::ShowResultPopup() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    // The advert is requested before the popup is shown, and a scene without an adverts manager
    // goes straight to the result.
    if (const auto ads = Zorvan3D_AdsManager::Instance; ads && !mIsSceneOfTutorial) {
        ads->ShowInterstitialAds(EndPoint::END_OF_LEVEL_INTERSTITIAL);
    }
    if (const auto result = popups->ShowAndGetPopupComponent<Zorvan3D_ResultPopup>()) {
        result->Setup(Zorvan3D::MatchResult::Win, game->PlayingGameMode(), mIsSceneOfTutorial);
    }
}

}  // namespace Zorvan3D::inline Manager
