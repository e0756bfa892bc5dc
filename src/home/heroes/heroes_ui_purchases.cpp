// Unlocking a hero and raising its level. Every cost is checked before anything is paid, and everything is paid
// before the new ownership or level is stored.

#include "core/config/economy/currency_configuration.h"
#include "core/config/heroes/heroes_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/economy.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "home/heroes/detail_hero_ui.h"
#include "home/heroes/hero_ab_ui.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/purchase/shortfall.h"
#include "home/screen/main_screen_ui.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float UNLOCK_EFFECT_DELAY = 0.95f;
constexpr float UNLOCK_SHOW_REST = 0.75f;
constexpr int LEVELS_A_MILESTONE = 5;
constexpr float MILESTONE_POP_SCALE = 1.2f;
constexpr float MILESTONE_POP_SECONDS = 0.2f;
constexpr float MILESTONE_SETTLE_SECONDS = 0.1f;
constexpr float REFUSAL_FONT_SIZE = 37.f;
const engine::Vector2 REFUSAL_DRIFT{0.f, 100.f};

using Save = Zorvan3D_SaveAndLoadDataManager;

}  // namespace

// The price is read from the bought hero's configuration, as his label shows it, rather than from the screen's kept
// price, which belongs to whichever locked hero a refresh named last.
void Zorvan3D_HeroesUI::UnlockHero() {
    const auto hero = ConfigurationAt(mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero);
    // An owned hero is never bought again, however fast the button is pressed during the unlock show.
    if (!hero || Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(hero->HeroID())) return;
    const int index = GetIndexHero(hero->HeroID());
    const Zorvan3D_CurrencyInfo price = hero->CurrencyNeedForUnlock();
    if (Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(price._currencyKind) < price._amountCurrency) {
        const auto& button = mIsOpeningHeroesUI ? _unlockHeroButtonOnUpgradeUI : _unlockHeroButton;
        return Zorvan3D_WarningPopup::RefuseForResources(ScreenPointOf(button->Object()), REFUSAL_FONT_SIZE,
                                                         REFUSAL_DRIFT);
    }
    Zorvan3D_GameUtils::Charge(price._currencyKind, price._amountCurrency);
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateOwnershipStatusForHero(
        hero->HeroID(), Save::GetSecurityCompareValueInRuntimeFor_OwnHero());
    RefreshHeader(price._currencyKind);
    RecountHeroBadges();
    mIsUnlock = true;
    ModelAt(index)->ChangeToUnlockMaterial(true);
    ModelAt(index)->StartPlayAnimationUnlockHero();
    CardAt(index)->SetupUnlockHero(true);
    SetShown(_bgUnlockHero, true);
    _bgUnlockNewHero->Object().SetActive(true);
    StartRoutine(UnlockShow());
    Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_BuyHero(hero->HeroID());
}

// The show ends in the hero's upgrade view, unless the player has gone to another page meanwhile: opened there, the
// view would take the tabs and the banner off a page that it does not cover. The hero waits on the inventory page
// with his upgrade button.
engine::Routine Zorvan3D_HeroesUI::UnlockShow() {
    co_await engine::Seconds(UNLOCK_EFFECT_DELAY);
    _unlockedHeroFX->Play();
    co_await engine::Seconds(UNLOCK_SHOW_REST);
    SetShown(_bgUnlockHero, false);
    ShowPurchaseButtons();
    if (MainScreenUI().ShownScreenUIKind() != ScreenUIKind::InventoryUI) {
        SetShown(_upgradeButton, mIsUnlock);
        SetShown(_infoHeroButton, !mIsUnlock);
        co_return;
    }
    ShowDetailHero();
}

// The cost lines are summed by currency before they meet the balances: two lines of 100 coins each ask for 200, where
// a check of each line alone would take 100 coins as enough and then pay out more than the player has.
bool Zorvan3D_HeroesUI::CheckEnoughResourceForUpgrade() const {
    if (!mHasUpgradeCurrencyInfo) return false;
    CurrencyBag costs;
    AddToBag(costs, mUpgradeCurrencyInfo);
    return !ShortfallOf(costs, *Zorvan3D_SaveAndLoadDataManager::Instance).IsShort();
}

void Zorvan3D_HeroesUI::UpgradeThisHero() {
    const auto hero = ConfigurationAt(mIndexSelectedHero);
    if (!hero) return;
    // At the maximum level there is no next level to buy.
    if (Zorvan3D_SaveAndLoadDataManager::Instance->GetHeroUpgradeLevel(hero->HeroID()) >= hero->GetMaxUpgradeLevel())
        return;
    CurrencyBag costs;
    AddToBag(costs, mUpgradeCurrencyInfo);
    if (CheckEnoughResourceForUpgrade()) {
        PayAndRaiseLevel(*hero, mIndexSelectedHero, mSelectectedHeroID, costs);
        return;
    }
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
    if (!mHasUpgradeCurrencyInfo) return;
    const Shortfall shortfall = ShortfallOf(costs, *Zorvan3D_SaveAndLoadDataManager::Instance);
    UseSmartShopToUpgradeHeroLevel(hero, mIndexSelectedHero, mSelectectedHeroID, shortfall.missing, shortfall.using_);
}

