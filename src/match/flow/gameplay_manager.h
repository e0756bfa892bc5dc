#pragma once

#include <memory>
#include <string>

#include "core/game_consts.h"
#include "engine/base/event.h"
#include "engine/scene/single_instance.h"

namespace engine {
class Sprite;
}

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
class Zorvan3D_GearBase;
class Zorvan3D_TepeportGateOfWin;
}  // namespace Zorvan3D::inline Entity

namespace Zorvan3D::inline Manager {

// One bonus that a gear adds in this level, as the gear screens name it.
struct GearBonus {
    engine::Ref<engine::Sprite> icon;
    std::string name;
};

// The hub of one area. The joystick, the HUD and the hero know nothing of each other, and talk through its events. It
// also starts the match, and holds what all of them read: the result, and whether play has begun.
class Zorvan3D_GameplayManager : public engine::SingleInstance<Zorvan3D_GameplayManager> {
public:
    using Icon = engine::Ref<engine::Sprite>;
    using Hero = engine::Ref<Zorvan3D_BaseHero>;

    // The hero listens to these.
    engine::Event<float> OnChangeHeroSpeed;
    engine::Event<engine::Vector2> OnUpdateHeroMovementDirection;
    engine::Event<LoadoutButton> OnSwitchUsingWeapon;
    engine::Event<LoadoutButton, bool> OnControlHoldLoadoutButton;
    engine::Event<LoadoutButton, const std::string&> OnInitTrialWeapon;

    // The HUD listens to these. The arguments are those of the method that raises each.
    engine::Event<LoadoutButton, float> OnShowCooldownSymbol;
    engine::Event<LoadoutButton, Icon, int> OnUpdateLoadoutButtonIcon;
    engine::Event<LoadoutButton> OnShowAnimationForLoadoutButtonWhenChangeUsingWeapon;
    engine::Event<LoadoutButton, int, int, bool, bool> OnUpdateRemainingAMMO;
    engine::Event<float> OnUpdateProgressReloadWeapon;
    engine::Event<> OnUpdateCurrencyOnGamePlay;
    engine::Event<const std::vector<GearBonus>&, Hero> OnShowGearBonusUI;
    engine::Event<bool> OnControlListShowOrHideUIs;
    engine::Event<LoadoutButton, bool> OnControlShowOrHideForLockedIcon;
    engine::Event<float, bool> OnUpdateDefusalBombRemainingTime;
    engine::Event<> OnUpdateTextCountdownAfterUnPauseGame;
    engine::Event<> OnPCBeHitCallback;
    engine::Event<bool> OnShowSkipButtonToOpenWinPopupImmediately;

    void Describe(engine::Fields& fields) override;

    // To the hero.
    void ChangeHeroSpeed(float ratioTractionForce) { OnChangeHeroSpeed.Raise(ratioTractionForce); }
    void UpdateHeroMovementDirection(engine::Vector2 direction) { OnUpdateHeroMovementDirection.Raise(direction); }
    void ChangeUsingWeapon(LoadoutButton button) { OnSwitchUsingWeapon.Raise(button); }
    void ControlHoldLoadoutButton(LoadoutButton button, bool isHold) {
        OnControlHoldLoadoutButton.Raise(button, isHold);
    }
    void SetupTrialWeapon(LoadoutButton button, const std::string& trialWeaponID) {
        OnInitTrialWeapon.Raise(button, trialWeaponID);
    }

    // To the HUD.
    void ShowUIForReloadingAMMOState(LoadoutButton button, float cooldownDurations) {
        OnShowCooldownSymbol.Raise(button, cooldownDurations);
    }
    void UpdateLoadoutButtonIcon(LoadoutButton button, Icon icon, int star) {
        OnUpdateLoadoutButtonIcon.Raise(button, icon, star);
    }
    void ShowAnimationForLoadoutButtonsWhenChangedForUsingWeapon(LoadoutButton button) {
        OnShowAnimationForLoadoutButtonWhenChangeUsingWeapon.Raise(button);
    }
    void UpdateUIForRemainingAMMO(LoadoutButton button, int remainingAMMO, int maxAMMO, bool isOnUseWeapon,
                                  bool isReloadCompleted) {
        OnUpdateRemainingAMMO.Raise(button, remainingAMMO, maxAMMO, isOnUseWeapon, isReloadCompleted);
    }
    void UpdateProgressReloadWeapon(float progress) { OnUpdateProgressReloadWeapon.Raise(progress); }
    void UpdateCurrencyOnGamePlay() { OnUpdateCurrencyOnGamePlay.Raise(); }
    // Sends an icon for each static attribute that the gears have. Without gears it sends nothing.
    void ShowGearBonusUI(const std::vector<std::shared_ptr<Zorvan3D_GearBase>>& listGearBases, Hero hero);
    void ControlListShowOrHideUIs(bool isShow) { OnControlListShowOrHideUIs.Raise(isShow); }
    void ControlShowOrHideForLockedIcon(LoadoutButton button, bool isLock) {
        OnControlShowOrHideForLockedIcon.Raise(button, isLock);
    }
    void UpdateDefusalBombRemainingTime(float remainingTime, bool isDefused) {
        OnUpdateDefusalBombRemainingTime.Raise(remainingTime, isDefused);
    }
    void UpdateTextCountdownAfterUnPauseGame() { OnUpdateTextCountdownAfterUnPauseGame.Raise(); }
    void PerformCallbackWhenPCBeHit() { OnPCBeHitCallback.Raise(); }

