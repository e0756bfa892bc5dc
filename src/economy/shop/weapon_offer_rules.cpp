/*
 * Holds the steps that weapon offers share: timing the free reroll, paying and granting, summing
 * up a package for its labels, and refreshing the screens afterwards. The functions keep no state
 * of their own; they work on the save, the managers and the scene. In a sale, PayAndCredit and
 * GrantRandomWeapons return what they gave, for the reveal, and RebuildInventoryAndHeader follows
 * once everything is granted.
 */
#include "economy/shop/weapon_offer_rules.h"

#include <algorithm>

#include "core/config/weapons/weapon_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/chance.h"
#include "core/utils/payment.h"
#include "engine/base/scalar.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI::WeaponOfferRules {

// Zero or less means that the free reroll is ready, and the value keeps falling below zero as time
// passes. An empty result means that there is no last reroll to count from, which callers treat
// apart from being ready.
std::optional<double> SecondsToFreeReroll(const std::optional<engine::DateTime>& lastReroll) {
    if (!lastReroll) return std::nullopt;
    // A clock moved back before the last reroll waits one whole cooldown, not more.
    return std::min(COOLDOWN_TO_REROLL,
                    COOLDOWN_TO_REROLL - (engine::CurrentDevice().UtcNow() - *lastReroll).TotalSeconds());
}

std::vector<Zorvan3D_WeaponManager::ConfigurationRef> GrantRandomWeapons(int count) {
    std::vector<Zorvan3D_WeaponManager::ConfigurationRef> granted;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    for (int place = 0; place < count; ++place) {
        int stars = 1;
        // Each weapon draws afresh. The two-star check runs only after the three-star one fails,
        // so swapping them would change the odds of both.
        if (Zorvan3D_GameUtils::CheckLuckyFromFactor(10.f)) {
            stars = 3;
        } else if (Zorvan3D_GameUtils::CheckLuckyFromFactor(20.f)) {
            stars = 2;
        }
        std::ranges::copy(weapons->GrantNewWeapons(stars, 1), std::back_inserter(granted));
    }
    return granted;
}

// Expects a price that the caller has already found affordable, as CanAfford does. The bag repeats
// exactly what was credited, so the reveal matches the save.
CurrencyBag PayAndCredit(const IAPPackage& package) {
    CurrencyBag credited;
    Zorvan3D_GameUtils::TryToPay(package.BuyByCurrencyKind(), engine::ToInt(package.Price()));
    for (const IAPCurrency& item : package.ListIAPCurrencies()) {
        Zorvan3D_GameUtils::Credit(item.CurrencyKind(), item.Amount());
        AddToBag(credited, item.CurrencyKind(), item.Amount());
    }
    return credited;
}

int SumOfWeaponTokens(const IAPPackage& package) {
    int tokens = 0;
    for (const IAPCurrency& item : package.ListIAPCurrencies()) {
        const int index = static_cast<int>(item.CurrencyKind());
        // Relies on the enum keeping all weapon tokens together between these two, both included;
        // another kind placed among them would be counted as well.
        const bool isWeaponToken =
            index >= static_cast<int>(Currentcy::PistolToken) && index <= static_cast<int>(Currentcy::ExplosiveToken);
        if (isWeaponToken) tokens += item.Amount();
    }
    return tokens;
}

// A later coin entry replaces an earlier one: 100 and then 250 gives 250, not 350. Without coins
// the result is empty, and the label can be left alone.
std::optional<int> LastCoinAmount(const IAPPackage& package) {
    std::optional<int> coins;
    for (const IAPCurrency& item : package.ListIAPCurrencies())
        if (item.CurrencyKind() == Currentcy::Coin) coins = item.Amount();
    return coins;
}

void StartCountdown(const engine::Ref<Zorvan3D_TextCountRemainingTime>& countdown, double seconds) {
    countdown->Object().SetActive(true);
    countdown->SetupText(seconds);
}

void RefuseShortfall(const engine::Ref<engine::Button>& button, engine::Vector2 drift) {
    // Without a button the warning starts mid-screen: 1080 by 1920 gives (540, 960).
    const engine::Vector3 at = button
                                   ? ScreenPointOf(button->Object())
                                   : engine::Vector3(engine::Vector2(engine::CurrentDevice().ScreenSize()) / 2.f, 0.f);
    Zorvan3D_WarningPopup::RefuseForResources(at, Zorvan3D_WarningPopup::USUAL_FONT_SIZE, drift);
}

void RebuildInventoryAndHeader() {
    // The inventory may be inactive behind a popup, so inactive objects are searched too, and it
    // is skipped if there is none.
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>(engine::Inactive::Include)) inventory->Setup();
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    home->UpdateTextAmountCurrency(Currentcy::Coin);
    home->UpdateTextAmountCurrency(Currentcy::Ruby);
}

}  // namespace Zorvan3D::inline UI::WeaponOfferRules
