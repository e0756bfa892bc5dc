/*
 * Supplies the two tables that let one base panel serve both events. Each table names the member
 * functions that read and write one event's level, tries, reward, scene info and map. The panels'
 * overrides of Setup, StartBattle and ClaimReward pass their table to the shared methods of the
 * base, which therefore need no branch on the kind of event.
 */
#include "economy/events/event_uis.h"

#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/events/event_controller.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ClassicEventUI);
ENGINE_REGISTER(Zorvan3D_DefusalBombEventUI);

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;
using Game = Zorvan3D_GameManager;
using Controller = Zorvan3D_EventController;

}  // namespace

// The entries are matched to EventRecords by position alone. The getters of the current level and
// of the remaining plays have the same type, so swapping them would still compile and show tries
// as levels. The table is static, so the reference returned stays valid.
const Zorvan3D_BaseEventUI::EventRecords& Zorvan3D_ClassicEventUI::Records() {
    static constexpr EventRecords RECORDS{&Controller::GetEventMapInfoOfClassicEvent,
                                          &Controller::GetMaxLevelOfClassicEvent,
                                          &Game::SetPlayingClassicSceneInfo,
                                          &Game::PlayingClassicSceneInfo,
                                          &Save::GetCurrentLevelOfClassicMode,
                                          &Save::UpdateCurrentlevelOfClassicMap,
                                          &Save::GetRemainingPlaysOfClassicMode,
                                          &Save::HasRewardToClaimForClassicMode,
                                          &Save::UpdateStateForHasRewardToClaimOfClassicMode,
                                          "ClassicMode"};
    return RECORDS;
}

// The same order as the Classic table, with each entry the defusal counterpart; a Classic entry
// left here would make the two events share that piece of state.
const Zorvan3D_BaseEventUI::EventRecords& Zorvan3D_DefusalBombEventUI::Records() {
    static constexpr EventRecords RECORDS{&Controller::GetEventMapInfoOfDefusalBombEvent,
                                          &Controller::GetMaxLevelOfDefuseBombEvent,
                                          &Game::SetPlayingDefusalBombSceneInfo,
                                          &Game::PlayingDefusalBombSceneInfo,
                                          &Save::GetCurrentLevelOfDefusalBombMode,
                                          &Save::UpdateCurrentlevelOfDefusalBombMap,
                                          &Save::GetRemainingPlaysOfDefusalBombMode,
                                          &Save::HasRewardToClaimForDefusalBombMode,
                                          &Save::UpdateStateForHasRewardToClaimOfDefusalBombMode,
                                          "DefusalBombMode"};
    return RECORDS;
}

}  // namespace Zorvan3D::inline UI
