#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/heroes/hero_configurations.h"
#include "core/sound/audio_clip_data.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "ui/widgets/multiply.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_WeaponConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Manager {
class Zorvan3D_HeroesManager;
class Zorvan3D_SaveAndLoadDataManager;
}  // namespace Zorvan3D::inline Manager

namespace Zorvan3D::inline UI {

class Zorvan3D_DetailHeroUI;
class Zorvan3D_HeroABUI;
class Zorvan3D_HeroShowOnUI;
class Zorvan3D_InventoryUI;
class Zorvan3D_MainScreenUI;
class Zorvan3D_TextEffect;
class Zorvan3D_UpgradeButtonUI;

// The hero screen of the inventory page: the used hero's model with the weapon in hand, a row of hero cards, and the
// upgrade view in which a hero is unlocked, raised a level, and given its ability bonuses. It is part of the page, not
// a popup. The selected hero is the one whose data it shows; an owned selected hero is the one used in levels. A hero
// that is not owned can be viewed, in a locked look, without changing the used hero.
//
// The models, the cards and the hero manager's configurations name the heroes in one order.
class Zorvan3D_HeroesUI : public engine::Component {
public:
    struct HeroShowOnUI {
        void Describe(engine::Fields& fields);

        std::string _idHero;
        engine::Ref<Zorvan3D_HeroShowOnUI> _heroShowOnUIView;
    };

    // One option of the ability panel.
    struct BonusHeroToggleUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Button> _selectBonusABHero;
        engine::Ref<engine::Image> _bonusHeroIcon;
        engine::Ref<engine::SceneObject> _selectedBonusTfm;  // marks an option that is not the current choice
    };

    static constexpr const char* DEFAULT_HERO_ID = "hero_id_1";

    static constexpr float FADE_TIME_APPEAR = 0.45f;
    static constexpr float FADE_TIME_APPEAR_2 = 0.15f;
    static constexpr float SCALE_TIME_APPEAR = 0.3f;
    static constexpr float SCALE_FACTOR_APPEAR = 1.03f;
    static constexpr float FADE_TIME_DISAPPEAR = 0.15f;
    static constexpr float SCALE_TIME_DISAPPEAR = 0.45f;
    static constexpr float TIME_DISAPPEAR = 0.1f;
    static constexpr float HEIGHT_DETAIL_BONUS_PREVIEW = 505.f;
    static constexpr float HEIGHT_DETAIL_BONUS = 635.f;
    static constexpr float ORIGIN_SCALE = 32.f;
    static constexpr float HERO_SCALE_SIZE_INVENTORY_UI = 1.f;
    static constexpr float HERO_SCALE_SIZE_UPGRADING_UI = 1.2285714f;

    void Describe(engine::Fields& fields) override;

    void Setup();
    void SetupDataHeroShowOnDetailHeroAndUpgradeUI(int indexHero, const std::string& heroID, bool isOnlyView,
                                                   bool isUpgraded);
    void SelectHeroFromInventoryUI(int indexHero, const std::string& heroID, bool isChangeImmediately);
    // The inventory's weapon in hand changed: every model holds the new one. A null weapon keeps the old.
    void SetupMultipleHeroOnInventory(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);
    void PerformAnimationForShowOffGear();

    void ShowDetailHero();
    void OnPointerDown_ShowUpgradeHeroUI();
    void NextHero() { ChangeHeroShowOnUI(true); }
    void PreviousHero() { ChangeHeroShowOnUI(false); }
    void OnClose();
    bool IsOpeningHeroesUI() const { return mIsOpeningHeroesUI; }

    void UnlockHero();
    void UpgradeThisHero();
    bool CheckEnoughResourceForUpgrade() const;
    void UseSmartShopToUpgradeHeroLevel(engine::Ref<Zorvan3D_HeroConfigurations> heroConfigurations,
                                        int previewIndexHero, const std::string& previewHeroId,
                                        const CurrencyBag& missing, const CurrencyBag& using_);
    void PlaySoundWhenUnlockNewABHero();

    // Whether a tap on a model opens the upgrade view.
    void SetupEnableForSwichHeroOnInventory(bool isEnable);

    // From the touch area over the hero image, to the model on show.
    void MouseDown();
    void MouseUp();
    void MouseDrag();

    // Ability bonuses and the ability panel.
    void SetupBonusAB();
    engine::Ref<Zorvan3D_HeroABConfigurations> GetHeroABConfigurations() const;
    void SetupDetailBonusABHero(const TonggleHeroAB& toggleHeroAB);
    void OnSelectToggleHero1() { PreviewOption(0); }
    void OnSelectToggleHero2() { PreviewOption(1); }
    void OnSelectToggle();
    void OnCloseDetaiLBonusABHero();

