/*
 * Fills a package tile with its price and contents and carries out its purchase. Setup keeps a
 * working copy of the configured package, with the product id from the remote data, and the
 * purchase reads that copy. OnBuyIAP splits a tap: real money goes to the store and is claimed in
 * a callback, while other currencies are handled here. Of those, a package with chests waits for a
 * confirmation in a popup before it is paid, and the rest are paid at once. Payments of earlier
 * runs are claimed through the same method as new ones.
 */
#include "economy/shop/shop_package_ui.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/config/chests/chest_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "core/utils/reward_effects.h"
#include "core/utils/texts.h"
#include "economy/chests/chest_detail_waiting_for_open.h"
#include "economy/chests/chest_ui.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/package_for_sale.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr auto BOUGHT_TEXT = "BOUGHT";

// What a package holds is written in full, a blank between thousands ("12 500"), as the shop rules have it; prices,
// balances and combat power elsewhere stay ungrouped below 10,000 and shorten above ("1400", "24K").
std::string AmountText(int amount) {
    return Zorvan3D_GameUtils::ConvertAmountIntoStringHasSeparatorCharacter(amount, " ");
}

void SetAmount(const CommonResourceUI& row, int amount) {
    row._textAmountResourcesWillBeClaimed->SetText(AmountText(amount));
}

// Every row of a kind shows the first item of that kind.
template <class Rows, class Items>
void ShowFirstAmount(const Rows& rows, const Items& items) {
    // front() needs an item; with none, the rows keep the text they already have.
    if (items.empty()) return;
    for (const auto& row : rows) SetAmount(row, items.front().Amount());
}

}  // namespace

void CommonResourceUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountResourcesWillBeClaimed, _tfmIcon);
    // The icon is not required: without one, a claimed currency flies from the tile itself.
    fields.Need(_textAmountResourcesWillBeClaimed);
}

void CurrencyResourceUI::Describe(engine::Fields& fields) {
    CommonResourceUI::Describe(fields);
    ENGINE_FIELDS(fields, _currencyKind);
}

void ChestResourceUI::Describe(engine::Fields& fields) {
    CommonResourceUI::Describe(fields);
    ENGINE_FIELDS(fields, _chestKind, _textLevelOfArena);
    fields.Need(_textLevelOfArena);
}

void ChestResourceUI::UpdateTextLevelOfArena(const std::string& text) {
    _textLevelOfArena->SetText(text);
}

ENGINE_REGISTER(Zorvan3D_ShopPackageUI);

void Zorvan3D_ShopPackageUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _IAPPackageConfigurations, _etBuy, _textPrice, _textPromotion, _listCurrencyResourceUIs,
                  _listChestResourceUIs, _listHeroResourceUIs, _listWeaponResourceUIs, _listGearResourceUIs);
    fields.Need(_IAPPackageConfigurations, _etBuy, _textPrice, _textPromotion);
}

void Zorvan3D_ShopPackageUI::OnCreate() {
    // Works with whatever remote data is loaded by now, possibly none; OnFirstFrame hands over
    // ResetUpPackages so that the tile can be set up again.
    ResetUpPackages(PackageForSale::LoadedPackageData());
    Zorvan3D_EventTriggerExtensions::AddListener(_etBuy, engine::PointerEventKind::Click, this,
                                                 &Zorvan3D_ShopPackageUI::OnBuyIAP);
}

void Zorvan3D_ShopPackageUI::OnFirstFrame() {
    PackageForSale::ClaimPaymentsOfEarlierRuns(
        mIAPPackage, {this, &Zorvan3D_ShopPackageUI::ResetUpPackages},
        {this, &Zorvan3D_ShopPackageUI::ClaimResourceIfBuyIAPSuccessBy_RealMoney});
}

void Zorvan3D_ShopPackageUI::OnEnable() {
    // Takes away a tile that was left on show, reading as bought, when its payment was claimed.
    if (IsBoughtOnce()) Object().SetActive(false);
}

std::string Zorvan3D_ShopPackageUI::GetPackageKind() const {
    // Read from the configuration, not the working copy, so it can be asked before Setup has run.
    return _IAPPackageConfigurations->IAPPackage().PackageKind();
}

void Zorvan3D_ShopPackageUI::ResetUpPackages(const std::optional<IAPData>& data) {
    // Starts from the configured package each time, so a product id from an earlier call does not
    // linger.
    Setup(PackageForSale::WithRemoteProductID(_IAPPackageConfigurations->IAPPackage(), data));
}

void Zorvan3D_ShopPackageUI::Setup(IAPPackage package) {
    // Stored first, because the price, the contents and the bought-once test below all read the
    // working copy.
    mIAPPackage = std::move(package);
    _textPrice->SetText(PriceText());
    _textPromotion->SetText(mIAPPackage.Promotion());
    ShowContents();
    // A package sold once only, such as the starter pack, is offered no more once it is bought.
    if (IsBoughtOnce()) Object().SetActive(false);
}

