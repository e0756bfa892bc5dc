/*
 * Decides which event is on, moves to the other once its time has run out, and keeps the panels in
 * step with that choice. The lasting state (which event, its start, map, level, tries and waiting
 * reward) lives in the save manager and is read again on each call; besides its configured fields
 * the controller holds just the flag of the opening animation. ControlEventUIs settles the event
 * first and only then sets up its panel. The lookups at the end turn the saved map index and level
 * into a level record, and the panels reach them through their tables of records.
 */
#include "economy/events/event_controller.h"

#include <algorithm>

#include "core/config/economy/event_map_so.h"
#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/particles.h"
#include "economy/events/base_event_ui.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_EventController);

void Zorvan3D_EventController::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _classicEventMapSO, _defusalBombEventMapSO, _listEventUIs, _tfmBackgroundOfEventUI,
                  _isSkipedTimeScale, _midScale, _startScale, _durationsForBeganScaleUI, _durationsForEndScaleUI);
    // The scales and durations are left out because the class gives them defaults; the two event
    // maps are followed below without a null check.
    fields.Need(_classicEventMapSO, _defusalBombEventMapSO, _listEventUIs, _tfmBackgroundOfEventUI);
}

Zorvan3D_SaveAndLoadDataManager* Zorvan3D_EventController::Save() const {
    return Zorvan3D_SaveAndLoadDataManager::Instance.Get();
}

// The events run their days whether or not the player may see them yet.
void Zorvan3D_EventController::OnFirstFrame() {
    const bool isUnlocked = Zorvan3D_GameManager::Instance->HasUnlockedForUI(UIName::Event);
    SetShown(_tfmBackgroundOfEventUI, isUnlocked);
    Object().SetActive(isUnlocked);
    ControlEventUIs();
}

// Works from the stored start, so it may be called at any moment and as often as needed. An hour
// into an event, 86,399 - 3,600 leaves 82,799 seconds; after 86,400 seconds the result is -1 and
// the event is over. With no start stored yet, the present moment is stored and the full duration
// shown.
void Zorvan3D_EventController::ControlEventUIs() {
    Zorvan3D_SaveAndLoadDataManager* save = Save();
    GameMode kind = save->GetShowingEvent();
    double remaining = EVENT_DURATIONS;
    const engine::DateTime now = engine::CurrentDevice().UtcNow();
    const auto start = save->GetBeganTimeOfShowingEvent(kind);
    if (!save->HasBeganTimeOfShowingEvent(kind)) {
        save->UpdateBeganTimeOfShowingEvent(now, kind);
    } else if (start) {
        // A clock moved back before the start leaves the whole event, not more.
        remaining = std::min(EVENT_DURATIONS, EVENT_DURATIONS - (now - *start).TotalSeconds());
        // The reward asked about is the old event's, so this test must come before kind changes.
        // Exactly 0 seconds left still counts as running.
        if (remaining < 0. && !HasRewardToClaim(kind)) {
            // From here on kind is the new event, so the index, the start and the reset all go to
            // it. The old event's records stay as they are until its own next turn.
            kind = GetNextEvent(kind);
            save->UpdateIndexOfShowingEvent(kind);
            save->UpdateBeganTimeOfShowingEvent(now, kind);
            ResetEvent(kind);
            remaining = EVENT_DURATIONS;
        }
    }
    // An event whose day is over while a won level's reward waits stays, without its countdown, until the reward is
    // collected: the next event would reset it, and the reward would be lost.
    const bool isHeldForItsReward = remaining < 0.;
    // Panels of the other kind are switched off and skipped, so only a running one is set up from
    // the save.
    for (const auto& panel : _listEventUIs) {
        const bool isRunning = panel->GetEventKind() == kind;
        panel->Object().SetActive(isRunning);
        if (!isRunning) continue;
        panel->Setup();
        if (isHeldForItsReward) {
            panel->HideTextRemainingTime();
        } else {
            // This method is its own action: when the panel runs it, the event is chosen again
            // from the stored start.
            panel->ShowTextRemainingTime(remaining, {this, &Zorvan3D_EventController::ControlEventUIs});
        }
    }
}

// A mode that is neither of the two events has no reward to wait for.
bool Zorvan3D_EventController::HasRewardToClaim(GameMode event) const {
    const Zorvan3D_SaveAndLoadDataManager* save = Save();
    if (event == GameMode::ClassicMode) return save->HasRewardToClaimForClassicMode();
    return event == GameMode::DefusalBombMode && save->HasRewardToClaimForDefusalBombMode();
}