    int IndexSelectedHero() const { return mIndexSelectedHero; }
    int IndexViewHero() const { return mIndexViewHero; }
    const std::string& SelectedHeroID() const { return mSelectectedHeroID; }
    bool IsViewingLockedHero() const { return mViewLockedHero; }
    float BonusHealthFromABHero() const { return mBonusHealthFromABHero; }
    float BonusDamageFromABHero() const { return mBonusDamageFromABHero; }
    // The health and the damage percent that the upgrade view shows now.
    int ShownHealth() const { return mLastHealthHero; }
    float ShownDamagePercent() const { return mLastBonusDamageHero; }

private:
    void OnFirstFrame() override;

    engine::Ref<Zorvan3D_HeroConfigurations> ConfigurationAt(int index) const;
    int HeroCount() const;
    bool IsOwnedOrDefault(int index) const;
    engine::Ref<Zorvan3D_HeroShowOnUI> ModelAt(int index) const;
    engine::Ref<Zorvan3D_DetailHeroUI> CardAt(int index) const;
    int GetIndexHero(const std::string& heroID) const;
    engine::Ref<Zorvan3D_HeroShowOnUI> GetUsedHero(bool isUsingSelectedHero);
    // The model that touches turn: the locked hero on view, else the selected one.
    engine::Ref<Zorvan3D_HeroShowOnUI> ModelOnShow() const;
    Zorvan3D_InventoryUI& InventoryUI();
    Zorvan3D_MainScreenUI& MainScreenUI();
    void RegisterListener();

    void ShowUnlockPrice(const Zorvan3D_HeroConfigurations& hero);
    void ShowValues(const Zorvan3D_HeroConfigurations::HeroLevel& current,
                    const Zorvan3D_HeroConfigurations::HeroLevel& next, bool isUpgraded);
    void ShowGainLabels(int healthGain, float damageGain);
    void FlyGainLabels();
    void ShowCosts(const Zorvan3D_HeroConfigurations::HeroLevel& current, int level, int maxLevel);
    void ShowSelectedCard(int index);
    void SlideDescriptionPanel(int index);
    // At the maximum level there is nothing to buy, so the cost button stays hidden there.
    void ShowPurchaseButtons();
    bool IsAtMaxLevel() const;

    void ChangeHeroOnInventory(engine::Ref<Zorvan3D_HeroShowOnUI> model);
    engine::Ref<Zorvan3D_HeroShowOnUI> SelectHolderAtOnce();
    void PlaceModelInFrame(int index);
    void PlaySwitchAnimation(int index);
    void EndSwitchAnimation(engine::Vector3 frame0Local, engine::Vector3 frame1Local);
    // Brings a running card switch to its end at once.
    void FinishSwitchAnimation();
    void ChangeHeroShowOnUI(bool isIncrease);
    void HideUpgradeHeroUI();
    void ResetMilestoneScroll();

    engine::Routine UnlockShow();
    void PayAndRaiseLevel(const Zorvan3D_HeroConfigurations& hero, int indexHero, const std::string& heroID,
                          const CurrencyBag& costs);
    void PlayMilestoneEffect(int newLevel);
    void RefreshHeader(Currentcy currency);
    void RecountHeroBadges();

    void SetupBonusAB(int indexHero);
    int ToggleIndexOfPanel() const;
    int StoredChoice(const std::string& heroID, int toggle) const;
    void ShowPanelText(int heroIndex, int option);
    void PreviewOption(int option);
    // The option on show is the one in use: its mark takes the place of the choose button, which would store nothing
    // new.
    void ShowChoiceInUse(bool isInUse);