bool Zorvan3D_ShopPackageUI::IsBoughtOnce() const {
    // Only a non-consumable can count as bought once; others can be bought again. The save is
    // asked by package id, not by the product id that remote data may replace.
    return mIAPPackage.ProductType() == ProductType::NonConsumable &&
           Zorvan3D_SaveAndLoadDataManager::Instance->HasBoughtOneTimePackage(mIAPPackage.PackageID());
}

std::string Zorvan3D_ShopPackageUI::PriceText() const {
    return PackageForSale::PriceText(mIAPPackage, *_IAPPackageConfigurations->CurrencyConfiguration());
}

void Zorvan3D_ShopPackageUI::ShowContents() {
    // Rows and items are matched by currency, not by position. A row whose currency the package
    // lacks keeps its text.
    for (const CurrencyResourceUI& row : _listCurrencyResourceUIs) {
        const auto& items = mIAPPackage.ListIAPCurrencies();
        const auto item = std::ranges::find(items, row.CurrencyKind(), &IAPCurrency::CurrencyKind);
        if (item != items.end()) SetAmount(row, item->Amount());
    }
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    for (ChestResourceUI& row : _listChestResourceUIs) {
        const auto& items = mIAPPackage.ListIAPChests();
        const auto item = std::ranges::find(items, row.ChestKind(), &IAPChest::ChestKind);
        if (item == items.end()) continue;
        SetAmount(row, item->Amount());
        // The map index counts from zero, so index 0 reads "ARENA 1".
        row.UpdateTextLevelOfArena(engine::Format("ARENA {}", save->GetCurrentMapIndex() + 1));
    }
    ShowFirstAmount(_listHeroResourceUIs, mIAPPackage.ListIAPHeroes());
    ShowFirstAmount(_listWeaponResourceUIs, mIAPPackage.ListIAPWeapons());
    ShowFirstAmount(_listGearResourceUIs, mIAPPackage.ListIAPGears());
}

void Zorvan3D_ShopPackageUI::OnBuyIAP() {
    // The bought-once test is needed although such tiles get hidden: right after its purchase the
    // tile is still on show and can be tapped.
    if (mDrag.IsDragging() || mIAPPackage.PackageKind().empty() || IsBoughtOnce()) return;
    if (mIAPPackage.BuyByCurrencyKind() != Currentcy::RealMonney) return ClaimResourceIfBuyIAPSuccessBy_NonRealMoney();
    // Nothing is given here; the claim waits for the store's callback.
    Zorvan3D_IAPManager::Instance->BuyProductID(mIAPPackage,
                                                {this, [this] { ClaimResourceIfBuyIAPSuccessBy_RealMoney(); }});
}

void Zorvan3D_ShopPackageUI::ClaimResourceIfBuyIAPSuccessBy_RealMoney() {
    if (mIAPPackage.PackageKind().empty() || mIAPPackage.PackageID().empty()) return;
    // On false nothing flies, and the accompanying action stays in place for a later payment.
    if (!PackageForSale::GrantPayment(mIAPPackage)) return;
    // Bought once, it stays on show until its page is next opened, so that its currencies fly from it, but reads as
    // bought and sells no more.
    if (mIAPPackage.ProductType() == ProductType::NonConsumable) _textPrice->SetText(BOUGHT_TEXT);
    for (const IAPCurrency& item : mIAPPackage.ListIAPCurrencies())
        StartRoutine(ShowClaimCurrenciesEffect(item.CurrencyKind()));
    // The member is emptied before the action runs, so it runs once, and an action that sets a
    // successor does not have it wiped afterwards.
    if (mAccompanyingActionIfBuyIAPSuccessfully) std::exchange(mAccompanyingActionIfBuyIAPSuccessfully, nullptr)();
}

void Zorvan3D_ShopPackageUI::CreditCurrencies() {
    for (const IAPCurrency& item : mIAPPackage.ListIAPCurrencies()) {
        Zorvan3D_GameUtils::Credit(item.CurrencyKind(), item.Amount());
        StartRoutine(ShowClaimCurrenciesEffect(item.CurrencyKind()));
    }
}

