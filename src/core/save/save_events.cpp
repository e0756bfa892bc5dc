/*
 * Saves which event is showing and when it began, and for the classic and bomb modes the current
 * level, the selected custom map, the remaining plays and a reward waiting to be claimed. The two
 * modes have matching pairs of methods that differ only in the EventKeys constant they use. Levels
 * and map choices are stored as plain integers, while plays and rewards go through the protected
 * storage, so a getter and its update method must stay on the same kind.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "core/utils/enumerations.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

using Zorvan3D_GameUtils::GetEnumIndex;

// The save keys of one event mode. All four are plain strings filled in by position, so a swapped
// pair in the constants below would compile and silently mix up two values.
struct EventKeys {
    const char* level;
    const char* selectedMap;
    const char* plays;
    const char* reward;
};

constexpr EventKeys CLASSIC{"current_classic_level", "i_custom_classic", "r_p_classic_m", "has_reward_classic_m"};
constexpr EventKeys BOMB{"current_defusalbomb_level", "i_custom_defusalbomb", "r_p_defusalbomb_m",
                         "has_reward_defusalbomb_m"};
constexpr auto SHOWING_EVENT_KEY = "i_showing_event";

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForShowingEvent(GameMode event) {
    return engine::Format("stime_showing_event_{}", GetEnumIndex(event));
}

GameMode Zorvan3D_SaveAndLoadDataManager::GetShowingEvent() const {
    const int index = Stored::Int(SHOWING_EVENT_KEY, GetEnumIndex(GameMode::ClassicMode));
    // Two fallbacks lead to the classic mode: a missing entry takes its index above, and a stored
    // index that matches no GameMode is replaced here.
    return Zorvan3D_GameUtils::TryToConvertIndexIntoEnum<GameMode>(index).value_or(GameMode::ClassicMode);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateIndexOfShowingEvent(GameMode event) {
    Stored::SetInt(SHOWING_EVENT_KEY, GetEnumIndex(event));
}

std::optional<engine::DateTime> Zorvan3D_SaveAndLoadDataManager::GetBeganTimeOfShowingEvent(GameMode event) const {
    return Stored::FindTime(GetKeyForShowingEvent(event));
}

bool Zorvan3D_SaveAndLoadDataManager::HasBeganTimeOfShowingEvent(GameMode event) const {
    // This only asks whether some text is stored and does not read it as a time;
    // GetBeganTimeOfShowingEvent does that.
    return !Stored::Text(GetKeyForShowingEvent(event)).empty();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBeganTimeOfShowingEvent(engine::DateTime utc, GameMode event) {
    Stored::SetTime(GetKeyForShowingEvent(event), utc);
}

int Zorvan3D_SaveAndLoadDataManager::GetCurrentLevelOfClassicMode() const {
    return Stored::Int(CLASSIC.level);
}

int Zorvan3D_SaveAndLoadDataManager::GetCurrentLevelOfDefusalBombMode() const {
    return Stored::Int(BOMB.level);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateCurrentlevelOfClassicMap(int level) {
    Stored::SetInt(CLASSIC.level, level);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateCurrentlevelOfDefusalBombMap(int level) {
    Stored::SetInt(BOMB.level, level);
}

int Zorvan3D_SaveAndLoadDataManager::GetSelectedIndexOfCustomClassicMap() const {
    return Stored::Int(CLASSIC.selectedMap);
}

int Zorvan3D_SaveAndLoadDataManager::GetSelectedIndexOfCustomDefusalBombMap() const {
    return Stored::Int(BOMB.selectedMap);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateSelectedIndexOfListCustomClassicMap(int index) {
    Stored::SetInt(CLASSIC.selectedMap, index);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateSelectedIndexOfListCustomDefualBombMap(int index) {
    Stored::SetInt(BOMB.selectedMap, index);
}

int Zorvan3D_SaveAndLoadDataManager::GetRemainingPlaysOfClassicMode() const {
    // A missing entry means the mode has its default number of plays. A stored 0 stays 0, so
    // used-up plays are not refilled by reading.
    return Stored::FindProtected(CLASSIC.plays).value_or(DEFAULT_EVENT_PLAYS);
}

int Zorvan3D_SaveAndLoadDataManager::GetRemainingPlaysOfDefusalBombMode() const {
    return Stored::FindProtected(BOMB.plays).value_or(DEFAULT_EVENT_PLAYS);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateRemainingPlaysOfClassicMode(int plays) {
    Stored::SetProtected(CLASSIC.plays, plays);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateRemainingPlaysOfDefusalBombMode(int plays) {
    Stored::SetProtected(BOMB.plays, plays);
}

bool Zorvan3D_SaveAndLoadDataManager::HasRewardToClaimForClassicMode() const {
    // Exactly 1 means a reward is waiting; another stored number counts as none.
    return Stored::Protected(CLASSIC.reward) == 1;
}

bool Zorvan3D_SaveAndLoadDataManager::HasRewardToClaimForDefusalBombMode() const {
    return Stored::Protected(BOMB.reward) == 1;
}

void Zorvan3D_SaveAndLoadDataManager::UpdateStateForHasRewardToClaimOfClassicMode(bool hasReward) {
    // A claimed reward is written as 0 and the key stays in the save, so its presence says nothing
    // about a reward.
    Stored::SetProtected(CLASSIC.reward, hasReward ? 1 : 0);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateStateForHasRewardToClaimOfDefusalBombMode(bool hasReward) {
    Stored::SetProtected(BOMB.reward, hasReward ? 1 : 0);
}

}  // namespace Zorvan3D::inline Manager
