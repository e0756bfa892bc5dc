// Set-up, the refresh of what the screen shows, and the wiring.

#include "home/heroes/heroes_ui.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/heroes/heroes_manager.h"
#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/screen_geometry.h"
#include "core/utils/texts.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/detail_hero_ui.h"
#include "home/heroes/hero_ab_ui.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/upgrade_button_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_HeroesUI);

namespace {

constexpr float DESCRIPTION_SLIDE_SECONDS = 0.11f;
constexpr float GAIN_FLIGHT_SECONDS = 0.7f;
const engine::Color PRICE_SHORT_COLOR{1.f, 0.f, 0.f, 1.f};

}  // namespace

void Zorvan3D_HeroesUI::HeroShowOnUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _idHero, _heroShowOnUIView);
}

void Zorvan3D_HeroesUI::BonusHeroToggleUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _selectBonusABHero, _bonusHeroIcon, _selectedBonusTfm);
}

void Zorvan3D_HeroesUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _heroShowOnUI, _heroABUI, _detailHeroUI, _heroOnUpgradeUITfm, _renderHeroTfm,
                  _rtfmHeroShowOnUI_0, _rtfmHeroShowOnUI_1, _localAnchorPosOfHeroDescription,
                  _originalLocalScaleOfHeroDescription, _heroDescriptionRtfm, _upgradeButton, _infoHeroButton,
                  _unlockHeroButton, _unlockHeroButtonOnUpgradeUI, _priceUnlockHeroTextOnUpgradeUI, _agentTfm,
                  _heroesABScrollView, _upgradeHeroTopUITfm, _upgradeHeroBottomUITfm, _nextHeroBtn, _previousHeroBtn,
                  _closeUpgradeUIBtn, _upgradeButtonUI, _maxUpgradeTfm, _healthBonusAttributeOnUpgradeUIText,
                  _damageBonusAttributeOnUpgradeUIText, _healthUpgradeBonusAttributeOnUpgradeUIText,
                  _damageUpgradeBonusAttributeOnUpgradeUIText, _healthTextEffect, _damageTextEffect, _multiplyLevelText,
                  _multiplyNameHeroText, _multiplyLevelImageFill, _bonusAttributeOnUpgradeUIIcon,
                  _descriptionBonusAttributeOnUpgradeUIText, _lockedBonusAttributeOnUpgradeIconTfm,
                  _lockedHealthIconTfm, _lockedDamageIconTfm, _upgradeFX, _priceUnlockHeroText, _currencyConfiguration,
                  _bgUnlockHero, _bgUnlockNewHero, _unlockedHeroFX, _detailBonusABHeroTfm, _bonusHeroToggleUI1,
                  _bonusHeroToggleUI2, _closeDetailBonusABHeroButton, _activeDetailBonusABHeroButton, _bonusText,
                  _toggleItemBonusImage, _toggleOneItemBonusSprite, _toggleTwoItemBonusSprite, _activeToggleButton,
                  _selectedToggleTfm, _detailBonusABRect, _upgradeBonusColor, _upgradeFadedBonusColor,
                  _audipClipForUnlockNewABHero);
    fields.Need(_heroABUI, _heroOnUpgradeUITfm, _heroesABScrollView, _upgradeHeroTopUITfm, _upgradeHeroBottomUITfm,
                _nextHeroBtn, _previousHeroBtn, _closeUpgradeUIBtn, _upgradeButtonUI, _maxUpgradeTfm,
                _unlockHeroButtonOnUpgradeUI, _priceUnlockHeroTextOnUpgradeUI, _healthBonusAttributeOnUpgradeUIText,
                _damageBonusAttributeOnUpgradeUIText, _healthUpgradeBonusAttributeOnUpgradeUIText,
                _damageUpgradeBonusAttributeOnUpgradeUIText, _healthTextEffect, _damageTextEffect,
                _bonusAttributeOnUpgradeUIIcon, _descriptionBonusAttributeOnUpgradeUIText,
                _lockedBonusAttributeOnUpgradeIconTfm, _lockedHealthIconTfm, _lockedDamageIconTfm, _upgradeFX,
                _currencyConfiguration, _bgUnlockHero, _bgUnlockNewHero, _unlockedHeroFX, _detailBonusABHeroTfm,
                _closeDetailBonusABHeroButton, _activeDetailBonusABHeroButton, _bonusText, _toggleItemBonusImage,
                _toggleOneItemBonusSprite, _toggleTwoItemBonusSprite, _activeToggleButton, _selectedToggleTfm,
                _detailBonusABRect);
}

