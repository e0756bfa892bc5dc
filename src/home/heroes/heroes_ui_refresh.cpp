// The refresh of what the screen shows of one hero: its values and the gains of its next level, its costs and its
// unlock price, its card marked with the description panel beside it, and the buttons to buy with.

#include <algorithm>
#include <cmath>

#include "core/config/economy/currency_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/detail_hero_ui.h"
#include "home/heroes/heroes_ui.h"
#include "home/weapon_detail/upgrade_button_ui.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

namespace {

// Brings the whole screen up to date for one hero through
// SetupDataHeroShowOnDetailHeroAndUpgradeUI, which the purchases and the ability panel call after
// a change. It notes the hero and his level, has SetupBonusAB count his ability bonuses, and then
// fills in values, costs, card and description panel. That order matters, since the bonuses depend
// on the level and the values on the bonuses. The numbers last shown are kept in fields, from
// which the next refresh takes the difference to show and the flying gain labels take their new
// text. ShowPurchaseButtons is called apart from this and relies on the maximum-level flag left by
// the refresh.
constexpr float DESCRIPTION_SLIDE_SECONDS = 0.11f;
// Shared by the fade and the flight of a gain label, so that both take equally long.
constexpr float GAIN_FLIGHT_SECONDS = 0.7f;
const engine::Color PRICE_SHORT_COLOR{1.f, 0.f, 0.f, 1.f};

}  // namespace

// With isOnlyView the hero is merely looked at, and the selection and the save stay as they are;
// otherwise he becomes the selected hero and is saved as the one in use. isUpgraded makes the old
// gains fly into the values instead of being replaced at once.
void Zorvan3D_HeroesUI::SetupDataHeroShowOnDetailHeroAndUpgradeUI(int indexHero, const std::string& heroID,
                                                                  bool isOnlyView, bool isUpgraded) {
    const auto hero = ConfigurationAt(indexHero);
    // An index without a configuration returns before any field or the save is touched.
    if (!hero) return;
    if (isOnlyView) {
        mViewHeroID = heroID;
        mIndexViewHero = indexHero;
    } else {
        mSelectectedHeroID = heroID;
        mIndexSelectedHero = indexHero;
        Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingHero(heroID);
    }
    if (!Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(heroID)) ShowUnlockPrice(*hero);

    const int level = Zorvan3D_SaveAndLoadDataManager::Instance->GetHeroUpgradeLevel(heroID);
    // Must be set before SetupBonusAB, which tests the milestones against it.
    mCurrentLevelHero = level;
    const int maxLevel = hero->GetMaxUpgradeLevel();
    // Capped, so that the last level is its own next one: with a maximum of 9, level 8 leads to 9
    // and level 9 to 9. The gains then come out as 0, and the equality below marks the hero as
    // being at the maximum.
    const int nextLevel = std::min(level + 1, maxLevel);
    SetupBonusAB(indexHero);
    const auto* current = hero->GetHeroLevelInfo(level);
    const auto* next = hero->GetHeroLevelInfo(nextLevel);
    // Without level data the labels, costs and card keep their state, though the hero, his level
    // and his bonuses are already set.
    if (!current || !next) return;

    ShowValues(*current, *next, isUpgraded);
    _multiplyNameHeroText.SetText(hero->HeroName());
    mIsShownHeroAtMax = level == nextLevel;
    // For a locked hero the button is left alone here; ShowPurchaseButtons hides it.
    if (mIsUnlock) SetShown(_upgradeButtonUI, !mIsShownHeroAtMax);
    SetShown(_maxUpgradeTfm, mIsShownHeroAtMax);
    ShowCosts(*current, level, maxLevel);
    ShowSelectedCard(indexHero);
    SlideDescriptionPanel(indexHero);
}

void Zorvan3D_HeroesUI::ShowUnlockPrice(const Zorvan3D_HeroConfigurations& hero) {
    mCurrencyInfoNeedForUnlockHero = hero.CurrencyNeedForUnlock();
    const Currentcy currency = mCurrencyInfoNeedForUnlockHero._currencyKind;
    const int amount = mCurrencyInfoNeedForUnlockHero._amountCurrency;
    const std::string symbol = _currencyConfiguration->GetSymbolForTMPOfCurrency(currency);
    // A balance equal to the price is enough, by the same comparison with which UnlockHero
    // refuses, so the red price and the refusal agree.
    const bool isShort = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(currency) < amount;
    for (const auto& label : {_priceUnlockHeroText, _priceUnlockHeroTextOnUpgradeUI}) {
        label->SetText(symbol + " " + std::to_string(amount));
        label->SetColor(isShort ? PRICE_SHORT_COLOR : engine::Color::WHITE);
    }
}

