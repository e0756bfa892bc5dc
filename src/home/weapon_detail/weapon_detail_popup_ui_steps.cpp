/*
 * Pays for a weapon's next step and carries out what follows: saving the level, refreshing the
 * popup, header and inventory, and playing effects and sounds. An upgrade is paid directly, while
 * a rank-up or limit break first opens a confirmation. When the balance falls short, either route
 * goes through PayShort to a ruby offer, which OnQuickBuy later settles. Upgrades and
 * confirmations share one cost bag and one flag for whether it is covered, so the bag must be
 * charged before Setup prepares the next costs. The open confirmation and the open offer are each
 * cleared before their payment, so that neither is paid twice.
 */
#include <algorithm>

#include "core/config/economy/currency_configuration.h"
#include "core/sound/sound_manager.h"
#include "core/utils/economy.h"
#include "core/utils/managers.h"
#include "core/utils/particles.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "core/utils/weapon_progression.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/upgrade_weapon_popup.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float SUCCESS_SPIN_SECONDS = 0.6f;
constexpr int FONT_SIZE_OF_REFUSAL = 37;
constexpr auto MAXIMUM_NOTICE = "Maximum upgrade weapon";
constexpr int COMPARE = Zorvan3D_SaveAndLoadDataManager::GetSecurityCompareValueInRuntimeFor_Currency();

// What is missing of each cost, and what of it the player can pay.
struct Shortfall {
    CurrencyBag missing;
    CurrencyBag using_;
};

// Splits each price into what the player holds and what is lacking, so the two parts add up to the
// price. For a price of 500, a balance of 320 gives 180 missing and 320 used; a balance of 700
// gives nothing missing and 500 used.
Shortfall ShortfallOf(const CurrencyBag& costs, const Zorvan3D_SaveAndLoadDataManager& saved) {
    Shortfall shortfall;
    for (const auto& [currency, price] : costs) {
        // A negative balance counts as zero, or the missing part would exceed the price.
        const int balance = std::max(0, saved.GetAmountCurrencies(currency));
        if (balance < price) shortfall.missing[currency] = price - balance;
        // Entered for every cost, even as zero, while the missing bag lists only the costs that
        // fall short.
        shortfall.using_[currency] = std::min(balance, price);
    }
    return shortfall;
}

}  // namespace

// Gives the rich-text tag that draws a currency's icon inside a text. The number is an index into
// the text's sprite asset, so the two must change together. A currency without a case gives an
// empty string, which still fills its place in the confirmation's list of symbols.
std::string Zorvan3D_WeaponDetailPopupUI::GetSymbolForCurrency(Currentcy currency) {
    switch (currency) {
        case Currentcy::Coin:
            return "<sprite=0>";
        case Currentcy::Ruby:
            return "<sprite=1>";
        case Currentcy::PistolToken:
            return "<sprite=2>";
        case Currentcy::ShotgunToken:
            return "<sprite=3>";
        case Currentcy::SMGToken:
            return "<sprite=5>";
        case Currentcy::ARToken:
            return "<sprite=4>";
        case Currentcy::SniperToken:
            return "<sprite=6>";
        case Currentcy::ExplosiveToken:
            return "<sprite=7>";
        default:
            return "";
    }
}

// Buys one upgrade level with the costs in the shared bag, or turns to the quick-buy offer if they
// are not covered. Nothing is charged or saved in the second case.
void Zorvan3D_WeaponDetailPopupUI::UpgradeWeapon() {
    if (!mIsEnoughResourcesForUpgrade) return PayShort(Step::Upgrade);
    const int level = mCurrentUpgrade + 1;
    // The bag still holds the costs of this level; the Setup below replaces them with those of the
    // next.
    for (const auto& [currency, price] : mDictionaryForUpgrade) Deduct(currency, price);
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateWeaponUpgradeLevel(mIdGunSelected, level, COMPARE);
    mCurrentUpgrade = level;
    // Compares the present total power with the one taken earlier, so the new level has to be
    // saved first.
    CheckAndShowChangedTotalCPEffect();
    // Set before Setup, because SetupStats passes it to the damage row.
    mIsAlreadyUpgrade = true;
    Setup(mIdGunSelected);
    ShowUpgradeSuccessEffect();
    TrackEventUpgradeWeaponSuccessfully();
    RefreshHeader();
    RefreshInventoryCombatPower();
    PlaySoundWhenUpgradeWeapon();
}

