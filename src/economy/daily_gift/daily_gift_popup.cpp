/*
 * Shows a row of daily gifts and pays the next one, once or doubled after an advert. The launch
 * hook shows the popup and calls Setup, which draws tiles, buttons and countdown from the saved
 * order number and the game manager's due check. A tap on either button passes that check again
 * before Claim pays the day's gift. Token gifts first go through a selection popup; the others are
 * paid at once. Each paid claim ends in RecordClaim, which saves the new order and runs Setup
 * again, so the display follows the save.
 */
#include "economy/daily_gift/daily_gift_popup.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/economy/daily_gift_so.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "economy/rewards/owned_lists.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/select_token_popup.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float CLAIMED_FONT_SIZE = 42.f;
constexpr float FLIGHT_SECONDS = 2.f;

using GiftInfo = Zorvan3D_DailyGiftSO::DailyGiftInfo;

// A day gives the first of its parts that is filled.
enum class GiftKind { Currency, WeaponTokens, GearTokens, Energy, Weapons, Gears, None };

// The order of these tests is the priority: a day filled with 50 currency and 3 energy counts as
// Currency, and its energy is neither shown nor paid. ShowTile and Claim both ask here, which
// keeps the picture on a tile and the payment in step. A new kind needs a test here, a show call
// in ShowTile and a case in Claim.
GiftKind KindOf(const GiftInfo& gift) {
    if (gift.CurrencyInfo()._amountCurrency > 0) return GiftKind::Currency;
    if (gift.AmountWeaponToken() > 0) return GiftKind::WeaponTokens;
    if (gift.AmountGearToken() > 0) return GiftKind::GearTokens;
    if (gift.AmountEnergy() > 0) return GiftKind::Energy;
    if (gift.AmountWeapon().Amount() > 0) return GiftKind::Weapons;
    if (gift.AmountGear().Amount() > 0) return GiftKind::Gears;
    return GiftKind::None;
}

// Weapons and gears drawn for a day are revealed as a chest's would be.
void RevealDrawnItems(const Zorvan3D_ShowingRewardsFromChest::Weapons* weapons,
                      const Zorvan3D_ShowingRewardsFromChest::Gears* gears) {
    RebuildOwnedLists();
    Zorvan3D_ShowingRewardsFromChest::Reveal(nullptr, weapons, gears);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_DailyGiftUI);
ENGINE_REGISTER(Zorvan3D_DailyGiftPopup);

ENGINE_ON_HOOK(Zorvan3D_GameManager::OnDailyGiftDue, [] {
    // Only the home screen's registry holds the gift; an area's has none to show.
    if (const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_DailyGiftPopup>()) {
        // OnCreate only wires the buttons, so the tiles stay unfilled until this call.
        popup->Setup();
    }
});

void Zorvan3D_DailyGiftUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountGift, _currencyIcon, _weaponTokenIcon, _gearTokenIcon, _energyIcon, _weaponIcon,
                  _gearIcon, _currencyCaption, _tfmClammed, _tfmCanClaim);
    fields.Need(_textAmountGift, _currencyIcon, _weaponTokenIcon, _gearTokenIcon, _energyIcon, _weaponIcon, _gearIcon,
                _currencyCaption, _tfmClammed, _tfmCanClaim);
}

void Zorvan3D_DailyGiftPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _dailyGiftSO, _currencySO, _weaponFrameSO, _gearFrameSO, _energyIcon, _btnClaimGift,
                  _btnClaimGiftByWatchAds, _listGiftUI, _textTimeToNextGift);
    fields.Need(_dailyGiftSO, _currencySO, _weaponFrameSO, _gearFrameSO, _energyIcon, _btnClaimGift,
                _btnClaimGiftByWatchAds, _listGiftUI, _textTimeToNextGift);
}

void Zorvan3D_DailyGiftPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_btnClaimGift, this, &Zorvan3D_DailyGiftPopup::OnClaimGift);
    OnClick(_btnClaimGiftByWatchAds, this, &Zorvan3D_DailyGiftPopup::OnClaimGiftByWatchAds);
    // Greyed once today's gift is claimed, the buttons still say so when tapped.
    _btnClaimGift->OnRefusedClick().Add(this, &Zorvan3D_DailyGiftPopup::OnClaimGift);
    // The claim handlers test the due state themselves, so one handler can serve both events: an
    // accepted tap goes on to the gift, a refused one ends in the warning.
    _btnClaimGiftByWatchAds->OnRefusedClick().Add(this, &Zorvan3D_DailyGiftPopup::OnClaimGiftByWatchAds);
}

