#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/weapons/weapon_info.h"
#include "core/records/currency_info.h"
#include "core/sound/audio_clip_data.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_AttributeBonusWeaponDetailUI;
class Zorvan3D_AttributeStaticWeaponUI;
class Zorvan3D_MainScreenUI;
class Zorvan3D_ResourceShowingUI;
class Zorvan3D_SmartShopPopup;
class Zorvan3D_TouchOnImageToRotateModelUI;
class Zorvan3D_UpgradeWeaponPopup;
class Zorvan3D_WeaponRankingUI;

// One owned weapon in detail: its model, stats, bonuses and stage, and the one step that it can take next (an
// upgrade, a rank-up, a limit break, or none at its maximum), which is paid for here. The step is decided from the
// stored levels alone, so every paid step ends in a fresh `Setup`.
class Zorvan3D_WeaponDetailPopupUI : public Zorvan3D_BasePopup {
public:
    static constexpr float DETAIL_SIZE_DETAIL_WEAPON_POPUP = 938.f;
    static constexpr float DEFAULT_SIZE_ATTRIBUTE = 59.f;
    static constexpr float PADDING_ATTRIBUTE = 79.69f;  // for each star

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    void Setup(const std::string& weaponID);
    // Whether the costs listed last, those that the next press pays, are all covered.
    bool IsEnoughResourcesForUpgrade() const { return mIsEnoughResourcesForUpgrade; }
    const CurrencyBag& CostsOfNextPress() const { return mDictionaryForUpgrade; }
    // How many costs an upgrade can show, and so charge: the content check holds every weapon's lists to it.
    std::size_t UpgradeCostRows() const { return _listResourceUIs.size(); }

    void UpgradeWeapon();
    void ShowPopupRankUp();
    void ShowPopupLimitBreak();
    void RankUpWeapon();
    void LimitBreakWeapon();
    void ShowNotifyMaximumUpgrade();
    void CompareGun();
    void OnClose() override;

    void UseSmartShopToUpgrade(const CurrencyBag& missing, const CurrencyBag& using_);
    void UseSmartShopToUpRanking(const CurrencyBag& missing, const CurrencyBag& using_);
    void UseSmartShopToUpLimitBreak(const CurrencyBag& missing, const CurrencyBag& using_);

    engine::Ref<engine::Sprite> GetWeaponFrame(int stars) const;
    engine::Ref<engine::Sprite> GetUpgradeWeaponFrame(int stars) const;
    std::string GetRichTextForCurrency(Currentcy currency) const;
    engine::Ref<engine::Sprite> GetIconForCurrency(Currentcy currency) const;
    static std::string GetSymbolForCurrency(Currentcy currency);

private:
    enum class Step { Upgrade, RankUp, LimitBreak };

    // A quick-buy offer remembers what its buy action pays.
    struct QuickBuy {
        Step step = Step::Upgrade;
        int rubies = 0;
        CurrencyBag using_;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetupViewFrame(int stars);
    void SayWhyNoRanks(bool isAtItsBest) const;
    void SetupStageView(int stars);
    void SetupStats(int stars);
    void SetupCombatPower();
    void SetupUpgradeCosts();
    void PlaceModel();

    void OpenConfirmation(Step step);
    void PayConfirmedStep(Step step);
    void PayShort(Step step);
    void OpenQuickBuy(Step step, const CurrencyBag& missing, const CurrencyBag& using_);
    void OnQuickBuy();
    void PayQuickBuyForUpgrade(const QuickBuy& offer);
    void PayQuickBuyForStep(const QuickBuy& offer);
    void Deduct(Currentcy currency, int amount, bool isRefreshingHeader = false);
    void RaiseStep(Step step);
    void SaveStep(Step step);
    void RefreshHeader();
    engine::Ref<Zorvan3D_UpgradeWeaponPopup> ConfirmationOf(Step step) const;

