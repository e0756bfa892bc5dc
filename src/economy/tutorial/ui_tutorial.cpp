#include "economy/tutorial/ui_tutorial.h"

#include <algorithm>

#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "economy/chests/chest_detail_ui.h"
#include "economy/chests/chest_detail_waiting_for_open.h"
#include "economy/chests/chest_ui.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/navigation_controlling_screen_uis.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PAGE_WAIT_WITHOUT_PAGER = 0.1f;
constexpr float POP_IN_SECONDS = 0.3f;  // longer than any popup takes to open

using Step = Zorvan3D_UITutorial::MissionTutorial;

engine::Ref<Zorvan3D_MainScreenUI> Home() {
    return engine::Find<Zorvan3D_MainScreenUI>();
}

bool IsOverlay(const engine::Ref<engine::Canvas>& canvas) {
    return canvas->Mode() == engine::CanvasMode::Overlay;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_UITutorial);
ENGINE_REGISTER(Zorvan3D_FingerButtonAnimation);

void Zorvan3D_UITutorial::MissionTutorialFingerPosition::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _missionTutorial, _tfmPositionToShowFingerUI);
}

void Zorvan3D_UITutorial::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmBlockRaycast, _tfmFingerUI, _buttonFinger, _durationsToWaitForUnlockingNewChapter,
                  _listPositionsOfMissionTutorial);
    fields.Need(_tfmBlockRaycast, _tfmFingerUI, _buttonFinger, _listPositionsOfMissionTutorial);
}

void Zorvan3D_UITutorial::OnFirstFrame() {
    if (const auto canvas = Object().GetComponentInParent<engine::Canvas>()) mIsOverlayCanvas = IsOverlay(canvas);
    mFingerSize = engine::RectTransform::Of(*_tfmFingerUI).Size();
    OnClick(_buttonFinger, this, &Zorvan3D_UITutorial::OnClickOnFingerUI);
    StartRoutine(WaitToCompleteForUnlockingNewChapter());
}

engine::Routine Zorvan3D_UITutorial::WaitToCompleteForUnlockingNewChapter() {
    const auto tutorials = Zorvan3D_TutorialManager::Instance;
    if (tutorials->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen)) {
        mCurrentMissionTutorial = Step::ClickOnChest;
        Object().SetActive(false);
        co_return;
    }
    if (!Zorvan3D_SaveAndLoadDataManager::Instance->HasUnlockedForNewChapter())
        co_await engine::Seconds(_durationsToWaitForUnlockingNewChapter);
    TurnOnOrTurnOffTutorialUI(true);
    ShowFingerUI(Step::ClickOnChest);
}

void Zorvan3D_UITutorial::TurnOnOrTurnOffTutorialUI(bool isTurnOn) {
    SetShown(_tfmBlockRaycast, isTurnOn);
    SetShown(_tfmFingerUI, isTurnOn);
}

engine::Ref<engine::SceneObject> Zorvan3D_UITutorial::GetTransformMissionTutorial(
    MissionTutorial missionTutorial) const {
    for (const auto& entry : _listPositionsOfMissionTutorial) {
        if (entry._missionTutorial == missionTutorial) return entry._tfmPositionToShowFingerUI;
    }
    return nullptr;
}

void Zorvan3D_UITutorial::ShowFingerUI(MissionTutorial nextMissionTutorial) {
    mCurrentMissionTutorial = nextMissionTutorial;
    if (nextMissionTutorial == Step::ClickOnWeaponDetailUI) {
        const auto card = FirstWeaponCard();
        if (card) {
            StartRoutine(WaitToTransitionScreenToShowTutorialOnWeaponDetailUI(card));
            return;
        }
        // The chest gives a weapon, so only a save that no player reaches has none to lead to: rather than point at
        // the tab again, the tutorial goes on to the main page and PLAY.
        engine::LogWarning("The home tutorial finds no weapon card in the inventory, and goes on to the main page");
        return ShowFingerUI(Step::ClickOnMainScreen);
    }
    for (const auto& entry : _listPositionsOfMissionTutorial) {
        if (entry._missionTutorial != nextMissionTutorial || !entry._tfmPositionToShowFingerUI) continue;
        PlaceFingerOn(*entry._tfmPositionToShowFingerUI);
        StartRoutine(PlaceFingerAgainOnceStill(nextMissionTutorial, entry._tfmPositionToShowFingerUI));
        return;
    }
}

// A target in a popup that has only just opened is still popping in, and comes to rest a moment later.
engine::Routine Zorvan3D_UITutorial::PlaceFingerAgainOnceStill(MissionTutorial step,
                                                               engine::Ref<engine::SceneObject> target) {
    co_await engine::RealSeconds(POP_IN_SECONDS);
    if (mCurrentMissionTutorial == step && target && target->IsActiveInHierarchy()) PlaceFingerOn(*target);
}

// The tutorial draws over everything, on an overlay: a target on another overlay is where it stands, and one seen
// through a camera is brought to the screen. A tutorial drawn through a camera itself takes its targets as they stand,
// since an overlay target's screen point has no depth to place the finger at in the world.
void Zorvan3D_UITutorial::PlaceFingerOn(const engine::SceneObject& target) {
    const auto canvas = target.GetComponentInParent<engine::Canvas>();
    if (!canvas || !engine::Camera::Main()) return TurnOnOrTurnOffTutorialUI(false);
    TurnOnOrTurnOffTutorialUI(true);
    const bool isTargetOverlay = IsOverlay(canvas);
    if (!isTargetOverlay && mIsOverlayCanvas) {
        _tfmFingerUI->SetPosition({engine::Canvas::ScreenPointOf(target, target.Position()), 0.f});
    } else {
        _tfmFingerUI->SetPosition(target.Position());
    }
    CoverWithFinger(target, isTargetOverlay);
}