void Zorvan3D_HeroesUI::ShowValues(const Zorvan3D_HeroConfigurations::HeroLevel& current,
                                   const Zorvan3D_HeroConfigurations::HeroLevel& next, bool isUpgraded) {
    const int baseHealth = current.Health();
    const int baseGain = next.Health() - current.Health();
    const int health = baseHealth + engine::ToInt<int>(mBonusHealthFromABHero * static_cast<float>(baseHealth));
    // The ability bonus is a share of health, so it raises the gain as well. With a bonus of 0.25,
    // a base of 200 shows 250, and a step of 40 to the next level shows as 50.
    const int healthGain = baseGain + engine::ToInt<int>(mBonusHealthFromABHero * static_cast<float>(baseGain));
    const float damage = (current.DamageBonusPercent() + mBonusDamageFromABHero) * 100.f;
    // The ability bonus is added to damage rather than multiplied, so it is the same at both
    // levels and drops out of the gain. From 0.5 to 0.75 with a bonus of 0.25, the screen shows 75
    // and a gain of 25.
    const float damageGain = (next.DamageBonusPercent() - current.DamageBonusPercent()) * 100.f;

    if (_healthTextEffect->Object().IsActiveInHierarchy()) {
        // The effect gets the new value, the size of the change and whether it rose: 300 after 250
        // passes 300, 50 and true. The plain label is written only while the effect's object is
        // inactive.
        _healthTextEffect->UpdateText(health, std::abs(health - mLastHealthHero), mLastHealthHero < health, "", "",
                                      true);
    } else {
        _healthBonusAttributeOnUpgradeUIText->SetText(std::to_string(health));
    }
    const int wholeDamage = engine::ToInt<int>(damage);
    if (_damageTextEffect->Object().IsActiveInHierarchy()) {
        _damageTextEffect->UpdateText(wholeDamage, std::abs(engine::ToInt<int>(damage - mLastBonusDamageHero)),
                                      damage > mLastBonusDamageHero, "%", "", true);
    } else {
        _damageBonusAttributeOnUpgradeUIText->SetText(engine::Format("{}%", damage));
    }

    // Updated only after both comparisons above, which need the values shown before this refresh.
    mLastBonusDamageHero = damage;
    mLasUpgradeDamageHero = damageGain;
    mLastHealthHero = health;
    mLasUpgradetHealthHero = healthGain;
    // After an upgrade the labels still hold the gains just bought, and those are what must fly.
    // The new gains wait in the fields above until the flight ends.
    if (isUpgraded) {
        FlyGainLabels();
    } else {
        ShowGainLabels(healthGain, damageGain);
    }
}

// An empty text hides a gain that is not there, as at the maximum level, where both are 0.
void Zorvan3D_HeroesUI::ShowGainLabels(int healthGain, float damageGain) {
    _healthUpgradeBonusAttributeOnUpgradeUIText->SetText(healthGain >= 1 ? "+ " + std::to_string(healthGain) : "");
    _damageUpgradeBonusAttributeOnUpgradeUIText->SetText(
        damageGain > 0.f ? "+ " + engine::Format("{:.0f}", damageGain) + "%" : "");
}