void Zorvan3D_DailyGiftPopup::Setup() {
    // The saved order counts from 1 and names the next gift, while tiles count from 0. With order
    // 4, claimed is 3: tiles 0 to 2 are marked as claimed and tile 3 is the one on offer.
    const int claimed = Zorvan3D_SaveAndLoadDataManager::Instance->GetOrderClaimDailyGift() - 1;
    const bool isDue = Zorvan3D_GameManager::HasPassedTimeToClaimDailyGift();
    for (int day = 0; day < static_cast<int>(_listGiftUI.size()); ++day) {
        const auto& tile = _listGiftUI[day];
        SetShown(tile->_tfmClammed, day < claimed);
        // At most one tile matches, and none does once today's gift is taken, though the day that
        // comes next keeps its picture.
        SetShown(tile->_tfmCanClaim, isDue && day == claimed);
        ShowTile(*tile, day);
    }
    for (const auto& button : {_btnClaimGift, _btnClaimGiftByWatchAds}) button->SetInteractable(isDue);
    ShowTimeToNextGift(isDue);
}

// Greyed buttons alone would not say when the next gift comes. The day turns over at the midnight after the time
// taken at launch, and that time has run on for as long as the game has been open. Should the game stay open past that
// midnight, the count ends and hides itself, and the next gift waits for the next launch, which reads the time again.
void Zorvan3D_DailyGiftPopup::ShowTimeToNextGift(bool isDue) const {
    const engine::DateTime now = Zorvan3D_GameManager::BeganTimeOfCurrentSeasion() +
                                 engine::TimeSpan::FromSeconds(static_cast<double>(engine::Time::RealNow()));
    // Date() drops the time of day, so this is the distance to the coming midnight: at 21:30 it is
    // 2.5 hours, or 9000 seconds. At midnight exactly it is a full day, never zero.
    const double seconds = (now.Date() + engine::TimeSpan::FromDays(1) - now).TotalSeconds();
    // A launch time of Min stands for no known date, and a countdown from it would be meaningless,
    // so the label stays hidden.
    const bool isShown = !isDue && Zorvan3D_GameManager::BeganTimeOfCurrentSeasion() != engine::DateTime::Min();
    _textTimeToNextGift->Object().SetActive(isShown);
    if (isShown) _textTimeToNextGift->SetupText(seconds);
}

void Zorvan3D_DailyGiftPopup::ShowTile(Zorvan3D_DailyGiftUI& tile, int day) const {
    // A row may have more tiles than the configuration has days; a tile without a gift keeps the
    // look it already had.
    const GiftInfo* gift = _dailyGiftSO->GetDailyGiftInfo(day);
    if (!gift) return;
    const GiftKind kind = KindOf(*gift);
    // Called once for each kind, so that five icons are hidden and one is shown whatever the tile
    // displayed before. Only the matching call writes the amount; for None every icon is hidden
    // and the old text remains. Without a sprite the icon keeps the picture it has.
    const auto show = [&](const Zorvan3D_DailyGiftUI::Image& icon, GiftKind itsKind, engine::Ref<engine::Sprite> sprite,
                          int amount) {
        SetShown(icon, kind == itsKind);
        if (kind != itsKind) return;
        if (sprite) icon->SetSprite(sprite);
        tile._textAmountGift->SetText(std::to_string(amount));
    };
    const auto& currency = gift->CurrencyInfo();
    // The arguments are evaluated for every tile, whatever its kind, so the icon and frame lookups
    // here and below must also cope with the values of a part that is not filled.
    show(tile._currencyIcon, GiftKind::Currency, _currencySO->GetTokenIcon(currency._currencyKind),
         currency._amountCurrency);
    if (kind == GiftKind::Currency) {
        tile._currencyCaption->SetText(engine::ToUpper(_currencySO->GetCurrencyName(currency._currencyKind)));
    }
    show(tile._weaponTokenIcon, GiftKind::WeaponTokens, _currencySO->GetUnknowWeaponTokenIcon(),
         gift->AmountWeaponToken());
    show(tile._gearTokenIcon, GiftKind::GearTokens, _currencySO->GetUnknowGearTokenIcon(), gift->AmountGearToken());
    show(tile._energyIcon, GiftKind::Energy, _energyIcon, gift->AmountEnergy());
    // The items are not drawn until the claim, so the tile can show only the frame of their rarity
    // and how many there will be.
    show(tile._weaponIcon, GiftKind::Weapons, _weaponFrameSO->GetFrameWeapon(gift->AmountWeapon().Rarity()),
         gift->AmountWeapon().Amount());
    show(tile._gearIcon, GiftKind::Gears, _gearFrameSO->GetFrameWeapon(gift->AmountGear().Rarity()),
         gift->AmountGear().Amount());
}

void Zorvan3D_DailyGiftPopup::Refuse(const engine::Ref<engine::Button>& button, const std::string& message,
                                     float fontSize) const {
    Zorvan3D_WarningPopup::Show(message, ScreenPointOf(button->Object()), fontSize);
}

