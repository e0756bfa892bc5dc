// The result's advert, and its way home.

#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "match/flow/gameplay_manager.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/result_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/resource_ui.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

using Popup = Zorvan3D_ResultPopup;

constexpr float ADVERT_ALONE_SECONDS = 2.f;  // before the way home shows beside it
constexpr float LEAVING_SECONDS = 0.15f;
constexpr float COIN_FLIGHT_SECONDS = 2.5f;
constexpr float FLOATING_SECONDS = 1.5f;
constexpr float FADE_DELAY = 0.5f;

bool IsAdvertOnOffer() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const auto ads = Zorvan3D_AdsManager::Instance;
    return !hub->IsSceneOfTutorial() && ads && ads->IsTurnOnRewardAds(EndPoint::RESULT);
}

void FloatAway(engine::Ref<engine::Text> label, const std::string& text) {
    SetShown(label, true);
    label->SetText(text);
    engine::RectTransform& rectangle = label->Rectangle();
    const engine::Vector2 rise(0.f, static_cast<float>(engine::CurrentDevice().ScreenSize().y) / 6.f);
    engine::TweenAnchoredPosition(&rectangle, rectangle.AnchoredPosition() + rise, FLOATING_SECONDS);
    engine::TweenAlpha(label, 0.f, FLOATING_SECONDS).Delay(FADE_DELAY);
}

}  // namespace

void Zorvan3D_ResultPopup::OnCreate() {
    OnClick(_btnClaim, this, &Popup::OnGoHomeScreen);
    OnClick(_btnNext, this, &Popup::OnGoHomeScreen);
    OnClick(_btnWatchAdsToClaimMoreRewards_WinUI, this, &Popup::OnWatchAdsToClaimMoreRewards);
    OnClick(_btnWatchAdsToClaimMoreRewards_LoseUI, this, &Popup::OnWatchAdsToClaimMoreRewards);
}

void Zorvan3D_ResultPopup::OnEnable() {
    PlayEnableUISound();
    PushBackAction({this, &Popup::OnBackKey});
}

Zorvan3D_ResultPopup::Panel Zorvan3D_ResultPopup::ShownPanel() const {
    if (IsWon()) {
        return {_btnClaim, _btnWatchAdsToClaimMoreRewards_WinUI, _textAmountCoinsFromWatchAds_WinUI,
                _textEffectForClaimnedAmountCoins_WinUI};
    }
    return {_btnNext, _btnWatchAdsToClaimMoreRewards_LoseUI, _textAmountCoinsFromWatchAds_LoseUI,
            _textEffectForClaimnedAmountCoins_LoseUI};
}

void Zorvan3D_ResultPopup::UpdateTextRewardFromWatchAdsAndBottomButtons() {
    const Panel panel = ShownPanel();
    const bool hasAdvert = IsAdvertOnOffer();
    SetShown(panel.advert, hasAdvert);
    SetShown(panel.leave, !hasAdvert);
    if (!hasAdvert) return;
    const int bonus = mAmountCoinsWillBeClaimmedIfWatchAdsSucessfully;
    panel.advertLabel->SetText(bonus > LEAST_ADVERT_BONUS ? "X2" : engine::Format("+{}", bonus));
    StartRoutine(WaitToShowBottomButtons());
}

engine::Routine Zorvan3D_ResultPopup::WaitToShowBottomButtons() {
    co_await engine::Seconds(ADVERT_ALONE_SECONDS);
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    if (remote && remote->HasLoaded() && !remote->DataFromFirebaseRemoteConfig().isShowClaimButtonOfResultPopup)
        co_return;
    SetShown(ShownPanel().leave, true);
}

// However the advert goes, the way home shows afterwards: no time passes while it covers the screen. An apology for a
// missing advert rises from the button that was pressed, the lose panel's on a loss, where the win panel's is hidden.
void Zorvan3D_ResultPopup::OnWatchAdsToClaimMoreRewards() {
    OfferRewardAdvert(EndPoint::RESULT, ShownPanel().advert->Object(), {this, &Popup::ClaimRewardFromWatchAds});
    CallAfter(LEAVING_SECONDS, [this] { SetShown(ShownPanel().leave, true); });
}

void Zorvan3D_ResultPopup::ClaimRewardFromWatchAds() {
    const int bonus = mAmountCoinsWillBeClaimmedIfWatchAdsSucessfully;
    Zorvan3D_GameUtils::Credit(Currentcy::Coin, bonus);
    if (const auto analytics = Zorvan3D_FirebaseSDKManager::Instance) analytics->TrackEvent_WatchAdsAtResultPopup();

    const auto paid = CoinTile();
    SetShown(paid, true);
    StartRoutine(CountBonusIn(paid, mCollectedCoins + bonus, COIN_FLIGHT_SECONDS));
    const Panel panel = ShownPanel();
    SetShown(panel.advert, false);
    FloatAway(panel.floatingCoins, engine::Format("+{} <sprite=0>", bonus));
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto claims = popups->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true)) {
        // A match shows no coin counter under its result, so the coins fly into the result's own coin tile, which
        // counts them, rather than off a corner of the screen.
        const engine::Vector3 to = claims->HasCurrencyBar(Currentcy::Coin)
                                       ? claims->GetPositionOfCurrencyBar(Currentcy::Coin)
                                       : ScreenPointOf(paid->Object());
        claims->ShowClaimCurrencyEffect(Currentcy::Coin, ScreenPointOf(panel.advert->Object()), to,
                                        COIN_FLIGHT_SECONDS);
    }
}

// Hiding the result would leave the player in a finished level with no controls.
void Zorvan3D_ResultPopup::OnBackKey() {
    PushBackAction({this, &Popup::OnBackKey});
    if (ShownPanel().leave->Object().IsActive()) OnGoHomeScreen();
}

void Zorvan3D_ResultPopup::OnGoHomeScreen() {
    CallAfter(LEAVING_SECONDS, [] { Zorvan3D_LoadSceneManager::LoadScene(Zorvan3D_LoadSceneManager::HOME_SCENE); });
}

}  // namespace Zorvan3D::inline UI
