// Selling: choosing gears by their stars, what the chosen ones fetch, and the sale.

#include <algorithm>

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/managers.h"
#include "core/utils/payment.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/workshop/gear_workshop_ui.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// The limit is inclusive: LayOutCurrencyRows shrinks the rows only when more than this many are
// shown.
constexpr int MOST_NORMAL_ROWS = 4;
// Serves as both the length of the icons' flight and the wait before the main screen's amounts are
// refreshed, so the two stay in step.
constexpr float SOLD_FLIGHT_SECONDS = 1.5f;

using Save = Zorvan3D_SaveAndLoadDataManager;

}  // namespace

// Toggles all gears of one star at once. The new state comes from the star button's mark, not from
// the gears, so gears picked one by one beforehand end up in the same state as the rest.
void Zorvan3D_GearWorkshopUI::OnSelectGearsToSell(int star) {
    // The mark holds the button's state: a button without one reads as unmarked whatever is pressed, and only drops.
    const auto index = static_cast<std::size_t>(star - 1);
    bool isSelecting = false;
    if (index < _listSelectingGearsBasedOnStarButtons.size()) {
        const auto mark = _listSelectingGearsBasedOnStarButtons[index]._tfmSelectedIcon;
        isSelecting = mark && !mark->IsActive();
        SetShown(mark, isSelecting);
    }
    // The two lists run in parallel: entry i of the detail views belongs to gear i. The walk stops
    // at the shorter one, so neither is read past its end.
    for (std::size_t i = 0; i < mListOfOwningGears.size() && i < mListGearDetailUI.size(); ++i) {
        const Zorvan3D_GearInfo& gear = mListOfOwningGears[i];
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear) || gear.GearConfigurations()->GearStar() != star) continue;
        // A gear in use keeps its state, so a star button can't put it up for sale.
        if (IsEquipped(gear)) continue;
        mListGearDetailUI[i]->ControlSelectStateOfThisGearToSell(isSelecting);
    }
    if (!mCollectionOfGearsWillBeSelled.empty()) {
        UpdateUIForSellAction();
        ShowOrHideSellButton(true);
    }
}

// Builds each row's total from zero, so it can be called after every change of selection. With two
// chosen gears that fetch 100 and 250 of a row's currency, the row shows 350.
void Zorvan3D_GearWorkshopUI::UpdateUIForSellAction() {
    for (const CurrencyUI& row : _listCurrencyWillBeClaimed) {
        int total = 0;
        for (const Zorvan3D_GearInfo& gear : mCollectionOfGearsWillBeSelled) {
            if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) continue;
            const auto& configuration = *gear.GearConfigurations();
            const auto& sell = configuration.GetGearAttributes(configuration.GearKind()).GetListCurrenciesInfoForSell();
            // One entry is read per gear and currency, while OnSell pays each positive entry. The
            // preview matches the payment as long as a gear's list names a currency once and holds
            // no negative amount.
            const auto entry = std::ranges::find(sell, row._currencyKind, &Zorvan3D_CurrencyInfo::_currencyKind);
            if (entry != sell.end()) total += entry->_amountCurrency;
        }
        ShowRewardLine(row._tfmContainCurrencyUI, total);
        row._iconCurrency->SetSprite(_currencyConfiguration->GetTokenIcon(row._currencyKind));
        row._textAmountCurrencies->SetText(std::to_string(total));
    }
    // Must follow the loop, because the layout counts the rows that are active by then.
    LayOutCurrencyRows();
}

// Past four kinds of currency the rows shrink, so that they all fit.
void Zorvan3D_GearWorkshopUI::LayOutCurrencyRows() {
    const auto isShown = [](const CurrencyUI& row) {
        return row._tfmContainCurrencyUI && row._tfmContainCurrencyUI->IsActive();
    };
    // Four shown rows keep the normal size and a fifth makes all of them small. Both sizes are
    // assigned on every pass, so the rows grow back when the count drops.
    const bool isSmall = std::ranges::count_if(_listCurrencyWillBeClaimed, isShown) > MOST_NORMAL_ROWS;
    _gridContainsListCurrencyUIs->SetCellSize(isSmall ? _smallCellSizeForGridContainsListCurrencyUIs
                                                      : _normalCellSizeForGridContainsListCurrencyUIs);
    const engine::Vector2 scale = isSmall ? _smallLocalScale : _normalLocalScale;
    for (const CurrencyUI& row : _listCurrencyWillBeClaimed) {
        if (isShown(row)) row._tfmContainCurrencyUI->SetLocalScale({scale, 0.f});
    }
}