void Zorvan3D_WeaponDetailPopupUI::ShowPopupRankUp() {
    OpenConfirmation(Step::RankUp);
}

void Zorvan3D_WeaponDetailPopupUI::ShowPopupLimitBreak() {
    OpenConfirmation(Step::LimitBreak);
}

// A weapon whose configuration lacks the step's costs offers no confirmation, so that such a step is never free.
void Zorvan3D_WeaponDetailPopupUI::OpenConfirmation(Step step) {
    using namespace Zorvan3D_GameUtils;
    // Guards the configuration pointer that the next line dereferences.
    if (!IsValidForWeaponInfo(mSelectedWeapon)) return;
    const auto& configuration = *mSelectedWeapon.WeaponConfiguration();
    const auto costs = step == Step::RankUp ? configuration.GetCurrenciesInfoForRankup(mCurrentRankUp)
                                            : configuration.GetCurrenciesInfoForLimitBreak(mCurrentLimitBreak);
    // Looked up before anything changes, so a refused opening leaves the camera, the shared costs
    // and the open step as they were.
    const auto confirmation = ConfirmationOf(step);
    if (costs.empty() || !confirmation) return;
    MainScreenUI()->TurnOnOrTurnOffCameraViewModelUI(false);
    confirmation->Object().SetActive(true);

    std::vector<std::string> symbols;
    std::vector<std::string> prices;
    std::vector<bool> isEnough;
    // From here the shared bag holds this step's costs in place of the upgrade's, and
    // PayConfirmedStep and PayShort read them from it.
    mDictionaryForUpgrade = {};
    // The three lists grow together, so that one index means the same cost in each of them.
    for (const UpgradeCurrentcyInfo& cost : costs) {
        symbols.push_back(GetSymbolForCurrency(cost._upgradeByCurrentcyKind));
        prices.push_back(GetValueShowInUI(cost._upgradePrice));
        isEnough.push_back(Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(
                               cost._upgradeByCurrentcyKind) >= cost._upgradePrice);
        mDictionaryForUpgrade[cost._upgradeByCurrentcyKind] = cost._upgradePrice;
    }
    // One cost that falls short is enough to send the press to the quick-buy offer. An empty list
    // would count as covered, which the return above rules out.
    mIsEnoughResourcesForUpgrade = std::ranges::all_of(isEnough, std::identity());
    // Arms the payment: PayConfirmedStep and PayQuickBuyForStep refuse a step that does not match
    // this value.
    mConfirmationStep = step;
    const int stars = configuration.AmountStars();
    const int count = static_cast<int>(costs.size());
    confirmation->SetupUpgradeUI(symbols, prices, isEnough, count, GetUpgradeWeaponFrame(stars),
                                 configuration.SpriteForWeaponIcon());
    confirmation->SetupAttributeUI(stars, mIdGunSelected, step == Step::RankUp, step == Step::LimitBreak);
    confirmation->SetupRankUpAndLimitBreak(mCurrentLimitBreak,
                                           GetRankingLevelForCurrentLimitBreakLevel(mCurrentRankUp, mCurrentLimitBreak),
                                           stars, mCurrentLimitBreak);
    if (step == Step::LimitBreak) RefreshHeader();
}

void Zorvan3D_WeaponDetailPopupUI::RankUpWeapon() {
    PayConfirmedStep(Step::RankUp);
}

void Zorvan3D_WeaponDetailPopupUI::LimitBreakWeapon() {
    PayConfirmedStep(Step::LimitBreak);
}

