#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D {
class EventMapInfo;
class Zorvan3D_SceneInfo;
}  // namespace Zorvan3D

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}

namespace Zorvan3D::inline Manager {
class Zorvan3D_GameManager;
class Zorvan3D_SaveAndLoadDataManager;
}  // namespace Zorvan3D::inline Manager

namespace Zorvan3D::inline UI {

class Zorvan3D_EventController;
class Zorvan3D_TextCountRemainingTime;

// The panel of one event: its ladder of levels, the tries left, what the current level pays and how long the event
// has to run. A lost level costs a try; a won one leaves its rewards to collect, once or twice over for an advert,
// and the ladder moves up. The two events differ only in where they keep all that.
class Zorvan3D_BaseEventUI : public engine::Component {
public:
    static constexpr int TRIES = 3;

    void Describe(engine::Fields& fields) override;

    GameMode GetEventKind() const { return _eventKind; }
    virtual void Setup() {}
    void ShowTextRemainingTime(double seconds, engine::Callback<> action);
    void HideTextRemainingTime();
    void PerformFirstShowingFX();

    engine::Ref<Zorvan3D_EventController> EventController();

protected:
    // Where one event keeps its state, and how its level is played.
    struct EventRecords {
        const EventMapInfo* (Zorvan3D_EventController::*levelRecord)() const;
        int (Zorvan3D_EventController::*maxLevel)() const;
        void (Zorvan3D_GameManager::*setSceneInfo)(const Zorvan3D_SceneInfo&);
        const Zorvan3D_SceneInfo& (Zorvan3D_GameManager::*sceneInfo)() const;
        int (Zorvan3D_SaveAndLoadDataManager::*currentLevel)() const;
        void (Zorvan3D_SaveAndLoadDataManager::*setCurrentLevel)(int);
        int (Zorvan3D_SaveAndLoadDataManager::*remainingPlays)() const;
        bool (Zorvan3D_SaveAndLoadDataManager::*hasReward)() const;
        void (Zorvan3D_SaveAndLoadDataManager::*setHasReward)(bool);
        const char* logName;
    };

    void OnCreate() override;

    virtual void OnStartEvent();
    virtual void OnCollectReward() { ClaimReward(0); }
    virtual void OnWatchAdsToClaimMoreReward();
    virtual bool HasWeaponInBackpack();
    virtual void StartBattle() {}
    virtual void ClaimReward(int /*xBonus*/) {}
    virtual void UpdateNewPositionForTextRemainingTime(engine::Vector3 position);
    virtual void UpdateUiIfHasRewardToClaim(bool hasReward);
    virtual void UpdateUIAreShowedIfCompletedEvent(bool isCompleted);
    virtual void UpdateLayerOfButtonStart(int level);

    void SetupEvent(const EventRecords& records);
    void StartBattleOf(const EventRecords& records);
    void ClaimRewardOf(const EventRecords& records, int xBonus);

    GameMode _eventKind = GameMode::ClassicMode;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencySO;
    engine::Ref<engine::Button> _btnStart;
    engine::Ref<engine::Button> _btnCollectReward;
    engine::Ref<engine::Button> _btnWatchAdsToClaimMoreReward;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textRemainingTime;
    engine::Ref<engine::SceneObject> _tfmPosOnJustNotCompletedUI;
    engine::Ref<engine::SceneObject> _tfmPosOnCompletedUI;
    std::vector<engine::Ref<engine::SceneObject>> _listGameobjectsWillBeShowedIfEventJustNotCompleted;
    std::vector<engine::Ref<engine::SceneObject>> _listGameobjectsWillBeShowedIfEventHasCompleted;
    std::vector<engine::Ref<engine::SceneObject>> _listGameobjectsWillBeShowedIfHasRewardToClaim;
    std::vector<engine::Ref<engine::SceneObject>> _listGameobjectsWillBeShowedIfHasNotRewardToClaim;
    std::vector<engine::Ref<engine::Text>> _listRewardTexts;
    engine::Ref<Zorvan3D_EventController> _eventController;
    engine::Ref<engine::ParticleSystem> _psFirstShowingFX;

    // The ladder and the tries.
    std::vector<engine::Ref<engine::Image>> _listLevelSymbols;
    std::vector<engine::Ref<engine::Image>> _listResultIcons;
    engine::Ref<engine::Sprite> _spriteOfPassedLevel;
    engine::Ref<engine::Sprite> _spriteOfUnpassedLevel;
    engine::Ref<engine::Sprite> _spriteOfPlayingLevel;
    engine::Ref<engine::Sprite> _spriteCannotPlayIcon;
    engine::Ref<engine::Sprite> _spriteCanPlayIcon;

private:
    void ShowLadder(const EventRecords& records, const EventMapInfo* level, int currentLevel);
    engine::Vector3 ButtonPoint(const engine::Ref<engine::Button>& button) const;
};

}  // namespace Zorvan3D::inline UI
