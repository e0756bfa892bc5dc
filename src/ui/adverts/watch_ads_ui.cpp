/*
 * Runs the daily "watch an advert, get currencies" offer. A click leads through OnWatchAds to the
 * rewarded advert, whose earned callback is ClaimRewards, which spends a view and pays. The number
 * of views left lives in the save data, not in this component; changes to it here go through
 * SetViewsLeft, which also redraws the labels.
 */
#include "ui/adverts/watch_ads_ui.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/economy/watch_ads_reward_so.h"
#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr float FLIGHT_SECONDS = 2.f;
constexpr float NO_VIEWS_FONT_SIZE = 32.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_WatchAdsUI);

void Zorvan3D_WatchAdsUI::CurrencyResourceUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _textAmountResourcesWillBeClaimed);
    // Setup writes to this label without a check, so a row cannot do without it.
    fields.Need(_textAmountResourcesWillBeClaimed);
}

void Zorvan3D_WatchAdsUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _watchAdsRewardSO, _currencyConfiguration, _btnWatchAds, _textRemainingAdsCanWatchInToday,
                  _isDisplayRichTextSymbol, _listRewardUIs);
    fields.Need(_watchAdsRewardSO, _currencyConfiguration, _btnWatchAds, _textRemainingAdsCanWatchInToday,
                _listRewardUIs);
}

void Zorvan3D_WatchAdsUI::OnCreate() {
    _btnWatchAds->OnClick().Add(this, &Zorvan3D_WatchAdsUI::OnWatchAds);
    Zorvan3D_GameManager::Instance->OnFirstSeasionOfToDayAction.Add(
        this, &Zorvan3D_WatchAdsUI::UpdateRemainingAdsCanWatchInToday);
}

// Redraws everything from the reward asset and the save, so it can be called again at any time.
// With 3 views left of 5 the counter reads "3/5".
void Zorvan3D_WatchAdsUI::Setup() {
    for (const auto& [currency, label] : _listRewardUIs) {
        const int amount = _watchAdsRewardSO->GetCurrencyInfo(currency)._amountCurrency;
        // An icon and its amount are one blank apart, as on every other price and reward of the game.
        const auto symbol =
            _isDisplayRichTextSymbol ? _currencyConfiguration->GetSymbolForTMPOfCurrency(currency) + " " : "";
        label->SetText(symbol + Zorvan3D_GameUtils::GetValueShowInUI(amount));
    }
    _textRemainingAdsCanWatchInToday->SetText(
        engine::Format("{}/{}", ViewsLeft(), _watchAdsRewardSO->AmountAdsCanWatchInOneDay()));
}

void Zorvan3D_WatchAdsUI::OnWatchAds() {
    // The count is only checked here. The view is spent in ClaimRewards, so an advert that earns
    // nothing costs none.
    if (ViewsLeft() > 0) {
        OfferRewardAdvert(EndPoint::DAILY_VIDEO, Object(), {this, &Zorvan3D_WatchAdsUI::ClaimRewards});
    } else {
        Zorvan3D_WarningPopup::Show("Sorry, no more ads to views today", ScreenPointOf(Object()), NO_VIEWS_FONT_SIZE);
    }
}

// The view is taken and stored before anything is paid. The payout follows the asset's own list,
// not the rows on screen, so a currency without a row is still paid.
void Zorvan3D_WatchAdsUI::ClaimRewards() {
    SetViewsLeft(ViewsLeft() - 1);
    for (const auto& [currency, amount] : _watchAdsRewardSO->ListCurrencyRewards()) {
        // A currency listed with zero gets neither a credit nor a flight.
        if (amount > 0) ClaimCurrency(currency, amount);
    }
}

void Zorvan3D_WatchAdsUI::ClaimCurrency(Currentcy currencyKind, int amount) {
    Zorvan3D_GameUtils::Credit(currencyKind, amount);
    FlyClaimedCurrency(currencyKind, ScreenPointOf(Object()), FLIGHT_SECONDS);
}

// A new day sets the full allowance instead of adding to it: 2 left of 5 becomes 5, not 7.
void Zorvan3D_WatchAdsUI::UpdateRemainingAdsCanWatchInToday() {
    SetViewsLeft(_watchAdsRewardSO->AmountAdsCanWatchInOneDay());
}

int Zorvan3D_WatchAdsUI::ViewsLeft() const {
    return Save::Instance->GetRemainingAdsCanWatchInToDay(_watchAdsRewardSO->WatchAdsID());
}

void Zorvan3D_WatchAdsUI::SetViewsLeft(int views) {
    // Store first: Setup reads the count back through ViewsLeft and would otherwise draw the old
    // one.
    Save::Instance->UpdateRemainingAdsCanWatchInToday(_watchAdsRewardSO->WatchAdsID(), views);
    Setup();
}

}  // namespace Zorvan3D::inline UI
