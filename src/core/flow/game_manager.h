#pragma once

#include "core/config/economy/user_exp_configurations.h"
#include "core/config/weapons/weapon_info.h"
#include "core/game_consts.h"
#include "core/records/scene_info.h"
#include "core/records/screen_ui_kind.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/hook.h"
#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// What must outlive a change of scene but not the run: where the player is, what the hero carries from one area into
// the next, what the home screen has to show on return, and the trial weapon. It also makes the checks of a launch,
// which is why it starts in the home screen or a tutorial, and not in the boot scene.
class Zorvan3D_GameManager : public engine::SingleInstance<Zorvan3D_GameManager, engine::Lifetime::Run> {
public:
    static constexpr int REVIVES_PER_LEVEL = 3;

    // The trial weapon's free use is over, because a later area has begun.
    engine::Event<LoadoutButton> OnEndOfTimeUsingTrialWeapon;
    // Raised once a UTC day, by the first launch in which it has a listener, however late that listener comes.
    engine::Event<> OnFirstSeasionOfToDayAction;
    // The daily gift waits to be claimed, and the home screen's tutorial is over: its popup opens.
    static constinit inline engine::Hook<> OnDailyGiftDue;

    void Describe(engine::Fields& fields) override;

    // Where the player is.
    GameMode PlayingGameMode() const { return mPlayingGameMode; }
    void SetPlayingGameMode(GameMode mode) { mPlayingGameMode = mode; }
    const Zorvan3D_SceneInfo& PlayingNormalSceneInfo() const { return mPlayingNormalSceneInfo; }
    void SetPlayingNormalSceneInfo(const Zorvan3D_SceneInfo& position) { mPlayingNormalSceneInfo = position; }
    const Zorvan3D_SceneInfo& PlayingClassicSceneInfo() const { return mPlayingClassicSceneInfo; }
    void SetPlayingClassicSceneInfo(const Zorvan3D_SceneInfo& position) { mPlayingClassicSceneInfo = position; }
    const Zorvan3D_SceneInfo& PlayingDefusalBombSceneInfo() const { return mPlayingDefusalBombSceneInfo; }
    void SetPlayingDefusalBombSceneInfo(const Zorvan3D_SceneInfo& position) { mPlayingDefusalBombSceneInfo = position; }
    // All zero in a mode that has no position.
    Zorvan3D_SceneInfo GetCurrenSceneInfoBasedOnCurrentGameMode() const;
    bool IsFirstArea() const { return GetCurrenSceneInfoBasedOnCurrentGameMode().CurrentArea() == 0; }

    // What the hero carries.
    int CurrentIndexOfBackpack() const { return mCurrentIndexOfBackpack; }
    void SetCurrentIndexOfBackpack(int backpack) { mCurrentIndexOfBackpack = backpack; }
    LoadoutButton LoadoutOfUsingWeapon() const { return mLoadoutOfUsingWeapon; }
    void SetLoadoutOfUsingWeapon(LoadoutButton button) { mLoadoutOfUsingWeapon = button; }
    int RemainingHeroHP() const { return mRemainingHeroHP; }
    void SetRemainingHeroHP(int health) { mRemainingHeroHP = health; }
    int RemainingShield() const { return mRemainingShield; }
    void SetRemainingShield(int shield) { mRemainingShield = shield; }
    int RemainningOfTimesToRevive() const { return mRemainningOfTimesToRevive; }
    void SetRemainningOfTimesToRevive(int times) { mRemainningOfTimesToRevive = times; }

    // What the home screen shows on return.
    ScreenUIKind ScreenWillShowAfterCompletedGameplay() const { return mScreenWillShowAfterCompletedGameplay; }
    void SetScreenWillShowAfterCompletedGameplay(ScreenUIKind page) { mScreenWillShowAfterCompletedGameplay = page; }
    bool CanShowClaimMedalTokenEffect() const { return mCanShowClaimMedalTokenEffect; }
    void SetCanShowClaimMedalTokenEffect(bool canShow) { mCanShowClaimMedalTokenEffect = canShow; }
    bool CanShowClaimExpEffect() const { return mCanShowClaimExpEffect; }
    void SetCanShowClaimExpEffect(bool canShow) { mCanShowClaimExpEffect = canShow; }