void Zorvan3D_DailyGiftPopup::OnClaimGift() {
    if (!Zorvan3D_GameManager::HasPassedTimeToClaimDailyGift())
        return Refuse(_btnClaimGift, "You claimmed gift", CLAIMED_FONT_SIZE);
    Claim(1, ScreenPointOf(_btnClaimGift->Object()));
}

void Zorvan3D_DailyGiftPopup::OnClaimGiftByWatchAds() {
    if (!Zorvan3D_GameManager::HasPassedTimeToClaimDailyGift())
        return Refuse(_btnClaimGiftByWatchAds, "You claimmed gift", CLAIMED_FONT_SIZE);
    // The callback holds this object by reference, so it must outlive the advert. Its screen point
    // is read when the callback runs, not at the tap.
    engine::SceneObject& button = _btnClaimGiftByWatchAds->Object();
    OfferRewardAdvert(EndPoint::DAILY_GIFT, button, {this, [this, &button] { Claim(2, ScreenPointOf(button)); }});
}

// The factor multiplies whatever the day gives: 100 of a currency with factor 2 pays 200, and 2
// weapons become 4 of the same rarity. The order is read from the save at payment and handed on to
// RecordClaim, so the day paid is the day counted. A day without a gift returns with nothing paid
// and nothing recorded.
void Zorvan3D_DailyGiftPopup::Claim(int factor, engine::Vector3 from) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const int order = save->GetOrderClaimDailyGift();
    const GiftInfo* gift = _dailyGiftSO->GetDailyGiftInfo(order - 1);
    if (!gift) return;
    switch (KindOf(*gift)) {
        case GiftKind::Currency: {
            const Zorvan3D_CurrencyInfo& currency = gift->CurrencyInfo();
            Zorvan3D_GameUtils::Credit(currency._currencyKind, currency._amountCurrency * factor);
            FlyClaimedCurrency(currency._currencyKind, from, FLIGHT_SECONDS);
            return RecordClaim(order);
        }
        case GiftKind::WeaponTokens:
            // No RecordClaim follows here, since OfferTokens records the day in its callback.
            // Recording it here as well would count a day whose tokens are not yet chosen.
            return OfferTokens(gift->AmountWeaponToken() * factor, true, order, from);
        case GiftKind::GearTokens:
            return OfferTokens(gift->AmountGearToken() * factor, false, order, from);
        case GiftKind::Energy:
            save->UpdateEnergyResource(gift->AmountEnergy() * factor, true);
            FlyClaimedEnergy(from);
            return RecordClaim(order);
        // The reveal lists only what was granted, never an empty place.
        case GiftKind::Weapons: {
            const AmountWeaponAndGear& weapons = gift->AmountWeapon();
            const auto granted =
                Zorvan3D_WeaponManager::Instance->GrantNewWeapons(weapons.Rarity(), weapons.Amount() * factor);
            RevealDrawnItems(&granted, nullptr);
            return RecordClaim(order);
        }
        case GiftKind::Gears: {
            const AmountWeaponAndGear& gears = gift->AmountGear();
            const auto granted = Zorvan3D_GearManager::Instance->GrantNewGears(gears.Rarity(), gears.Amount() * factor);
            RevealDrawnItems(nullptr, &granted);
            return RecordClaim(order);
        }
        // The order does not advance, so the same day stays next in line.
        case GiftKind::None:
            return;
    }
}

// The tokens are paid, and the day counted, only once the player has chosen their kind.
void Zorvan3D_DailyGiftPopup::OfferTokens(int amount, bool isWeaponToken, int order, engine::Vector3 from) {
    // The two flags are opposites, so the choice is between weapon tokens or gear tokens, not
    // both. The amount is already multiplied by the factor, and the callback keeps its own copies
    // of amount, order and starting point.
    Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SelectTokenPopup>()->Setup(
        amount, isWeaponToken, !isWeaponToken, {this, [this, amount, order, from](Currentcy kind) {
                                                    Zorvan3D_GameUtils::Credit(kind, amount);
                                                    FlyClaimedCurrency(kind, from, FLIGHT_SECONDS);
                                                    RecordClaim(order);
                                                }});
}

void Zorvan3D_DailyGiftPopup::RecordClaim(int order) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The time stored is the launch time, from which ShowTimeToNextGift also counts, not the
    // moment of the tap.
    save->UpdateClaimmedTimeOfDailyGift(Zorvan3D_GameManager::BeganTimeOfCurrentSeasion());
    // The order counts from 1, so it equals the number of tiles on the last day: with 7 tiles,
    // claiming order 7 passes 8 to the save together with true.
    const bool isLastDay = order == static_cast<int>(_listGiftUI.size());
    save->UpdateOrderClaimDailyGift(order + 1, isLastDay);
    // Redraws the row from what was just saved: the claimed mark moves on and the buttons follow
    // the new due state.
    Setup();
}

}  // namespace Zorvan3D::inline UI