    std::vector<HeroShowOnUI> _heroShowOnUI;
    std::vector<engine::Ref<Zorvan3D_HeroABUI>> _heroABUI;  // icon i stands for toggle i + 1
    std::vector<engine::Ref<Zorvan3D_DetailHeroUI>> _detailHeroUI;
    engine::Ref<engine::SceneObject> _heroOnUpgradeUITfm;
    engine::Ref<engine::SceneObject> _renderHeroTfm;
    engine::Ref<engine::RectTransform> _rtfmHeroShowOnUI_0;
    engine::Ref<engine::RectTransform> _rtfmHeroShowOnUI_1;
    engine::Vector2 _localAnchorPosOfHeroDescription{191.f, 0.f};
    engine::Vector3 _originalLocalScaleOfHeroDescription{1.f, 1.f, 1.f};
    engine::Ref<engine::RectTransform> _heroDescriptionRtfm;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Button> _infoHeroButton;
    engine::Ref<engine::Button> _unlockHeroButton;
    // The upgrade view covers the hero area and its unlock button, and so offers a hero that is not owned with a
    // button and a price of its own.
    engine::Ref<engine::Button> _unlockHeroButtonOnUpgradeUI;
    engine::Ref<engine::Text> _priceUnlockHeroTextOnUpgradeUI;
    engine::Ref<engine::RectTransform> _agentTfm;
    engine::Ref<engine::ScrollView> _heroesABScrollView;
    engine::Ref<engine::SceneObject> _upgradeHeroTopUITfm;
    engine::Ref<engine::SceneObject> _upgradeHeroBottomUITfm;
    engine::Ref<engine::Button> _nextHeroBtn;
    engine::Ref<engine::Button> _previousHeroBtn;
    engine::Ref<engine::Button> _closeUpgradeUIBtn;
    engine::Ref<Zorvan3D_UpgradeButtonUI> _upgradeButtonUI;
    engine::Ref<engine::SceneObject> _maxUpgradeTfm;
    engine::Ref<engine::Text> _healthBonusAttributeOnUpgradeUIText;
    engine::Ref<engine::Text> _damageBonusAttributeOnUpgradeUIText;
    engine::Ref<engine::Text> _healthUpgradeBonusAttributeOnUpgradeUIText;
    engine::Ref<engine::Text> _damageUpgradeBonusAttributeOnUpgradeUIText;
    engine::Ref<Zorvan3D_TextEffect> _healthTextEffect;
    engine::Ref<Zorvan3D_TextEffect> _damageTextEffect;
    Zorvan3D_MultiplyTextMeshUGUI _multiplyLevelText;
    Zorvan3D_MultiplyTextMeshUGUI _multiplyNameHeroText;
    Zorvan3D_MultiplyImageFill _multiplyLevelImageFill;
    engine::Ref<engine::Image> _bonusAttributeOnUpgradeUIIcon;
    engine::Ref<engine::Text> _descriptionBonusAttributeOnUpgradeUIText;
    engine::Ref<engine::SceneObject> _lockedBonusAttributeOnUpgradeIconTfm;
    engine::Ref<engine::SceneObject> _lockedHealthIconTfm;
    engine::Ref<engine::SceneObject> _lockedDamageIconTfm;
    engine::Ref<engine::ParticleSystem> _upgradeFX;
    engine::Ref<engine::Text> _priceUnlockHeroText;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::SceneObject> _bgUnlockHero;
    engine::Ref<engine::Animator> _bgUnlockNewHero;
    engine::Ref<engine::ParticleSystem> _unlockedHeroFX;
    engine::Ref<engine::SceneObject> _detailBonusABHeroTfm;
    BonusHeroToggleUI _bonusHeroToggleUI1;
    BonusHeroToggleUI _bonusHeroToggleUI2;
    engine::Ref<engine::Button> _closeDetailBonusABHeroButton;
    engine::Ref<engine::SceneObject> _activeDetailBonusABHeroButton;
    engine::Ref<engine::Text> _bonusText;
    engine::Ref<engine::Image> _toggleItemBonusImage;
    engine::Ref<engine::Sprite> _toggleOneItemBonusSprite;
    engine::Ref<engine::Sprite> _toggleTwoItemBonusSprite;
    engine::Ref<engine::Button> _activeToggleButton;
    engine::Ref<engine::SceneObject> _selectedToggleTfm;
    engine::Ref<engine::RectTransform> _detailBonusABRect;
    engine::Color _upgradeBonusColor = engine::Color::GREEN;
    engine::Color _upgradeFadedBonusColor = engine::Color::CLEAR;
    Zorvan3D_AudioClipData _audipClipForUnlockNewABHero;

    std::string mSelectectedHeroID;
    int mIndexSelectedHero = -1;
    std::string mViewHeroID;
    int mIndexViewHero = -1;  // -1: none apart from the selected one
    bool mViewLockedHero = false;
    bool mIsUnlock = false;
    int mCurrentLevelHero = 0;
    bool mIsOpeningHeroesUI = false;
    Zorvan3D_CurrencyInfo mCurrencyInfoNeedForUnlockHero;
    std::vector<UpgradeCurrentcyInfo> mUpgradeCurrencyInfo;
    bool mHasUpgradeCurrencyInfo = false;
    float mBonusHealthFromABHero = 0.f;
    float mBonusDamageFromABHero = 0.f;
    int mLastHealthHero = 0;
    int mLasUpgradetHealthHero = 0;
    float mLastBonusDamageHero = 0.f;
    float mLasUpgradeDamageHero = 0.f;
    engine::Vector3 mUpgradeHealthPosition;
    engine::Vector3 mUpgradeDamagePosition;
    engine::Tween mUpgradeHealthChangeColorTween;
    engine::Tween mUpgradeDamageChangeColorTween;
    engine::Tween mUpgradeHealthMoveTween;
    engine::Tween mUpgradeDamageMoveTween;
    engine::Tween mDescriptionHeroMoveSequence;
    engine::Tween rendereroSequence;  // running: a card switch is under way
    int mLastSelectedIndexHeroFromInventory = 0;
    bool mIsShownHeroAtMax = false;  // the last refresh found the hero at its maximum level

    engine::Ref<Zorvan3D_WeaponConfigurations> mWeaponConfigurations;
    engine::Ref<Zorvan3D_InventoryUI> mInventoryUI;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;

    // The ability panel.
    TonggleHeroAB mToggleHeroAB;
    int mPreviewIndexHero = -1;
    int mUpgradeLevelToActivated = 0;
    int mIndexViewToggle = -1;
    int mIndexHeroABThisUpgradeLevelBeforeChange = 0;
    int mIndexPreviewToggle = 0;
    bool mIsBackFromDetailBonusHeroAB = false;
};

}  // namespace Zorvan3D::inline UI