// Only the step whose confirmation is open is paid, and once: a second press during its animation finds the costs of
// the next upgrade in place, and must not buy the step again.
void Zorvan3D_WeaponDetailPopupUI::PayConfirmedStep(Step step) {
    if (mConfirmationStep != step) return;
    // The confirmation stays armed here, since the quick-buy offer can only pay for a step that is
    // still open.
    if (!mIsEnoughResourcesForUpgrade) return PayShort(step);
    if (!ConfirmationOf(step) || !Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon)) return;
    // Cleared only once all the checks have passed, and before the first charge.
    mConfirmationStep.reset();
    // Must come before RaiseStep, whose Setup puts new costs into the bag being walked here.
    for (const auto& [currency, price] : mDictionaryForUpgrade) Deduct(currency, price);
    RaiseStep(step);
    SetShown(step == Step::RankUp ? _rankUpButton : _limitBreakButton, false);
    RefreshHeader();
}

// Once paid: the new level, and all that follows it. The power effect is handed the new total as an upgrade hands
// it, so that the inventory's refresh when the popup closes does not show the same gain a second time.
void Zorvan3D_WeaponDetailPopupUI::RaiseStep(Step step) {
    // The level goes first: the power comparison needs it saved, and Setup chooses the next step
    // from the stored levels.
    SaveStep(step);
    CheckAndShowChangedTotalCPEffect();
    mIsAlreadyRankUpOrLimitBreak = true;
    Setup(mIdGunSelected);
    RefreshInventoryCombatPower();
    if (step == Step::RankUp) {
        PlaySoundWhenRankUpWeapon();
    } else {
        PlaySoundWhenLimitBreakWeapon();
    }
    TrackEventUpgradeWeaponSuccessfully();
}

// Counts up from the stored level, not from the popup's member, then brings the member into line.
// A stored rank of 2 is saved as 3 and mCurrentRankUp becomes 3, ready for the bonus factors and
// the tracked event.
void Zorvan3D_WeaponDetailPopupUI::SaveStep(Step step) {
    auto& saved = *Zorvan3D_SaveAndLoadDataManager::Instance;
    if (step == Step::RankUp) {
        const int rank = saved.GetWeaponRankingLevel(mIdGunSelected) + 1;
        saved.UpdateWeaponRankingLevel(mIdGunSelected, rank, COMPARE);
        mCurrentRankUp = static_cast<std::uint8_t>(rank);
    } else {
        const int limitBreak = static_cast<std::uint8_t>(saved.GetWeaponLimitBreakLevel(mIdGunSelected) + 1);
        saved.UpdateWeaponLimitBreakLevel(mIdGunSelected, limitBreak, COMPARE);
        mCurrentLimitBreak = limitBreak;
    }
}

// Answers a press that the balance does not cover: sounds the refusal, then makes an offer for the
// step. The shortfall is worked out from the balances at this moment, not from those at the time
// the costs were listed.
void Zorvan3D_WeaponDetailPopupUI::PayShort(Step step) {
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
    PlaySoundWhenNotEnoughResource();
    const Shortfall shortfall = ShortfallOf(mDictionaryForUpgrade, *Zorvan3D_SaveAndLoadDataManager::Instance);
    switch (step) {
        case Step::Upgrade:
            return UseSmartShopToUpgrade(shortfall.missing, shortfall.using_);
        case Step::RankUp:
            return UseSmartShopToUpRanking(shortfall.missing, shortfall.using_);
        case Step::LimitBreak:
            return UseSmartShopToUpLimitBreak(shortfall.missing, shortfall.using_);
    }
}

// This entry and the two below differ only in the step they record, which later decides how
// OnQuickBuy pays.
void Zorvan3D_WeaponDetailPopupUI::UseSmartShopToUpgrade(const CurrencyBag& missing, const CurrencyBag& using_) {
    OpenQuickBuy(Step::Upgrade, missing, using_);
}

void Zorvan3D_WeaponDetailPopupUI::UseSmartShopToUpRanking(const CurrencyBag& missing, const CurrencyBag& using_) {
    OpenQuickBuy(Step::RankUp, missing, using_);
}

void Zorvan3D_WeaponDetailPopupUI::UseSmartShopToUpLimitBreak(const CurrencyBag& missing, const CurrencyBag& using_) {
    OpenQuickBuy(Step::LimitBreak, missing, using_);
}