void Zorvan3D_ShopPackageUI::ClaimResourceIfBuyIAPSuccessBy_NonRealMoney() {
    if (mIAPPackage.PackageKind().empty() || mIAPPackage.PackageID().empty()) return;
    // Converted once, so that the check, the popup and the payment all use the same whole number.
    const int price = engine::ToInt(mIAPPackage.Price());
    const Currentcy paying = mIAPPackage.BuyByCurrencyKind();
    // This branch takes no payment: the popup gets the price and a callback, and OpenChestsPaidFor
    // pays on confirmation.
    if (!mIAPPackage.ListIAPChests().empty()) {
        const auto chests = Zorvan3D_ChestManager::Instance;
        const auto popup =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ChestDetailWaitingForOpen>(false, true);
        for (const IAPChest& item : mIAPPackage.ListIAPChests()) {
            if (!popup) break;
            // The price is that of the whole package, and the callback opens all of its chests. A
            // package of two chests priced at 100 thus costs 100 when confirmed, not 200.
            popup->SetupForOpenChestInShop(chests->GetChestConfiguration(item.ChestKind()), paying, price,
                                           {this, [this, price] { OpenChestsPaidFor(price); }});
            popup->Object().SetActive(true);
        }
    } else if (!Zorvan3D_GameUtils::CanPay(paying, price)) {
        // Tested before anything is credited: with 50 coins, a package of 500 coins priced at 100
        // coins is refused.
        ShowWarningNotEnoughResources();
    } else {
        // Credited first, on the balance as it was: a package of coins for coins is no cheaper for what it gives.
        CreditCurrencies();
        Zorvan3D_GameUtils::TryToPay(paying, price);
    }
    // For chests nothing has been paid at this point, which is why OpenChestsPaidFor refreshes the
    // amounts itself.
    Zorvan3D_GameUtils::UpdateAmountForCurrencyUI();
}

// The check gives every chest an arena for each map, so each chest of the package opens once it is paid.
void Zorvan3D_ShopPackageUI::OpenChestsPaidFor(int price) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto chests = Zorvan3D_ChestManager::Instance;
    // The chest screen may be inactive at this moment, so inactive objects are searched too.
    const auto chestUI = engine::Find<Zorvan3D_ChestUI>(engine::Inactive::Include);
    const Currentcy paying = mIAPPackage.BuyByCurrencyKind();
    // Paid once for the package, before the loop. The balance may have changed while the popup was
    // open, so the payment can still fail, and then no chest opens.
    if (!Zorvan3D_GameUtils::TryToPay(paying, price)) return;
    // A player past the last arena of a chest's table gets that last arena's rewards, rather than none.
    for (const IAPChest& item : mIAPPackage.ListIAPChests()) {
        const auto chest = chests->GetChestConfiguration(item.ChestKind());
        // With 10 arenas the last index is 9, so map index 12 gives 9 and map index 3 stays 3. The
        // table needs at least one arena: an upper bound of -1 would break the precondition of
        // std::clamp.
        const int lastArena = static_cast<int>(chest->ArenaChestRewards().size()) - 1;
        chestUI->OpenChestFromOtherSource(chest, std::clamp(save->GetCurrentMapIndex(), 0, lastArena));
    }
    Zorvan3D_GameUtils::UpdateAmountForCurrencyUI();
}

void Zorvan3D_ShopPackageUI::ShowWarningNotEnoughResources() {
    Zorvan3D_WarningPopup::RefuseForResources(ScreenPointOf(Object()));
}

engine::Routine Zorvan3D_ShopPackageUI::ShowClaimCurrenciesEffect(Currentcy kind) {
    // The positions below are read a frame after the claim, not at the moment of it.
    co_await engine::NextFrame();
    // A row counts only if it has an icon as well; failing that, the flight starts at the tile.
    const auto row = std::ranges::find_if(_listCurrencyResourceUIs, [kind](const CurrencyResourceUI& candidate) {
        return candidate.CurrencyKind() == kind && candidate._tfmIcon;
    });
    engine::Vector3 from =
        row != _listCurrencyResourceUIs.end() ? ScreenPointOf(*row->_tfmIcon) : ScreenPointOf(Object());
    // A pack granted at launch, for a payment that a kill cut off, is on a page out of sight.
    const engine::Vector2 screen = engine::CurrentDevice().ScreenSize();
    const bool isInSight = from.x >= 0.f && from.y >= 0.f && from.x <= screen.x && from.y <= screen.y;
    // On a screen of 1080 by 1920, a start at x = -500 moves to the middle, (540, 960). Points
    // exactly on the edge count as in sight.
    if (!isInSight) from = engine::Vector3(screen / 2.f, 0.f);
    FlyClaimedCurrency(kind, from, CLAIM_FLIGHT_SECONDS);
}

void Zorvan3D_ShopPackageUI::CallBackWhenOpenChest() {
    // Hides the parent, not the tile, so the tile's own active flag is untouched: when the parent
    // returns, a tile hidden as bought stays hidden.
    if (const auto parent = Object().Parent()) parent->SetActive(false);
}

void Zorvan3D_ShopPackageUI::CallBackWhenCloseChest() {
    if (const auto parent = Object().Parent()) parent->SetActive(true);
}

}  // namespace Zorvan3D::inline UI
