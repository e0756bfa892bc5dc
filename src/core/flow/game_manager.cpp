/*
 * Runs the launch steps and the per-frame checks of the manager, and answers questions about
 * position and user level. The level is not stored here: each call works it out from the saved
 * experience and the configured table, so it follows the save without any refresh.
 */
#include "core/flow/game_manager.h"

#include <limits>

#include "core/utils/managers.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_GameManager);

void Zorvan3D_GameManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _userEXPConfigurations);
    // The level getters dereference this reference without a test, so it has to be set.
    fields.Need(_userEXPConfigurations);
}

void Zorvan3D_GameManager::OnFirstFrame() {
    constexpr int FRAMES_PER_SECOND = 120;
    engine::CurrentDevice().SetVerticalSync(false);
    engine::CurrentDevice().SetTargetFrameRate(FRAMES_PER_SECOND);

    ClearDataOfTrialWeapon();
    StartRoutine(WaitToGetDataFromFRC_RemainingOfTimesToShowTrialWeapon());
    CheckToShowDailyGiftPopup();
    CheckAndUpdateFirstSessionTimeOfToday();
}

void Zorvan3D_GameManager::OnFrame() {
    // Repeated each frame because the listeners for a new day may be added long after the first
    // frame.
    AnnounceNewDay();
    CheckOverTimeForTrialWeapon();
    ClearTrialWeaponIDExitedGameplay();
}

Zorvan3D_SceneInfo Zorvan3D_GameManager::GetCurrenSceneInfoBasedOnCurrentGameMode() const {
    switch (mPlayingGameMode) {
        case GameMode::NormalMap:
            return mPlayingNormalSceneInfo;
        case GameMode::ClassicMode:
            return mPlayingClassicSceneInfo;
        case GameMode::DefusalBombMode:
            return mPlayingDefusalBombSceneInfo;
        case GameMode::Endless:
            break;
    }
    // Endless has no position, so it gets a default one, whose area 0 also makes IsFirstArea true.
    return {};
}

int Zorvan3D_GameManager::GetUserEXP() const {
    return Zorvan3D_GameUtils::SaveAndLoadDataManager()->GetUserEXP();
}

int Zorvan3D_GameManager::GetUserLevel() const {
    return _userEXPConfigurations->GetLevelFromExp(GetUserEXP());
}

bool Zorvan3D_GameManager::HasMaxUserLevel() const {
    // Levels are compared with the number of table entries, so with 30 entries the maximum is
    // reached at level 30.
    return GetUserLevel() == std::ssize(_userEXPConfigurations->GetListUserLevelData());
}

int Zorvan3D_GameManager::GetEXPFromUserLevel(int userLevel) const {
    return _userEXPConfigurations->GetEXPNeeddedForLevel(userLevel);
}

int Zorvan3D_GameManager::GetUnlockLevel(UIName feature) const {
    return _userEXPConfigurations->GetUnlockLevel(feature);
}

}  // namespace Zorvan3D::inline Manager