// The gains of the last level fly into the values that they raised, and the next ones take their place. A value's
// label may lie inside a box of its own, so a gain flies to where the value stands on the screen, not to the value's
// local position, which counts from another parent.
void Zorvan3D_HeroesUI::FlyGainLabels() {
    const auto health = _healthUpgradeBonusAttributeOnUpgradeUIText;
    const auto damage = _damageUpgradeBonusAttributeOnUpgradeUIText;
    // A tween still running is left to finish, so a second upgrade during the flight does not
    // start it anew. The landing reads the gain fields at that moment and so shows the gains of
    // the latest upgrade.
    if (!mUpgradeDamageChangeColorTween.IsRunning()) {
        mUpgradeDamageChangeColorTween = engine::TweenColor(damage, _upgradeFadedBonusColor, GAIN_FLIGHT_SECONDS);
    }
    if (!mUpgradeHealthChangeColorTween.IsRunning()) {
        mUpgradeHealthChangeColorTween = engine::TweenColor(health, _upgradeFadedBonusColor, GAIN_FLIGHT_SECONDS);
    }
    if (!mUpgradeDamageMoveTween.IsRunning()) {
        mUpgradeDamageMoveTween =
            engine::TweenPosition(damage->Object(), _damageTextEffect->Object().Position(), GAIN_FLIGHT_SECONDS)
                .OnComplete(this, [this, damage] {
                    damage->SetColor(_upgradeBonusColor);
                    // The flight moved the label in screen terms, but its resting place is kept
                    // relative to its parent, so it is put back by local position and not by
                    // another flight.
                    damage->Object().SetLocalPosition(mUpgradeDamagePosition);
                    ShowGainLabels(mLasUpgradetHealthHero, mLasUpgradeDamageHero);
                    mUpgradeDamageChangeColorTween = {};
                    mUpgradeDamageMoveTween = {};
                });
    }
    // The same flight for health, with tweens of its own, so that either label can start while the
    // other is still under way.
    if (!mUpgradeHealthMoveTween.IsRunning()) {
        mUpgradeHealthMoveTween =
            engine::TweenPosition(health->Object(), _healthTextEffect->Object().Position(), GAIN_FLIGHT_SECONDS)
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
    // The price of the next level is listed with the current one. These lines are also what
    // CheckEnoughResourceForUpgrade tests and UpgradeThisHero pays, so the shown hero must be
    // refreshed before his level is bought.
    mUpgradeCurrencyInfo = current.ListCurrenciesInfoForUpgradeHero();
    mHasUpgradeCurrencyInfo = true;
    std::vector<std::string> symbols;
    std::vector<std::string> amounts;
    std::vector<bool> enough;
    // The three lists are filled in step, one entry for each cost line, because the button
    // receives them as parallel lists.
    for (const UpgradeCurrentcyInfo& line : mUpgradeCurrencyInfo) {
        const Currentcy currency = line._upgradeByCurrentcyKind;
        symbols.push_back(_currencyConfiguration->GetSymbolForTMPOfCurrency(currency));
        amounts.push_back(Zorvan3D_GameUtils::GetValueShowInUI(line._upgradePrice));
        // Each line is compared with the balance by itself here; the check before paying sums the
        // lines by currency.
        enough.push_back(Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(currency) >=
                         line._upgradePrice);
        if (currency == Currentcy::HeroToken) {
            // Levels are stored from zero and shown from one: level 4 with a maximum of 9 reads
            // 5/10 and fills half of the bar.
            _multiplyLevelText.SetText(engine::Format("{}/{}", level + 1, maxLevel + 1));
            _multiplyLevelImageFill.Fill(static_cast<float>(level + 1) / static_cast<float>(maxLevel + 1));
        }
    }
    _upgradeButtonUI->SetupUpgradeButtonUsingSymbolText(symbols, amounts, enough,
                                                        static_cast<int>(mUpgradeCurrencyInfo.size()));
}

// Unmarks every other card instead of remembering the last one marked, so the result does not
// depend on what was selected before. Places without a card are passed over.
void Zorvan3D_HeroesUI::ShowSelectedCard(int index) {
    for (int i = 0; i < static_cast<int>(_detailHeroUI.size()); ++i) {
        if (const auto card = CardAt(i); card && i != index) card->ShowSelectedTfm(false);
    }
    if (const auto card = CardAt(index)) card->ShowSelectedTfm(true);
}

void Zorvan3D_HeroesUI::SlideDescriptionPanel(int index) {
    const auto card = CardAt(index);
    if (!card) return;  // no hero is selected yet
    // Stops a slide still under way, which would otherwise go on moving the panel together with
    // the new one.
    mDescriptionHeroMoveSequence.Kill();
    auto& panel = _heroDescriptionRtfm->Object();
    // The panel goes under the card before the slide starts, since the target position counts from
    // the parent. That way one stored position fits beside whichever card is selected.
    panel.SetParent(&card->Object());
    // Set again after the change of parent and once more when the slide ends, so that the panel
    // finishes at its original size.
    panel.SetLocalScale(_originalLocalScaleOfHeroDescription);
    mDescriptionHeroMoveSequence =
        engine::TweenAnchoredPosition(_heroDescriptionRtfm, _localAnchorPosOfHeroDescription, DESCRIPTION_SLIDE_SECONDS)
            .OnComplete(this,
                        [this] { _heroDescriptionRtfm->Object().SetLocalScale(_originalLocalScaleOfHeroDescription); });
}

// Answers for the hero of the last refresh that found its level data, without asking the save
// again.
bool Zorvan3D_HeroesUI::IsAtMaxLevel() const {
    return mIsShownHeroAtMax;
}

// At the maximum level the cost button stays hidden however the view is reached, by a step, a selection or the unlock
// show: there is no next level to pay for there.
void Zorvan3D_HeroesUI::ShowPurchaseButtons() {
    // Reads mIsUnlock and the flag of the last refresh, so both must be up to date before this
    // call. An owned hero below the maximum gets the cost button alone, and a locked one gets the
    // two unlock buttons instead.
    SetShown(_upgradeButtonUI, mIsUnlock && !IsAtMaxLevel());
    SetShown(_unlockHeroButton, !mIsUnlock);
    SetShown(_unlockHeroButtonOnUpgradeUI, !mIsUnlock);
}

}  // namespace Zorvan3D::inline UI