    void TakeTotalCPBeforeUpgrade();
    void CheckAndShowChangedTotalCPEffect();
    void ShowUpgradeSuccessEffect();
    void TrackEventUpgradeWeaponSuccessfully();
    void PlaySoundWhenUpgradeWeapon();
    void PlaySoundWhenRankUpWeapon();
    void PlaySoundWhenLimitBreakWeapon();
    void PlaySoundWhenNotEnoughResource();
    void PlayAt(const Zorvan3D_AudioClipData& sound, engine::Ref<engine::Button> button);
    void RefreshInventoryCombatPower();
    void RefreshInventoryAfterClose();
    void ShowStageMarks(int stars, int limitBreak, int rank);
    void HideRankMarks();

    // The popup stands in the home screen, which it finds on first use.
    engine::Ref<Zorvan3D_MainScreenUI> MainScreenUI();

    using Stat = engine::Ref<Zorvan3D_AttributeStaticWeaponUI>;
    Stat _damageAttributeUI;
    Stat _bulletAttributeUI;
    Stat _damageOverTimeUI;
    Stat _aimTimeUI;
    Stat _accuracyUI;
    Stat _fireRateAttributeUI;
    Stat _explosionRadiusAttributeUI;
    Stat _rangeAttributeUI;
    Stat _critChanceAttributeUI;
    Stat _critDamageAttributeUI;
    Stat _ammoAttributeUI;
    Stat _cooldownAttributeUI;
    engine::Ref<engine::Image> _weaponFrameImage;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfiguration;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameUpgradeConfiguration;
    engine::Ref<Zorvan3D_WeaponRankingUI> _starsRanking;
    engine::Ref<Zorvan3D_WeaponRankingUI> _rankRaking;
    engine::Ref<engine::Image> _upgradeProcessImage;
    engine::Ref<engine::Text> _upgradeProcessText;
    engine::Ref<engine::Button> _limitBreakButton;
    engine::Ref<engine::Button> _rankUpButton;
    engine::Ref<engine::Button> _maximumButton;
    engine::Ref<engine::Button> _compareButton;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::SceneObject> _tfmContainerOfUpgradeButton;
    engine::Ref<Zorvan3D_UpgradeWeaponPopup> _limitBreakUI;
    engine::Ref<Zorvan3D_UpgradeWeaponPopup> _rankUpUI;
    std::vector<engine::Ref<Zorvan3D_ResourceShowingUI>> _listResourceUIs;
    engine::Ref<engine::Text> _nameWeaponText;
    engine::Ref<engine::Text> _totalCPText;
    engine::Ref<engine::Text> _bonusCPText;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::RectTransform> _tfmPopup;
    engine::Ref<engine::RectTransform> _tfmAttribute;
    engine::Ref<engine::SceneObject> _maximumOrNonRankTfm;
    engine::Ref<Zorvan3D_AttributeBonusWeaponDetailUI> _attributeWeaponDetailUI;
    engine::Ref<engine::ParticleSystem> _psUpgradeSuccessVFX;
    engine::Ref<engine::SceneObject> _tfmContainingWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;
    Zorvan3D_AudioClipData _audipClipWhenUpgradeWeapon;
    Zorvan3D_AudioClipData _audipClipWhenRankUpWeapon;
    Zorvan3D_AudioClipData _audipClipWhenLimitBreakWeapon;

    std::string mIdGunSelected;
    Zorvan3D_WeaponInfo mSelectedWeapon;
    int mCurrentUpgrade = 0;
    std::uint8_t mCurrentRankUp = 0;
    int mCurrentLimitBreak = 0;
    int mAmountTimesAlreadyUpgrade = 0;
    std::optional<Zorvan3D_WeaponAttributes> mCurrentWeaponLevel;
    std::optional<Zorvan3D_WeaponAttributes> mNextWeaponLevel;
    AllowanceOfWeaponAttributes mAllowance;
    CurrencyBag mDictionaryForUpgrade;
    bool mIsEnoughResourcesForUpgrade = true;
    int mTotalCPBeforeUpgrade = 0;
    bool mIsAlreadyUpgrade = false;
    bool mIsAlreadyRankUpOrLimitBreak = false;
    engine::Ref<engine::SceneObject> mTfmWeapon;
    std::optional<Step> mConfirmationStep;  // the step whose confirmation is open and not yet paid
    std::optional<QuickBuy> mQuickBuy;      // an offer that is open and not yet paid
    engine::Ref<Zorvan3D_SmartShopPopup> mSmartShopPopup;

    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
};

}  // namespace Zorvan3D::inline UI
