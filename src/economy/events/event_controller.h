#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace Zorvan3D {
class EventMapInfo;
}

namespace Zorvan3D::inline Configuration {
class Zorvan3D_EventMapSO;
}

namespace Zorvan3D::inline Manager {
class Zorvan3D_SaveAndLoadDataManager;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_BaseEventUI;

// Runs one of the two events at a time, each for a day by the device's UTC clock from its stored start; then the
// other starts afresh. A switch happens once a call, so after days away the other event starts, however many. An event
// whose reward waits to be collected is not switched away until it is.
class Zorvan3D_EventController : public engine::Component {
public:
    static constexpr double EVENT_DURATIONS = 86'399.0;  // seconds: a day less one

    void Describe(engine::Fields& fields) override;

    // On every switch to the event page; pops the panels the first time only.
    void ShowAnimationAndEffectForFirstSwitchIntoEventUI();
    // Also after every claim, which may end an event held for its reward.
    void ControlEventUIs();

    const EventMapInfo* GetEventMapInfoOfClassicEvent() const;
    const EventMapInfo* GetEventMapInfoOfDefusalBombEvent() const;
    int GetMaxLevelOfClassicEvent() const;
    int GetMaxLevelOfDefuseBombEvent() const;
    static GameMode GetNextEvent(GameMode event);

private:
    void OnFirstFrame() override;

    void ResetEvent(GameMode event);
    bool HasRewardToClaim(GameMode event) const;
    const EventMapInfo* LevelRecordOf(const engine::Ref<Zorvan3D_EventMapSO>& maps, int selected, int level) const;
    int MaxLevelOf(const engine::Ref<Zorvan3D_EventMapSO>& maps, int selected) const;
    Zorvan3D_SaveAndLoadDataManager* Save() const;

    engine::Ref<Zorvan3D_EventMapSO> _classicEventMapSO;
    engine::Ref<Zorvan3D_EventMapSO> _defusalBombEventMapSO;
    std::vector<engine::Ref<Zorvan3D_BaseEventUI>> _listEventUIs;
    engine::Ref<engine::SceneObject> _tfmBackgroundOfEventUI;
    bool _isSkipedTimeScale = true;
    float _midScale = 1.1f;
    float _startScale = 0.7f;
    float _durationsForBeganScaleUI = 0.8f;
    float _durationsForEndScaleUI = 0.6f;

    bool mIsSwitchedIntoEventUI = false;
};

}  // namespace Zorvan3D::inline UI