void Zorvan3D_HeroesUI::OnFirstFrame() {
    Setup();
    RegisterListener();
    // The used hero stands on the stage from the start; the inventory gives him a weapon when it has one.
    SetupMultipleHeroOnInventory(nullptr);
    const float ratio = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    if (_renderHeroTfm && ratio > 1.f) _renderHeroTfm->SetLocalScale(_renderHeroTfm->LocalScale() * ratio);
    if (_healthUpgradeBonusAttributeOnUpgradeUIText) {
        mUpgradeHealthPosition = _healthUpgradeBonusAttributeOnUpgradeUIText->Object().LocalPosition();
    }
    if (_damageUpgradeBonusAttributeOnUpgradeUIText) {
        mUpgradeDamagePosition = _damageUpgradeBonusAttributeOnUpgradeUIText->Object().LocalPosition();
    }
}

void Zorvan3D_HeroesUI::OnDestroy() {
    RemoveListener();
}

void Zorvan3D_HeroesUI::RegisterListener() {
    OnClick(_upgradeButton, this, &Zorvan3D_HeroesUI::OnPointerDown_ShowUpgradeHeroUI);
    OnClick(_infoHeroButton, this, &Zorvan3D_HeroesUI::OnPointerDown_ShowUpgradeHeroUI);
    OnClick(_closeUpgradeUIBtn, this, [this] {
        OnClose();
        Zorvan3D_BackbuttonManager::PopUIFromStack(std::string(Class().name));
    });
    if (_upgradeButtonUI)
        mUpgradeListener = _upgradeButtonUI->RegisterListenerUpgradeButton(this, &Zorvan3D_HeroesUI::UpgradeThisHero);
    OnClick(_previousHeroBtn, this, &Zorvan3D_HeroesUI::PreviousHero);
    OnClick(_nextHeroBtn, this, &Zorvan3D_HeroesUI::NextHero);
    OnClick(_unlockHeroButton, this, &Zorvan3D_HeroesUI::UnlockHero);
    OnClick(_unlockHeroButtonOnUpgradeUI, this, &Zorvan3D_HeroesUI::UnlockHero);
    OnClick(_closeDetailBonusABHeroButton, this, [this] {
        OnCloseDetaiLBonusABHero();
        if (_detailBonusABHeroTfm) {
            Zorvan3D_BackbuttonManager::PopUIFromStack(std::string(Class().name) + _detailBonusABHeroTfm->Name());
        }
    });
    OnClick(_bonusHeroToggleUI1._selectBonusABHero, this, &Zorvan3D_HeroesUI::OnSelectToggleHero1);
    OnClick(_bonusHeroToggleUI2._selectBonusABHero, this, &Zorvan3D_HeroesUI::OnSelectToggleHero2);
    OnClick(_activeToggleButton, this, &Zorvan3D_HeroesUI::OnSelectToggle);
}

