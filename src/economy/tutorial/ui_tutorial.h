#pragma once

#include <vector>

#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Leads a new player through the home screen with a finger over a blocker: the tutorial chest, its rewards, the
// inventory, equipping the first weapon, and PLAY. A tap on the finger does what the button under it would. While
// its object is active, other parts of the home screen hold back; it puts itself away once the tutorial is done.
class Zorvan3D_UITutorial : public engine::Component {
public:
    ENGINE_NESTED_ENUM(MissionTutorial, ClickOnChest, ClickOnInventory, ClickOnWeaponDetailUI, ClickOnEquipButton,
                       ClickOnMainScreen, ClickOnPlayButton, ClickOnButtonOpenChest, ClickOnButtonOpenChestToShowReward,
                       ClickOnButtonToShowReward, ClickOnButtonToCloseRewardPopup);

    struct MissionTutorialFingerPosition {
        void Describe(engine::Fields& fields);

        MissionTutorial _missionTutorial = MissionTutorial::ClickOnChest;
        engine::Ref<engine::SceneObject> _tfmPositionToShowFingerUI;
    };

    // The taps that the step with the reveal takes before it moves on.
    static constexpr int REVEAL_TAPS = 2;

    void Describe(engine::Fields& fields) override;

    void OnClickOnFingerUI();
    void ShowFingerUI(MissionTutorial nextMissionTutorial);
    void TurnOnOrTurnOffTutorialUI(bool isTurnOn);
    void CompletedFor_OpenChestAndEquipWeaponInHomeScreenTutorial();
    engine::Ref<engine::SceneObject> GetTransformMissionTutorial(MissionTutorial missionTutorial) const;
    MissionTutorial CurrentMissionTutorial() const { return mCurrentMissionTutorial; }

private:
    void OnFirstFrame() override;

    engine::Routine WaitToCompleteForUnlockingNewChapter();
    engine::Routine WaitToTransitionScreenToShowTutorialOnWeaponDetailUI(engine::Ref<engine::SceneObject> card);
    engine::Routine WaitToTransitionInventoryScreenToHomeScreen();
    engine::Routine PlaceFingerAgainOnceStill(MissionTutorial step, engine::Ref<engine::SceneObject> target);
    void PlaceFingerOn(const engine::SceneObject& target);
    void CoverWithFinger(const engine::SceneObject& target, bool isTargetOverlay);
    void PerformStep();
    void OpenInventoryCard();
    void BringInventoryCardClearOfTabs(float reachBelow) const;
    void UseWeapon();
    engine::Ref<engine::SceneObject> FirstWeaponCard() const;

    engine::Ref<engine::SceneObject> _tfmBlockRaycast;
    engine::Ref<engine::SceneObject> _tfmFingerUI;
    engine::Ref<engine::Button> _buttonFinger;
    float _durationsToWaitForUnlockingNewChapter = 2.f;
    std::vector<MissionTutorialFingerPosition> _listPositionsOfMissionTutorial;

    MissionTutorial mCurrentMissionTutorial = MissionTutorial::ClickOnChest;
    int mAmountTimeToPressShowReward = 0;
    bool mIsOverlayCanvas = true;
    engine::Vector2 mFingerSize{0.f};  // as authored: the least that takes a tap
};

// Marks a finger of the tutorials for its look.
class Zorvan3D_FingerButtonAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _isRelease); }

private:
    bool _isRelease = false;
};

}  // namespace Zorvan3D::inline UI