void Zorvan3D_WeaponDetailPopupUI::OpenQuickBuy(Step step, const CurrencyBag& missing, const CurrencyBag& using_) {
    using namespace Zorvan3D_GameUtils;
    mSmartShopPopup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SmartShopPopup>();
    if (!mSmartShopPopup) return;  // already showing; an offer stands only with the popup that shows it
    // An offer costs at least one ruby, even where the missing amounts convert to zero.
    const int rubies = std::max(1, GetRubyFromOtherCurrency(missing));
    std::string missingText;
    // One line for each currency that falls short, with its symbol and the missing amount.
    for (const auto& [currency, amount] : missing) {
        missingText += _currencyConfiguration->GetSymbolForTMPOfCurrency(currency) + " " +
                       ConvertAmountIntoStringHasSeparatorCharacter(amount, " ") + "\n";
    }
    // Stored before the shop gets its callback, since OnQuickBuy does nothing without an offer.
    // The amounts are copied in because PayShort's shortfall is gone by the time the player
    // presses buy.
    mQuickBuy = QuickBuy{step, rubies, using_};
    mSmartShopPopup->Setup(rubies, missingText, engine::Callback<>(this, &Zorvan3D_WeaponDetailPopupUI::OnQuickBuy),
                           step != Step::Upgrade);
}

// The offer's price stands in for what is missing; what the player holds of each cost is paid as well, rubies
// included, so the balance must cover both.
void Zorvan3D_WeaponDetailPopupUI::OnQuickBuy() {
    if (!mQuickBuy) return;
    // Copied out, because the reset below destroys the stored offer while the payment still needs
    // it.
    const QuickBuy offer = *mQuickBuy;
    // With an offer of 40 rubies and 30 more among the costs held, the balance must reach 70. A
    // sum that wrapped to a negative number would pass the check below.
    const int rubiesNeeded = engine::SaturatingAdd(offer.rubies, offer.using_.Get(Currentcy::Ruby));
    if (Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(Currentcy::Ruby) < rubiesNeeded) {
        // The offer is kept while the player looks at the ruby packages, so a later press can
        // still settle it.
        mSmartShopPopup->ShowListShopRubyPackage(true);
        return;
    }
    // Cleared before paying, so another press of the same offer returns at the top.
    mQuickBuy.reset();
    if (offer.step == Step::Upgrade) {
        PayQuickBuyForUpgrade(offer);
    } else {
        PayQuickBuyForStep(offer);
    }
    mSmartShopPopup->OnClose();
}

// Like UpgradeWeapon, but pays the offer in place of the listed prices: for a cost of 500 coins
// with 320 held, it takes the 320 coins and the rubies that stand for the other 180.
void Zorvan3D_WeaponDetailPopupUI::PayQuickBuyForUpgrade(const QuickBuy& offer) {
    mCurrentUpgrade += 1;
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateWeaponUpgradeLevel(mIdGunSelected, mCurrentUpgrade, COMPARE);
    // The header is not refreshed for this charge; its ruby text is updated once the popup has
    // been set up again.
    Deduct(Currentcy::Ruby, offer.rubies);
    for (const auto& [currency, amount] : offer.using_) Deduct(currency, amount, true);
    CheckAndShowChangedTotalCPEffect();
    mIsAlreadyUpgrade = true;
    Setup(mIdGunSelected);
    ShowUpgradeSuccessEffect();
    TrackEventUpgradeWeaponSuccessfully();
    MainScreenUI()->UpdateTextAmountCurrency(Currentcy::Ruby);
    RefreshInventoryCombatPower();
    PlaySoundWhenUpgradeWeapon();
}

// The step is bought only while its confirmation still stands open for it: a quick-buy that outlives the
// confirmation, or comes back from the ruby shop after it closed, takes nothing for a step no longer asked for.
void Zorvan3D_WeaponDetailPopupUI::PayQuickBuyForStep(const QuickBuy& offer) {
    const Step step = offer.step;
    const auto confirmation = ConfirmationOf(step);
    // The confirmation must be on screen as well as armed for this very step, and the weapon still
    // valid, before anything is charged.
    if (confirmation && confirmation->IsShowing() && mConfirmationStep == step &&
        Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon)) {
        // Disarmed before the charges, so the confirmation's own button cannot buy the step again.
        mConfirmationStep.reset();
        for (const auto& [currency, amount] : offer.using_) Deduct(currency, amount, true);
        Deduct(Currentcy::Ruby, offer.rubies, true);
        RaiseStep(step);
        confirmation->ShowAnimationWhenUpgradeCompleted();
    }
    SetShown(step == Step::RankUp ? _rankUpButton : _limitBreakButton, false);
    if (step == Step::LimitBreak) RefreshHeader();
}