void Zorvan3D_HeroesUI::RemoveListener() {
    for (const auto& button :
         {_upgradeButton, _infoHeroButton, _closeUpgradeUIBtn, _previousHeroBtn, _nextHeroBtn, _unlockHeroButton,
          _unlockHeroButtonOnUpgradeUI, _closeDetailBonusABHeroButton, _bonusHeroToggleUI1._selectBonusABHero,
          _bonusHeroToggleUI2._selectBonusABHero, _activeToggleButton}) {
        if (button) button->OnClick().RemoveAll(this);
    }
    if (_upgradeButtonUI && mUpgradeListener) _upgradeButtonUI->RemoveListenerUpgradeButton(*mUpgradeListener);
}

bool Zorvan3D_HeroesUI::TryToGetHeroConfigurationAndManagerComponent() {
    mSaveAndLoadDataManager = Zorvan3D_SaveAndLoadDataManager::Instance;
    mHeroesManager = Zorvan3D_HeroesManager::Instance;
    return mSaveAndLoadDataManager && mHeroesManager;
}

int Zorvan3D_HeroesUI::HeroCount() const {
    return mHeroesManager ? static_cast<int>(mHeroesManager->GetListHeroConfigurations().size()) : 0;
}

engine::Ref<Zorvan3D_HeroConfigurations> Zorvan3D_HeroesUI::ConfigurationAt(int index) const {
    if (index < 0 || index >= HeroCount()) return nullptr;
    return mHeroesManager->GetListHeroConfigurations()[static_cast<std::size_t>(index)];
}

bool Zorvan3D_HeroesUI::IsOwnedOrDefault(int index) const {
    const auto hero = ConfigurationAt(index);
    if (!hero || !mSaveAndLoadDataManager) return false;
    return hero->HeroID() == DEFAULT_HERO_ID || mSaveAndLoadDataManager->HasOwnedHero(hero->HeroID());
}

engine::Ref<Zorvan3D_HeroShowOnUI> Zorvan3D_HeroesUI::ModelAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_heroShowOnUI.size())) return nullptr;
    return _heroShowOnUI[static_cast<std::size_t>(index)]._heroShowOnUIView;
}

engine::Ref<Zorvan3D_DetailHeroUI> Zorvan3D_HeroesUI::CardAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_detailHeroUI.size())) return nullptr;
    return _detailHeroUI[static_cast<std::size_t>(index)];
}

int Zorvan3D_HeroesUI::GetIndexHero(const std::string& heroID) const {
    for (std::size_t i = 0; i < _heroShowOnUI.size(); ++i) {
        if (_heroShowOnUI[i]._idHero == heroID) return static_cast<int>(i);
    }
    return -1;
}

Zorvan3D_InventoryUI* Zorvan3D_HeroesUI::InventoryUI() {
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>();
    return mInventoryUI.Get();
}

Zorvan3D_MainScreenUI* Zorvan3D_HeroesUI::MainScreenUI() {
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    return mMainScreenUI.Get();
}

void Zorvan3D_HeroesUI::Setup() {
    if (!TryToGetHeroConfigurationAndManagerComponent()) return;
    if (!mSaveAndLoadDataManager->HasOwnedHero(DEFAULT_HERO_ID)) {
        mSaveAndLoadDataManager->UpdateOwnershipStatusForHero(
            DEFAULT_HERO_ID, Zorvan3D_SaveAndLoadDataManager::GetSecurityCompareValueInRuntimeFor_OwnHero());
    }
    const int count = HeroCount();
    for (int i = 0; i < count; ++i) {
        const std::string& heroID = ConfigurationAt(i)->HeroID();
        const bool isOwned = mSaveAndLoadDataManager->HasOwnedHero(heroID);
        if (const auto model = ModelAt(i)) model->ChangeToUnlockMaterial(isOwned);
        if (const auto card = CardAt(i)) {
            card->SetupUnlockHero(isOwned);
            card->Object().SetActive(true);
            card->SetupDetailHero(i, heroID);
        }
        if (heroID == mSelectectedHeroID) {
            mIndexSelectedHero = i;
            mCurrentLevelHero = mSaveAndLoadDataManager->GetHeroUpgradeLevel(heroID);
            SetupDataHeroShowOnDetailHeroAndUpgradeUI(i, heroID, false, false);
        }
    }
    for (int i = count; i < static_cast<int>(_detailHeroUI.size()); ++i) SetShown(CardAt(i), false);
}