void Zorvan3D_HeroesUI::PayAndRaiseLevel(const Zorvan3D_HeroConfigurations& hero, int indexHero,
                                         const std::string& heroID, const CurrencyBag& costs) {
    const int level = Zorvan3D_SaveAndLoadDataManager::Instance->GetHeroUpgradeLevel(heroID);
    const int next = std::min(level + 1, hero.GetMaxUpgradeLevel());
    for (const auto& [currency, amount] : costs) Zorvan3D_GameUtils::Charge(currency, amount);
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateHeroUpgradeLevel(
        heroID, next, Save::GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel());
    for (const auto& [currency, amount] : costs) RefreshHeader(currency);
    RecountHeroBadges();
    PlayMilestoneEffect(next);
    SetupDataHeroShowOnDetailHeroAndUpgradeUI(indexHero, heroID, false, true);
    InventoryUI().SetupEquippedWeaponForTotalCPEffect(true);
    Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_UpgradeHero(heroID, level);
}

void Zorvan3D_HeroesUI::UseSmartShopToUpgradeHeroLevel(engine::Ref<Zorvan3D_HeroConfigurations> heroConfigurations,
                                                       int previewIndexHero, const std::string& previewHeroId,
                                                       const CurrencyBag& missing, const CurrencyBag& using_) {
    const auto offer = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SmartShopPopup>();
    if (!offer) return;  // already showing, with the buy action that it was opened with
    const Shortfall shortfall{missing, using_};
    const int rubies = shortfall.RubyPrice();
    const int rubiesNeeded = shortfall.RubiesNeeded();
    const std::string text = DescribeMissing(missing, *_currencyConfiguration);
    offer->Setup(
        rubies, text,
        {this,
         [this, offer, heroConfigurations, previewIndexHero, previewHeroId, using_, rubies, rubiesNeeded] {
             if (Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(Currentcy::Ruby) < rubiesNeeded) {
                 offer->ShowListShopRubyPackage(true);
                 return;
             }
             CurrencyBag paid = using_;
             AddToBag(paid, Currentcy::Ruby, rubies);
             if (Zorvan3D_SaveAndLoadDataManager::Instance->GetHeroUpgradeLevel(previewHeroId) <
                 heroConfigurations->GetMaxUpgradeLevel()) {
                 PayAndRaiseLevel(*heroConfigurations, previewIndexHero, previewHeroId, paid);
             }
             offer->OnClose();
         }},
        false);
}

void Zorvan3D_HeroesUI::PlayMilestoneEffect(int newLevel) {
    if ((newLevel + 1) % LEVELS_A_MILESTONE != 0) return;
    const int icon = (newLevel + 1) / LEVELS_A_MILESTONE - 1;
    // A hero may have more levels than milestone icons.
    if (icon < 0 || icon >= static_cast<int>(_heroABUI.size())) return;
    auto& milestone = _heroABUI[static_cast<std::size_t>(icon)]->Object();
    _upgradeFX->Object().AttachTo(&milestone);
    _upgradeFX->Object().SetLocalPosition({});
    _upgradeFX->Play();
    engine::TweenScale(&milestone, MILESTONE_POP_SCALE, MILESTONE_POP_SECONDS).OnComplete(this, [this, icon] {
        engine::TweenScale(&_heroABUI[static_cast<std::size_t>(icon)]->Object(), 1.f, MILESTONE_SETTLE_SECONDS);
    });
    PlaySoundWhenUnlockNewABHero();
}

void Zorvan3D_HeroesUI::PlaySoundWhenUnlockNewABHero() {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audipClipForUnlockNewABHero,
                                                       _upgradeButton->Object().Position(), 1.f);
}

// The badges count again on every change of a balance, but a purchase pays before it stores the new ownership or
// level: counted then, a hero just bought would have no badge and a hero just raised would keep his though his next
// level is out of reach. So they count once more when the purchase is stored.
void Zorvan3D_HeroesUI::RecountHeroBadges() {
    Zorvan3D_NotificationBadgeManager::Instance->SetupAmountHerosCanUpgrading();
}

void Zorvan3D_HeroesUI::RefreshHeader(Currentcy currency) {
    MainScreenUI().UpdateTextAmountCurrency(currency);
}

}  // namespace Zorvan3D::inline UI