    // Pauses are not counted: resuming gives full speed, also after a slow motion.
    static void PauseGame();
    static void UnPauseGame();

    // Nothing fights until the boss, if there is one, has been shown, and the player has made a first move.
    bool IsReadyToPlay() const { return IsCompletedForWaitCutScene() && mHeroHasMoved; }
    bool HeroHasMoved() const { return mHeroHasMoved; }
    void SetHeroHasMoved(bool hasMoved) { mHeroHasMoved = hasMoved; }
    // Also false while an introduction holds the start of play.
    bool IsCompletedForWaitCutScene() const;
    void SetIsCompletedForWaitCutScene(bool isCompleted) { mIsCompletedForWaitCutScene = isCompleted; }
    // Holds the start of play for that many seconds of game time, as the boss's cut-scene does, so that what covers
    // the field lets nobody be hurt unseen. Holds overlap: the one that ends last decides.
    void HoldStartOfPlay(float seconds);

    bool IsHeroMissedForDamaging() const { return mIsHeroMissedForDamaging; }
    void SetIsHeroMissedForDamaging(bool isMissed) { mIsHeroMissedForDamaging = isMissed; }
    bool IsBombDefusedSuccessfully() const { return mIsBombDefusedSuccessfully; }
    void SetIsBombDefusedSuccessfully(bool isDefused) { mIsBombDefusedSuccessfully = isDefused; }
    bool IsTurnOnTrialModeForUsingSuperWeapon() const { return mIsTurnOnTrialModeForUsingSuperWeapon; }
    // The in-level tutorial marks its scene from its first frame: its presence is what makes a scene a tutorial, one
    // without adverts or the skip to the result. Nothing asks before the play begins.
    bool IsSceneOfTutorial() const { return mIsSceneOfTutorial; }
    void MarkAsSceneOfTutorial() { mIsSceneOfTutorial = true; }

    Zorvan3D::MatchResult MatchResult() const { return mMatchResult; }
    // A win opens the gate. A loss is final: a win after it is ignored.
    void UpdateMatchResult(Zorvan3D::MatchResult matchResult);
    // A win whose area the HUD's skip can leave, so that a hero who fell as it was won need not walk to the gate. A
    // tutorial offers no skip.
    bool IsWonWithoutTheHero() const { return mMatchResult == Zorvan3D::MatchResult::Win && !mIsSceneOfTutorial; }
    // Leaves a won area, as walking into its gate does.
    void CheckWinResult();
    // That of a win, after the advert which ends a level.
    void ShowResultPopup();

private:
    void OnBecomeInstance() override;
    void OnFirstFrame() override;

    static void FillLoadoutFromBackpack();
    static engine::Routine WaitFadeFfectForStartGameplay();
    static engine::Routine PlayBackgroundSound();
    static engine::Routine WaitToPlaySoundForStartLevelOrArea();

    engine::Ref<Zorvan3D_TepeportGateOfWin> _teleportOfWinComponent;  // looked up when unset

    Zorvan3D::MatchResult mMatchResult = Zorvan3D::MatchResult::Unavailable;
    bool mHeroHasMoved = false;
    bool mIsCompletedForWaitCutScene = false;
    float mStartOfPlayHeldUntil = 0.f;  // game time
    bool mIsHeroMissedForDamaging = false;
    bool mIsTurnOnTrialModeForUsingSuperWeapon = false;
    bool mIsBombDefusedSuccessfully = false;
    bool mIsSceneOfTutorial = false;
};

}  // namespace Zorvan3D::inline Manager