void Zorvan3D_HeroesUI::SetupDataHeroShowOnDetailHeroAndUpgradeUI(int indexHero, const std::string& heroID,
                                                                  bool isOnlyView, bool isUpgraded) {
    const auto hero = ConfigurationAt(indexHero);
    if (!hero || !mSaveAndLoadDataManager) return;
    if (isOnlyView) {
        mViewHeroID = heroID;
        mIndexViewHero = indexHero;
    } else {
        mSelectectedHeroID = heroID;
        mIndexSelectedHero = indexHero;
        mSaveAndLoadDataManager->UpdateUsingHero(heroID);
    }
    if (!mSaveAndLoadDataManager->HasOwnedHero(heroID)) ShowUnlockPrice(*hero);

    const int level = mSaveAndLoadDataManager->GetHeroUpgradeLevel(heroID);
    mCurrentLevelHero = level;
    const int maxLevel = hero->GetMaxUpgradeLevel();
    const int nextLevel = std::min(level + 1, maxLevel);
    SetupBonusAB(indexHero);
    const auto* current = hero->GetHeroLevelInfo(level);
    const auto* next = hero->GetHeroLevelInfo(nextLevel);
    if (!current || !next) return;

    ShowValues(*current, *next, isUpgraded);
    _multiplyNameHeroText.SetText(hero->HeroName());
    mIsShownHeroAtMax = level == nextLevel;
    if (mIsUnlock && _upgradeButtonUI) SetShown(_upgradeButtonUI, !mIsShownHeroAtMax);
    SetShown(_maxUpgradeTfm, mIsShownHeroAtMax);
    ShowCosts(*current, level, maxLevel);
    ShowSelectedCard(indexHero);
    SlideDescriptionPanel(indexHero);
}

void Zorvan3D_HeroesUI::ShowUnlockPrice(const Zorvan3D_HeroConfigurations& hero) {
    if (!_priceUnlockHeroText && !_priceUnlockHeroTextOnUpgradeUI) return;
    mCurrencyInfoNeedForUnlockHero = hero.CurrencyNeedForUnlock();
    const Currentcy currency = mCurrencyInfoNeedForUnlockHero._currencyKind;
    const int amount = mCurrencyInfoNeedForUnlockHero._amountCurrency;
    const std::string symbol =
        _currencyConfiguration ? _currencyConfiguration->GetSymbolForTMPOfCurrency(currency) : "";
    const bool isShort = mSaveAndLoadDataManager->GetAmountCurrencies(currency) < amount;
    for (const auto& label : {_priceUnlockHeroText, _priceUnlockHeroTextOnUpgradeUI}) {
        if (!label) continue;
        label->SetText(symbol + " " + std::to_string(amount));
        label->SetColor(isShort ? PRICE_SHORT_COLOR : engine::Color::WHITE);
    }
}

