#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class LayoutGroup;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D {
class Zorvan3D_FollowTargetGameobject;
}
namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponFrameConfigurations;
}
namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
class Zorvan3D_TrialWeaponCollectible;
}  // namespace Zorvan3D::inline Entity
namespace Zorvan3D::inline Manager {
struct GearBonus;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_CooldownSymbolUI;
class Zorvan3D_TextCountRemainingTime;
class Zorvan3D_TextEffect;
class Zorvan3D_UIAnimation;

// The display over a match. It shows what the hub's events tell it, and its buttons call back into the hub; all that
// it remembers is the two balances last shown. It belongs on an overlay canvas, where world positions are pixels.
class Zorvan3D_GameplayUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;
    // It must be listening before the hub and the hero have their first frames.
    int Priority() const override { return -200; }

private:
    using Image = engine::Ref<engine::Image>;
    using Text = engine::Ref<engine::Text>;
    using Part = engine::Ref<engine::SceneObject>;
    using Icon = engine::Ref<engine::Sprite>;
    using Hero = engine::Ref<Zorvan3D_BaseHero>;

    // The button of one slot of the loadout.
    struct SwitchingWeaponButton {
        void Describe(engine::Fields& fields);
        bool IsComplete() const;

        LoadoutButton _loadoutForSwitchUsingWeapon = LoadoutButton::Button_Weapon_0;
        engine::Ref<engine::Button> _buttonWeapon;
        engine::Ref<engine::RectTransform> _rtfmThisWeaponButton;
        engine::Vector2 _originalAnchoPosition;
        engine::Vector2 _anchoPositionWhenUsing;
        Image _imgWeaponIcon;
        Image _imgWeaponFrame;
        Image _imgSelectedButton;
        engine::Ref<Zorvan3D_CooldownSymbolUI> _cooldownSymbolUI;
        Image _imgRemainingAMMOs;  // the small bar, which shows while another weapon is in use
        Part _tfmFrameRemainingBullet;
        Text _textRemainingAMMOs;
        Part _tfmLockedIcon;
        Image _imgBorderOfLockedIcon;
        Part _animLockWeaponSlot;
        Part _animUnlockWeaponSlot;
        // No fill of the button's own for a hold: a hold reloads, and its progress shows on the reload bar. A field
        // that nothing drives would only mislead whoever binds it.
    };

    void OnFirstFrame() override;
    void RegisterListeners();
    void UpdateForAreaInfoUI();
    void UpdateCurrencyOnGamePlay();
    void UpdateCurrencyTextEffectOnGamePlay();
    void UpdateDefualBombRemainingTimeText(float seconds, bool isDefused);
    void ControlListShowOrHideUIs(bool isShow);
    void ShowingRedScreenWhenPCBeHit();
    void HideRedScreen();
    void ControlForShowingSkipButtonToOpenWinPopupImmediately(bool isShowing);
    void OnSkipToShowWinPopupImediately();
    engine::Routine GatherLootAndSkip();
    std::string_view SkipLabel() const;
    void OnAfterFrame() override;
    void KeepSkipOffTrialStand();

    // Pausing.
    void OnPause();
    void UpdateTextCountdownAfterUnPauseGame();
    void OnFrame() override;
    static bool IsAskingToQuit();
    engine::Routine WaitCountdownAfterUnPauseGame();
    void PerformAnimationForTextCountdownAfterUnPauseGame(int value);

    // The loadout.
    void RegisterLoadoutListeners();
    const SwitchingWeaponButton* ButtonOf(LoadoutButton slot) const;
    void UpdateLoadoutButtonIcon(LoadoutButton slot, Icon icon, int star);
    void ShowAnimationForWeaponButtonWhenUsingWeaponHasChanged(LoadoutButton slot);
    void ShowSymbolForReloadAMMO(LoadoutButton slot, float seconds);
    void ControlShowOrHideForLockedIcon(LoadoutButton slot, bool isLock);
    void UpdateRemainingAMMOs(LoadoutButton slot, int remaining, int maximum, bool isOnUseWeapon,
                              bool isReloadCompleted);
    void UpdateProgressReloadWeapon(float progress);
    engine::Color ColorOfAMMO(float fill) const;