    // The trial weapon.
    int RemainingOfTimesToShowTrialWeapon() const { return mRemainingOfTimesToShowTrialWeapon; }
    void SetRemainingOfTimesToShowTrialWeapon(int times) { mRemainingOfTimesToShowTrialWeapon = times; }
    bool CanShowBuyingTrialWeapon() const { return mCanShowBuyingTrialWeapon; }
    void SetCanShowBuyingTrialWeapon(bool canShow) { mCanShowBuyingTrialWeapon = canShow; }
    const Zorvan3D_WeaponInfo& TrialWeaponInfo() const { return mTrialWeaponInfo; }
    void SetTrialWeaponInfo(const Zorvan3D_WeaponInfo& weapon) { mTrialWeaponInfo = weapon; }
    bool IsUsingTrialWeapon() const { return mIsUsingTrialWeapon; }
    void SetIsUsingTrialWeapon(bool isUsing) { mIsUsingTrialWeapon = isUsing; }
    LoadoutButton UsingLoadoutForTrialWeapon() const { return mUsingLoadoutForTrialWeapon; }
    void SetUsingLoadoutForTrialWeapon(LoadoutButton button) { mUsingLoadoutForTrialWeapon = button; }
    int GetAmountRubyToBuyTrialWeapon() const;
    void CheckAndShowButtonBuyingTrialWeapon();
    void ClearDataOfTrialWeapon();

    // The user level, from the stored experience.
    int GetUserEXP() const;
    int GetUserLevel() const;
    bool HasMaxUserLevel() const;
    int GetEXPFromUserLevel(int userLevel) const;
    int GetUnlockLevel(UIName feature) const;
    bool HasUnlockedForUI(UIName feature) const { return GetUserLevel() >= GetUnlockLevel(feature); }

    // The internet time at launch, in the device's time zone; the smallest date-time when there was none.
    static engine::DateTime BeganTimeOfCurrentSeasion();
    static bool IsFirstSessionOfToday();
    // The gift turns over at local midnight.
    static bool HasPassedTimeToClaimDailyGift();
    // Two days without a claim start the cycle of gifts again.
    static void CheckToResetOrderToClaimDailyGift();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void CheckToShowDailyGiftPopup();
    void CheckAndUpdateFirstSessionTimeOfToday();
    void AnnounceNewDay();
    engine::Routine WaitToGetDataFromFRC_RemainingOfTimesToShowTrialWeapon();
    void CheckOverTimeForTrialWeapon();
    void ClearTrialWeaponIDExitedGameplay();

    engine::Ref<Zorvan3D_UserEXPConfigurations> _userEXPConfigurations;

    GameMode mPlayingGameMode = GameMode::NormalMap;
    Zorvan3D_SceneInfo mPlayingNormalSceneInfo;
    Zorvan3D_SceneInfo mPlayingClassicSceneInfo;
    Zorvan3D_SceneInfo mPlayingDefusalBombSceneInfo;

    int mCurrentIndexOfBackpack = 0;
    LoadoutButton mLoadoutOfUsingWeapon = LoadoutButton::Button_Weapon_0;
    int mRemainingHeroHP = 0;
    int mRemainingShield = 0;
    int mRemainningOfTimesToRevive = REVIVES_PER_LEVEL;

    ScreenUIKind mScreenWillShowAfterCompletedGameplay = ScreenUIKind::MainScreenUI;
    bool mCanShowClaimMedalTokenEffect = false;
    bool mCanShowClaimExpEffect = false;

    int mRemainingOfTimesToShowTrialWeapon = 0;
    bool mCanShowBuyingTrialWeapon = false;
    Zorvan3D_WeaponInfo mTrialWeaponInfo;
    bool mIsUsingTrialWeapon = false;
    LoadoutButton mUsingLoadoutForTrialWeapon = LoadoutButton::Button_Weapon_0;
    int mOriginalAmountRubyToBuyTrialWeapon = 700;

    // These two belong to the manager, not to the run: the manager that follows the connection-lost reload asks the
    // time and the day again, so that the stored day it finds keeps it from refilling the day's adverts a second time.
    engine::DateTime mBeganTimeOfCurrentSeasion;
    bool mIsFirstSessionOfToday = false;
    bool mIsNewDayUnannounced = false;
};

}  // namespace Zorvan3D::inline Manager