// Charges first, so that the header text reads the lowered balance. Callers that leave the refresh
// out update the header themselves after their last charge.
void Zorvan3D_WeaponDetailPopupUI::Deduct(Currentcy currency, int amount, bool isRefreshingHeader) {
    Zorvan3D_GameUtils::Charge(currency, amount);
    if (isRefreshingHeader) MainScreenUI()->UpdateTextAmountCurrency(currency);
}

// An upgrade has no confirmation and gives null, so the callers test the result before using it.
engine::Ref<Zorvan3D_UpgradeWeaponPopup> Zorvan3D_WeaponDetailPopupUI::ConfirmationOf(Step step) const {
    return step == Step::RankUp ? _rankUpUI : step == Step::LimitBreak ? _limitBreakUI : nullptr;
}

// Answers a press on the button of a weapon at its maximum. The notice is placed at the button's
// point on the screen and needs a main camera; without one, only the sound plays.
void Zorvan3D_WeaponDetailPopupUI::ShowNotifyMaximumUpgrade() {
    if (engine::Camera::Main()) {
        if (const auto toasts =
                Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_WarningPopup>(true, true)) {
            toasts->ShowWarning(MAXIMUM_NOTICE, ScreenPointOf(_maximumButton->Object()), {0.f, 100.f}, 1.f,
                                FONT_SIZE_OF_REFUSAL);
        }
    }
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
}

void Zorvan3D_WeaponDetailPopupUI::ShowUpgradeSuccessEffect() {
    SetShown(_psUpgradeSuccessVFX, true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psUpgradeSuccessVFX);
    // The model may not be there, in which case the particles play without the spin.
    if (!mTfmWeapon) return;
    if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>()) {
        viewer->ChangeRotationSpeed(SUCCESS_SPIN_SECONDS);
    }
}

// Reports the levels held in the members, so it has to run after they are raised. Without a valid
// weapon or an analytics service the step still counts and just goes unreported.
void Zorvan3D_WeaponDetailPopupUI::TrackEventUpgradeWeaponSuccessfully() {
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon) || !analytics) return;
    analytics->TrackEvent_UpgradeWeapon(mSelectedWeapon.WeaponConfiguration()->WeaponKind(), mCurrentUpgrade,
                                        mCurrentLimitBreak, mCurrentRankUp);
}

// Plays a sound from the place of the given button, which must be set, as its object is read for
// the position.
void Zorvan3D_WeaponDetailPopupUI::PlayAt(const Zorvan3D_AudioClipData& sound, engine::Ref<engine::Button> button) {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, button->Object().Position(), 1.f);
}

// Played from the popup's own position, whereas the rank-up and limit break sounds come from their
// buttons.
void Zorvan3D_WeaponDetailPopupUI::PlaySoundWhenUpgradeWeapon() {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audipClipWhenUpgradeWeapon, Object().Position(), 1.f);
}

void Zorvan3D_WeaponDetailPopupUI::PlaySoundWhenRankUpWeapon() {
    PlayAt(_audipClipWhenRankUpWeapon, _rankUpButton);
}

void Zorvan3D_WeaponDetailPopupUI::PlaySoundWhenLimitBreakWeapon() {
    PlayAt(_audipClipWhenLimitBreakWeapon, _limitBreakButton);
}

// Uses the sound manager's shared clip for a wrong press, not one of the popup's own.
void Zorvan3D_WeaponDetailPopupUI::PlaySoundWhenNotEnoughResource() {
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(sounds->_audioClipForWrongButtonClick, Object().Position(), 1.f);
}

}  // namespace Zorvan3D::inline UI