// The sell button and the two layers are opposites: showing one hides the others.
void Zorvan3D_GearWorkshopUI::ShowOrHideSellButton(bool isShow) {
    SetShown(_etSell, isShow);
    SetShown(_layerSelectTheGearsToSell, !isShow);
    SetShown(_layerTheResourcesWillBeReceived, !isShow);
}

// The gear leaves the list, the registry and the save.
void Zorvan3D_GearWorkshopUI::Forget(const Zorvan3D_GearInfo& gearInfo) {
    std::erase(mListOfOwningGears, gearInfo);
    Zorvan3D_GameUtils::GearManager()->RemoveElementFromCollectionOwnedGears(gearInfo.GearID());
    Save::Instance->RemoveOwnershipStatusForGear(gearInfo.GearID());
}

// Pays for and removes each valid gear, then starts the effect, empties the selection and rebuilds
// the view from what is left. An invalid gear is neither paid for nor removed.
void Zorvan3D_GearWorkshopUI::OnSell() {
    if (mCollectionOfGearsWillBeSelled.empty()) return;
    std::vector<Currentcy> credited;
    // Walks a copy, so the loop and the reference handed to Forget don't depend on the member
    // lists while gears are being removed.
    for (const Zorvan3D_GearInfo& gear : std::vector(mCollectionOfGearsWillBeSelled)) {
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) continue;
        const auto& configuration = *gear.GearConfigurations();
        for (const Zorvan3D_CurrencyInfo& entry :
             configuration.GetGearAttributes(configuration.GearKind()).GetListCurrenciesInfoForSell()) {
            if (entry._amountCurrency <= 0) continue;
            Zorvan3D_GameUtils::Credit(entry._currencyKind, entry._amountCurrency);
            // Keeps each currency once, so two gears that both pay in the same one are credited
            // separately but share a single flight.
            if (std::ranges::find(credited, entry._currencyKind) == credited.end())
                credited.push_back(entry._currencyKind);
        }
        Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_SellGear(configuration.GearKind(), configuration.GearStar());
        Forget(gear);
    }
    StartRoutine(ShowSoldEffect(credited));
    mCollectionOfGearsWillBeSelled.clear();
    // Setup gets its own copy of the list, so its argument isn't tied to the member it was made
    // from.
    Setup(std::vector<Zorvan3D_GearInfo>(mListOfOwningGears));
}

// The list is taken by value because the routine outlives OnSell, whose local vector is gone when
// the wait ends.
engine::Routine Zorvan3D_GearWorkshopUI::ShowSoldEffect(std::vector<Currentcy> currencies) {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (currencies.empty()) co_return;
    for (const Currentcy currency : currencies) {
        // mSoldCurrencies holds the currencies whose flight is still under way, each at most once.
        if (std::ranges::find(mSoldCurrencies, currency) == mSoldCurrencies.end()) mSoldCurrencies.push_back(currency);
    }
    // Without the popup only the flight is missing; the wait and the refresh of the amounts still
    // take place.
    if (const auto claims = popups->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true)) {
        const engine::Vector3 from = ScreenPointOf(_etSell->Object());
        for (const Currentcy currency : currencies) {
            claims->ShowClaimCurrencyEffect(currency, from, claims->GetPositionOfCurrencyBar(currency),
                                            SOLD_FLIGHT_SECONDS, 0.f, "UI");
        }
    }
    co_await engine::Seconds(SOLD_FLIGHT_SECONDS);
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    for (const Currentcy currency : currencies) home->UpdateTextAmountCurrency(currency);
    // Removes just this sale's currencies; one that only another running sale added stays until
    // that sale ends.
    std::erase_if(mSoldCurrencies,
                  [&](Currentcy currency) { return std::ranges::find(currencies, currency) != currencies.end(); });
}

}  // namespace Zorvan3D::inline UI
