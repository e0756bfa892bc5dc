#include "economy/tutorial/gameplay_tutorial.h"

#include "core/flow/tutorial_manager.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/level/gameplay_chest.h"
#include "engine/scene/scene.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "ui/animation/ui_animation.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GameplayTutorial);

namespace {

constexpr TutorialKind SWITCHING = TutorialKind::ChangeWeaponAndReloadAMMOInGameplay;
constexpr float SWITCH_HINT_DELAY = 0.5f;

}  // namespace

void Zorvan3D_GameplayTutorial::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmForAttackTutorial, _textEffectForOpenChestTutorial,
                  _tfmUIForChangeAndReloadWeaponTutorial, _eventTriggerOfSwitchWeaponForTutorial,
                  _layerMaskForStaticMap);
}

void Zorvan3D_GameplayTutorial::OnFirstFrame() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
    mGameplayChest = engine::Find<Zorvan3D_GameplayChest>();
    const auto tutorial = Zorvan3D_TutorialManager::Instance;
    if (tutorial->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen) &&
        !tutorial->HasCompletedTutorial(SWITCHING)) {
        StartRoutine(WaitToShowUIForChangeAndReloadWeaponTutorial());
    }
    SetShown(_tfmForAttackTutorial, false);
    Zorvan3D_EventTriggerExtensions::AddListener(_eventTriggerOfSwitchWeaponForTutorial, engine::PointerEventKind::Down,
                                                 this,
                                                 &Zorvan3D_GameplayTutorial::OnCompletedForTutorialOfChangingWeapon);
    tutorial->SetupToUserReceiveFirstWeapon(true);
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->MarkAsSceneOfTutorial();
    hub->OnControlListShowOrHideUIs.Add(this, &Zorvan3D_GameplayTutorial::ShowOrHideFingerButton);
}

void Zorvan3D_GameplayTutorial::OnFrame() {
    CheckToShowOrHideAttackingTutorial();
    CheckToShowOpenChestTextTutorial();
}

// It shows when an enemy first comes into the hero's sights, and goes for good with the first shot or the last enemy.
// An area without a hero has nobody to aim for: the hint shows at once.
void Zorvan3D_GameplayTutorial::CheckToShowOrHideAttackingTutorial() {
    if (!_tfmForAttackTutorial) return;  // an optional hint
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    const auto weapon = mHero ? mHero->GetUsingWeapon() : nullptr;
    mIsAttacked = mIsAttacked || (weapon && weapon->RemainingAMMO() < weapon->TotalAMMO());
    if (mIsAttacked || (enemies && !enemies->HasAliveEnemyInTheMatch())) {
        _tfmForAttackTutorial->SetActive(false);
        return;
    }
    const bool isInSights = weapon && enemies->GetTargetEnemy(weapon->AttackRange(), mHero->GetPositionToCastARay(),
                                                              weapon->WeaponKind(), _layerMaskForStaticMap);
    if (!mHero || isInSights) _tfmForAttackTutorial->SetActive(true);
}

void Zorvan3D_GameplayTutorial::CheckToShowOpenChestTextTutorial() {
    if (mGameplayChest && mGameplayChest->IsOpenedChest()) SetShown(_textEffectForOpenChestTutorial, false);
}

// Having been shown the hint counts as having learnt it. Due while the controls are away, the hint waits for their
// return; and once they have been away, it takes the place that its button had before they first went, since the
// button may be off the screen or on its way back.
engine::Routine Zorvan3D_GameplayTutorial::WaitToShowUIForChangeAndReloadWeaponTutorial() {
    co_await engine::Seconds(SWITCH_HINT_DELAY);
    Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(SWITCHING);
    // Only the scene that teaches switching adds this hint.
    if (!_tfmUIForChangeAndReloadWeaponTutorial || !_eventTriggerOfSwitchWeaponForTutorial) co_return;
    co_await engine::Until([this] { return !mAreControlsAway; });
    _tfmUIForChangeAndReloadWeaponTutorial->SetActive(true);
    _tfmUIForChangeAndReloadWeaponTutorial->SetPosition(
        mSwitchButtonPlace.value_or(_eventTriggerOfSwitchWeaponForTutorial->Object().Position()));
}

void Zorvan3D_GameplayTutorial::OnCompletedForTutorialOfChangingWeapon() {
    if (!_tfmUIForChangeAndReloadWeaponTutorial) return;  // an optional hint
    _tfmUIForChangeAndReloadWeaponTutorial->SetActive(false);
    Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(SWITCHING);
}

// A hint not shown yet has no place of its own to slide back to.
void Zorvan3D_GameplayTutorial::ShowOrHideFingerButton(bool isShow) {
    mAreControlsAway = !isShow;
    if (!isShow && !mSwitchButtonPlace && _eventTriggerOfSwitchWeaponForTutorial) {
        mSwitchButtonPlace = _eventTriggerOfSwitchWeaponForTutorial->Object().Position();
    }
    const auto hint = _tfmUIForChangeAndReloadWeaponTutorial;
    const auto slide = hint && hint->IsActive() ? hint->GetComponent<Zorvan3D_UIAnimation>() : nullptr;
    if (slide) isShow ? slide->ShowUI() : slide->HideUI();
}

}  // namespace Zorvan3D::inline UI