void Zorvan3D_HeroesUI::ShowValues(const Zorvan3D_HeroConfigurations::HeroLevel& current,
                                   const Zorvan3D_HeroConfigurations::HeroLevel& next, bool isUpgraded) {
    const int baseHealth = current.Health();
    const int baseGain = next.Health() - current.Health();
    const int health = baseHealth + engine::ToInt<int>(mBonusHealthFromABHero * static_cast<float>(baseHealth));
    const int healthGain = baseGain + engine::ToInt<int>(mBonusHealthFromABHero * static_cast<float>(baseGain));
    const float damage = (current.DamageBonusPercent() + mBonusDamageFromABHero) * 100.f;
    const float damageGain = (next.DamageBonusPercent() - current.DamageBonusPercent()) * 100.f;

    if (_healthTextEffect && _healthTextEffect->Object().IsActiveInHierarchy()) {
        _healthTextEffect->UpdateText(health, std::abs(health - mLastHealthHero), mLastHealthHero < health, "", "",
                                      true);
    } else if (_healthBonusAttributeOnUpgradeUIText) {
        _healthBonusAttributeOnUpgradeUIText->SetText(std::to_string(health));
    }
    const int wholeDamage = engine::ToInt<int>(damage);
    if (_damageTextEffect && _damageTextEffect->Object().IsActiveInHierarchy()) {
        _damageTextEffect->UpdateText(wholeDamage, std::abs(engine::ToInt<int>(damage - mLastBonusDamageHero)),
                                      damage > mLastBonusDamageHero, "%", "", true);
    } else if (_damageBonusAttributeOnUpgradeUIText) {
        _damageBonusAttributeOnUpgradeUIText->SetText(engine::Format("{}%", damage));
    }

    mLastBonusDamageHero = damage;
    mLasUpgradeDamageHero = damageGain;
    mLastHealthHero = health;
    mLasUpgradetHealthHero = healthGain;
    if (isUpgraded) {
        FlyGainLabels();
    } else {
        ShowGainLabels(healthGain, damageGain);
    }
}

void Zorvan3D_HeroesUI::ShowGainLabels(int healthGain, float damageGain) {
    if (_healthUpgradeBonusAttributeOnUpgradeUIText) {
        _healthUpgradeBonusAttributeOnUpgradeUIText->SetText(healthGain >= 1 ? "+ " + std::to_string(healthGain) : "");
    }
    if (_damageUpgradeBonusAttributeOnUpgradeUIText) {
        _damageUpgradeBonusAttributeOnUpgradeUIText->SetText(
            damageGain > 0.f ? "+ " + engine::Format("{:.0f}", damageGain) + "%" : "");
    }
}

// The gains of the last level fly into the values that they raised, and the next ones take their place.
void Zorvan3D_HeroesUI::FlyGainLabels() {
    const auto health = _healthUpgradeBonusAttributeOnUpgradeUIText;
    const auto damage = _damageUpgradeBonusAttributeOnUpgradeUIText;
    if (damage && !mUpgradeDamageChangeColorTween.IsRunning()) {
        mUpgradeDamageChangeColorTween = engine::TweenColor(damage, _upgradeFadedBonusColor, GAIN_FLIGHT_SECONDS);
    }
    if (health && !mUpgradeHealthChangeColorTween.IsRunning()) {
        mUpgradeHealthChangeColorTween = engine::TweenColor(health, _upgradeFadedBonusColor, GAIN_FLIGHT_SECONDS);
    }
    if (damage && _damageTextEffect && !mUpgradeDamageMoveTween.IsRunning()) {
        mUpgradeDamageMoveTween =
            engine::TweenLocalPosition(damage->Object(), _damageTextEffect->Object().LocalPosition(),
                                       GAIN_FLIGHT_SECONDS)
                .OnComplete(this, [this, damage] {
                    damage->SetColor(_upgradeBonusColor);
                    damage->Object().SetLocalPosition(mUpgradeDamagePosition);
                    ShowGainLabels(mLasUpgradetHealthHero, mLasUpgradeDamageHero);
                    mUpgradeDamageChangeColorTween = {};
                    mUpgradeDamageMoveTween = {};
                });
    }
    if (health && _healthTextEffect && !mUpgradeHealthMoveTween.IsRunning()) {
        mUpgradeHealthMoveTween =
            engine::TweenLocalPosition(health->Object(), _healthTextEffect->Object().LocalPosition(),
                                       GAIN_FLIGHT_SECONDS)
                .OnComplete(this, [this, health] {
                    health->SetColor(_upgradeBonusColor);
                    health->Object().SetLocalPosition(mUpgradeHealthPosition);
                    ShowGainLabels(mLasUpgradetHealthHero, mLasUpgradeDamageHero);
                    mUpgradeHealthChangeColorTween = {};
                    mUpgradeHealthMoveTween = {};
                });
    }
}