// Only the finger passes the blocker, so it takes a tap wherever the face of what it points at is drawn, as that
// button would: a thumb lands on a wide button towards its end, not on the ring. A small target keeps the finger's
// own size. On an overlay a world point is a pixel; a target seen through a camera is measured where it shows.
void Zorvan3D_UITutorial::CoverWithFinger(const engine::SceneObject& target, bool isTargetOverlay) {
    auto& finger = engine::RectTransform::Of(*_tfmFingerUI);
    const auto rectangle = target.GetComponent<engine::RectTransform>();
    if (!mIsOverlayCanvas || !rectangle) return finger.SetSize(mFingerSize);
    auto corners = rectangle->WorldCorners();
    if (!isTargetOverlay) {
        for (auto& corner : corners) corner = {engine::Canvas::ScreenPointOf(target, corner), 0.f};
    }
    const auto scale = _tfmFingerUI->WorldScale();
    const engine::Vector2 drawn{engine::Distance(corners[1], corners[2]) / scale.x,
                                engine::Distance(corners[0], corners[1]) / scale.y};
    finger.SetSize({std::max(mFingerSize.x, drawn.x), std::max(mFingerSize.y, drawn.y)});
}

engine::Routine Zorvan3D_UITutorial::WaitToTransitionScreenToShowTutorialOnWeaponDetailUI(
    engine::Ref<engine::SceneObject> card) {
    if (const auto pager = engine::Find<Zorvan3D_NavigationControllingScreenUIs>()) {
        co_await engine::Until([pager] { return !pager || pager->HasSwitchToScreenUI(ScreenUIKind::InventoryUI); });
    } else {
        co_await engine::Seconds(PAGE_WAIT_WITHOUT_PAGER);
    }
    if (!card) co_return;
    BringInventoryCardClearOfTabs(0.f);
    PlaceFingerOn(*card);
    StartRoutine(PlaceFingerAgainOnceStill(Step::ClickOnWeaponDetailUI, card));
}

engine::Routine Zorvan3D_UITutorial::WaitToTransitionInventoryScreenToHomeScreen() {
    if (const auto pager = engine::Find<Zorvan3D_NavigationControllingScreenUIs>()) {
        co_await engine::Until([pager] { return !pager || pager->HasSwitchToScreenUI(ScreenUIKind::MainScreenUI); });
    } else {
        co_await engine::Seconds(PAGE_WAIT_WITHOUT_PAGER);
    }
    ShowFingerUI(Step::ClickOnPlayButton);
}

void Zorvan3D_UITutorial::OnClickOnFingerUI() {
    PerformStep();
}

void Zorvan3D_UITutorial::PerformStep() {
    switch (mCurrentMissionTutorial) {
        case Step::ClickOnChest: {
            const auto target = GetTransformMissionTutorial(Step::ClickOnChest);
            const auto slot = target ? target->GetComponent<Zorvan3D_ChestDetailUI>() : nullptr;
            if (slot) slot->SelectChestForTutorial();
            return ShowFingerUI(Step::ClickOnButtonOpenChest);
        }
        case Step::ClickOnButtonOpenChest:
            if (const auto popup = engine::Find<Zorvan3D_ChestDetailWaitingForOpen>()) popup->OpenChestFromTutorial();
            return ShowFingerUI(Step::ClickOnButtonOpenChestToShowReward);
        case Step::ClickOnButtonOpenChestToShowReward:
            if (const auto popup = engine::Find<Zorvan3D_ChestDetailWaitingForOpen>())
                popup->OpenChestToShowRewardFromTutorial();
            return ShowFingerUI(Step::ClickOnButtonToShowReward);
        case Step::ClickOnButtonToShowReward: {
            // A tap that the reveal was not ready for shows nothing, so it does not count: else a quick thumb
            // would be led to the close before the chest has shown what it gave.
            const auto reveal = engine::Find<Zorvan3D_ShowingRewardsFromChest>();
            if (reveal && !reveal->DoAnimationForShowingReward()) return;
            ++mAmountTimeToPressShowReward;
            if (mAmountTimeToPressShowReward >= REVEAL_TAPS) ShowFingerUI(Step::ClickOnButtonToCloseRewardPopup);
            return;
        }
        case Step::ClickOnButtonToCloseRewardPopup:
            if (const auto reveal = engine::Find<Zorvan3D_ShowingRewardsFromChest>()) reveal->OnClose();
            if (const auto row = engine::Find<Zorvan3D_ChestUI>()) row->RemoveTutorialChest();
            return ShowFingerUI(Step::ClickOnInventory);
        case Step::ClickOnInventory:
            if (const auto home = Home()) home->SwitchScreenUIsOfHomeScreen(ScreenUIKind::InventoryUI);
            return ShowFingerUI(Step::ClickOnWeaponDetailUI);
        case Step::ClickOnWeaponDetailUI:
            OpenInventoryCard();
            return ShowFingerUI(Step::ClickOnEquipButton);
        case Step::ClickOnEquipButton:
            UseWeapon();
            return ShowFingerUI(Step::ClickOnMainScreen);
        case Step::ClickOnMainScreen:
            if (const auto home = Home()) home->SwitchScreenUIsOfHomeScreen(ScreenUIKind::MainScreenUI);
            StartRoutine(WaitToTransitionInventoryScreenToHomeScreen());
            return;
        case Step::ClickOnPlayButton:
            if (const auto home = Home()) home->PlayGame();
            return CompletedFor_OpenChestAndEquipWeaponInHomeScreenTutorial();
    }
}

void Zorvan3D_UITutorial::CompletedFor_OpenChestAndEquipWeaponInHomeScreenTutorial() {
    Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
}

}  // namespace Zorvan3D::inline UI