    // The offer to buy a weapon whose trial is over.
    bool DescribeTrialWeapon();
    void ShowButtonToBuyTrialWeapon(LoadoutButton slot);
    void OnShowBuyingTrialWeapon();

    // The gears' bonuses, which are shown in a row and then fly into the hero.
    void ShowGearBonusUI(const std::vector<GearBonus>& bonuses, Hero hero);
    engine::Routine IntroduceGearBonuses(std::vector<GearBonus> bonuses, Hero hero);
    void RevealGearIcons(const std::vector<GearBonus>& bonuses);
    engine::Routine PopGearIcon(Image icon, float wait);
    void FadeGearPanel();
    void FlyGearIcon(Image icon, Hero hero, int placesFromMiddle);

    engine::Ref<engine::Button> _buttonPause;
    engine::Ref<engine::Button> _buttonSkipToShowWinPopupImmediately;
    Text _textSkip;  // says where the skip leads, since it also gathers the loot
    Text _textCountdownAfterUnPauseGame;
    std::vector<engine::Ref<Zorvan3D_UIAnimation>> _listShowOrHideAnimationNeedToControl;
    engine::Ref<engine::Animator> _animRedScreenWhenPCBeHit;

    Part _tfmTopUI;  // makes way for a boss's bar
    Text _moneyText;
    Text _gemText;
    engine::Ref<Zorvan3D_TextEffect> _moneyTextEffect;
    engine::Ref<Zorvan3D_TextEffect> _gemTextEffect;
    Text _areaText;
    std::vector<Image> _floorFrameImage;
    engine::Color _colorFinishFloor;
    engine::Color _colorInProcessFloor;
    engine::Color _colorNextFloor;  // no colour for a lost floor: a lost area shows the result popup over all this
    Part _tfmContainerDefusalBombUI;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textDefusalBombRemaingingTime;

    std::vector<SwitchingWeaponButton> _listWeapons;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfiguration;
    Icon _spriteEmptyWeaponFrame;
    engine::Color _colorInprocessingCooldownStateForWeaponButton;
    engine::Color _colorEndedCooldownStateForWeaponButton;
    Image _remainingBullets;
    Image _reloadBulletsBulletsFillEffect;
    engine::Color _colorBulletMaximumState;
    engine::Color _colorBulletMediumState;
    engine::Color _colorBulletLowState;
    float _valueBlendMaximumToMedium = 0.5f;  // shares of a full magazine
    float _valueBlendMediumToLow = 0.25f;

    engine::Ref<engine::Button> _buttonShowTrialWeaponToBuy;
    Image _trialWeaponIcon;
    Text _textAmountRubyToBuy;
    engine::Ref<engine::ParticleSystem> _effectToShowButtonBuyTrialWeapon;

    Part _tfmGearBonusUI;
    engine::Ref<engine::LayoutGroup> _horizontalLayoutGroupComponent;  // a row, or a grid of rows for many gears
    std::vector<Image> _listGearBonusIcons;
    std::vector<Image> _listFadeImages;
    std::vector<Text> _listFadeTexts;
    engine::Ref<Zorvan3D_FollowTargetGameobject> _templateEffectForGearStaticBonus;
    float _durationsToScaleGearBonusUI = 0.8f;
    float _durationsToShowGearStaticIcons = 1.f;
    float _durationsToShowGearBonusUI = 2.5f;
    float _durationsToGearStaticIconsMoveToHeroPos = 0.8f;

    int mCurrentMoney = 0;
    int mCurrentGem = 0;
    engine::RoutineHandle mResumeCountdown;
    // The quit question came over the countdown, which begins again once the question goes.
    bool mIsCountdownHeldByQuestion = false;
    bool mIsOfferingTrialWeapon = false;  // its button has come up
    bool mIsOfferingSkip = false;         // the area is cleared
    engine::Ref<Zorvan3D_TrialWeaponCollectible> mTrialStand;
    engine::Vector2 mSkipRest;  // the skip's own place, in canvas units
};

}  // namespace Zorvan3D::inline UI