void Zorvan3D_HeroesUI::ShowCosts(const Zorvan3D_HeroConfigurations::HeroLevel& current, int level, int maxLevel) {
    mUpgradeCurrencyInfo = current.ListCurrenciesInfoForUpgradeHero();
    mHasUpgradeCurrencyInfo = true;
    std::vector<std::string> symbols;
    std::vector<std::string> amounts;
    std::vector<bool> enough;
    for (const UpgradeCurrentcyInfo& line : mUpgradeCurrencyInfo) {
        const Currentcy currency = line._upgradeByCurrentcyKind;
        symbols.push_back(_currencyConfiguration ? _currencyConfiguration->GetSymbolForTMPOfCurrency(currency) : "");
        amounts.push_back(Zorvan3D_GameUtils::GetValueShowInUI(line._upgradePrice));
        enough.push_back(mSaveAndLoadDataManager->GetAmountCurrencies(currency) >= line._upgradePrice);
        if (currency == Currentcy::HeroToken) {
            _multiplyLevelText.SetText(engine::Format("{}/{}", level + 1, maxLevel + 1));
            _multiplyLevelImageFill.Fill(static_cast<float>(level + 1) / static_cast<float>(maxLevel + 1));
        }
    }
    if (_upgradeButtonUI) {
        _upgradeButtonUI->SetupUpgradeButtonUsingSymbolText(symbols, amounts, enough,
                                                            static_cast<int>(mUpgradeCurrencyInfo.size()));
    }
}

void Zorvan3D_HeroesUI::ShowSelectedCard(int index) {
    for (int i = 0; i < static_cast<int>(_detailHeroUI.size()); ++i) {
        if (const auto card = CardAt(i); card && i != index) card->ShowSelectedTfm(false);
    }
    if (const auto card = CardAt(index)) card->ShowSelectedTfm(true);
}

void Zorvan3D_HeroesUI::SlideDescriptionPanel(int index) {
    const auto card = CardAt(index);
    if (!_heroDescriptionRtfm || !card) return;
    mDescriptionHeroMoveSequence.Kill();
    auto& panel = _heroDescriptionRtfm->Object();
    panel.SetParent(&card->Object());
    panel.SetLocalScale(_originalLocalScaleOfHeroDescription);
    mDescriptionHeroMoveSequence =
        engine::TweenAnchoredPosition(_heroDescriptionRtfm, _localAnchorPosOfHeroDescription, DESCRIPTION_SLIDE_SECONDS)
            .OnComplete(this, [this] {
                if (_heroDescriptionRtfm)
                    _heroDescriptionRtfm->Object().SetLocalScale(_originalLocalScaleOfHeroDescription);
            });
}

bool Zorvan3D_HeroesUI::IsAtMaxLevel() const {
    return mIsShownHeroAtMax;
}

void Zorvan3D_HeroesUI::ShowPurchaseButtons() {
    SetShown(_upgradeButtonUI, mIsUnlock && !IsAtMaxLevel());
    SetShown(_unlockHeroButton, !mIsUnlock);
    SetShown(_unlockHeroButtonOnUpgradeUI, !mIsUnlock);
}

void Zorvan3D_HeroesUI::SetupEnableForSwichHeroOnInventory(bool isEnable) {
    for (const HeroShowOnUI& entry : _heroShowOnUI) {
        if (entry._heroShowOnUIView) entry._heroShowOnUIView->SetupEnableForSwichHeroOnInventory(isEnable);
    }
}

void Zorvan3D_HeroesUI::RefreshHeader(Currentcy currency) {
    if (const auto home = MainScreenUI()) home->UpdateTextAmountCurrency(currency);
}

}  // namespace Zorvan3D::inline UI