// Gives the event a fresh run: a newly drawn map, three tries, no reward waiting and level 0. It
// clears the reward flag without asking, so it is for the event about to start. Other modes change
// nothing.
void Zorvan3D_EventController::ResetEvent(GameMode event) {
    Zorvan3D_SaveAndLoadDataManager* save = Save();
    if (event == GameMode::ClassicMode) {
        save->UpdateSelectedIndexOfListCustomClassicMap(_classicEventMapSO->GetRandomCustomEventMapIndex());
        save->UpdateRemainingPlaysOfClassicMode(Zorvan3D_BaseEventUI::TRIES);
        save->UpdateStateForHasRewardToClaimOfClassicMode(false);
        save->UpdateCurrentlevelOfClassicMap(0);
    } else if (event == GameMode::DefusalBombMode) {
        save->UpdateSelectedIndexOfListCustomDefualBombMap(_defusalBombEventMapSO->GetRandomCustomEventMapIndex());
        save->UpdateRemainingPlaysOfDefusalBombMode(Zorvan3D_BaseEventUI::TRIES);
        save->UpdateStateForHasRewardToClaimOfDefusalBombMode(false);
        save->UpdateCurrentlevelOfDefusalBombMap(0);
    }
}

GameMode Zorvan3D_EventController::GetNextEvent(GameMode event) {
    return event == GameMode::ClassicMode ? GameMode::DefusalBombMode : GameMode::ClassicMode;
}

void Zorvan3D_EventController::ShowAnimationAndEffectForFirstSwitchIntoEventUI() {
    // The flag is set even if no panel is active at the time, and it is not saved, so the
    // animation can play again with a new controller.
    if (mIsSwitchedIntoEventUI) return;
    mIsSwitchedIntoEventUI = true;
    for (const auto& panel : _listEventUIs) {
        if (!panel->Object().IsActiveInHierarchy()) continue;
        const engine::Ref<engine::SceneObject> part = &panel->Object();
        // The scales are taken from one, not from the panel's present scale. By default it starts
        // at 0.7, grows to 1.1 in 0.8 seconds and settles at 1 in 0.6, 1.4 seconds in all.
        const engine::Vector3 rest{1.f};
        part->SetLocalScale(rest * _startScale);
        engine::Sequence(part)
            .Append(engine::TweenScale(part, rest * _midScale, _durationsForBeganScaleUI))
            .Append(engine::TweenScale(part, rest, _durationsForEndScaleUI))
            .RealTime(_isSkipedTimeScale);
        panel->PerformFirstShowingFX();
    }
}

// Gives null when the selected index has no map, so callers must check before reading the level.
const EventMapInfo* Zorvan3D_EventController::LevelRecordOf(const engine::Ref<Zorvan3D_EventMapSO>& maps, int selected,
                                                            int level) const {
    const Zorvan3D_CustomEventMap* map = maps->GetCustomEventMap(selected);
    return map ? map->GetEventMapInfo(level) : nullptr;
}

// A missing map counts as a ladder of 0 levels.
int Zorvan3D_EventController::MaxLevelOf(const engine::Ref<Zorvan3D_EventMapSO>& maps, int selected) const {
    const Zorvan3D_CustomEventMap* map = maps->GetCustomEventMap(selected);
    return map ? map->GetMaxLevel() : 0;
}

const EventMapInfo* Zorvan3D_EventController::GetEventMapInfoOfClassicEvent() const {
    const Zorvan3D_SaveAndLoadDataManager* save = Save();
    return LevelRecordOf(_classicEventMapSO, save->GetSelectedIndexOfCustomClassicMap(),
                         save->GetCurrentLevelOfClassicMode());
}

const EventMapInfo* Zorvan3D_EventController::GetEventMapInfoOfDefusalBombEvent() const {
    const Zorvan3D_SaveAndLoadDataManager* save = Save();
    return LevelRecordOf(_defusalBombEventMapSO, save->GetSelectedIndexOfCustomDefusalBombMap(),
                         save->GetCurrentLevelOfDefusalBombMode());
}

int Zorvan3D_EventController::GetMaxLevelOfClassicEvent() const {
    const Zorvan3D_SaveAndLoadDataManager* save = Save();
    return MaxLevelOf(_classicEventMapSO, save->GetSelectedIndexOfCustomClassicMap());
}

int Zorvan3D_EventController::GetMaxLevelOfDefuseBombEvent() const {
    const Zorvan3D_SaveAndLoadDataManager* save = Save();
    return MaxLevelOf(_defusalBombEventMapSO, save->GetSelectedIndexOfCustomDefusalBombMap());
}

}  // namespace Zorvan3D::inline UI
