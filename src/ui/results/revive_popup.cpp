/*
 * Gives a fallen hero a timed choice between rubies, an advert and giving up. Enabling the popup
 * hides the joystick and writes the revives left and the price; Setup has to follow at once, since
 * it stores the two outcomes and starts the clock that each frame then checks. Both buttons lead
 * to Revive, which uses up one revive and runs the first outcome, while OnClose, reached also when
 * the clock runs out, runs the second. Either way the joystick is shown again.
 */
#include "ui/results/revive_popup.h"

#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/flow/gameplay_manager.h"
#include "match/flow/virtual_joystick.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/ruby_price.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_RevivePopup);

namespace {

using Game = Zorvan3D_GameManager;

// The game manager, the save and the advert manager last the run, from the boot scene, and the hero's death reads the
// revives left from the game manager before it opens this popup; so none of them is tested for here.
int RevivesLeft() {
    return Game::Instance->RemainningOfTimesToRevive();
}

// Runs before the count is lowered, so the number sent still includes the revive being used. Modes
// other than the normal map send nothing, and neither does a run without the analytics object.
void TrackRevive(const Game& game, bool isRevivedByGem) {
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    if (!analytics || game.PlayingGameMode() != GameMode::NormalMap) return;
    const Zorvan3D_SceneInfo& at = game.PlayingNormalSceneInfo();
    analytics->TrachEvent_Revive(Zorvan3D_GameUtils::GetMapName(at.MapIndex()), at.LevelIndex(), at.CurrentArea(),
                                 RevivesLeft(), isRevivedByGem);
}

}  // namespace

void Zorvan3D_RevivePopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _buttonReiviveByRuby, _buttonReiviveByWatchAds, _textAmountRubyToRevive,
                  _textRemainingAmountOfTimesToRevive, _textCountdownForOverTime, _imgCountdownSymbol);
    fields.Need(_buttonReiviveByRuby, _buttonReiviveByWatchAds, _textAmountRubyToRevive,
                _textRemainingAmountOfTimesToRevive, _textCountdownForOverTime, _imgCountdownSymbol);
}

void Zorvan3D_RevivePopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_buttonReiviveByRuby, this, &Zorvan3D_RevivePopup::OnReviveByRuby);
    OnClick(_buttonReiviveByWatchAds, this, &Zorvan3D_RevivePopup::OnReviveByWatchAds);
}

void Zorvan3D_RevivePopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    // Until the remote configuration has loaded, the price keeps the member's present value, 30 at
    // first. This comes before the price is written below, which is computed from it.
    if (const auto remote = Zorvan3D_FirebaseSDKManager::Instance; remote && remote->HasLoaded()) {
        mAmountRubyForFirstRevive = remote->DataFromFirebaseRemoteConfig().priceRubyForFirstRevive;
    }
    EnableOrDisableJoystick(false);
    _textRemainingAmountOfTimesToRevive->SetText(engine::Format("Remaining: <color=#FFA200>{}</color>", RevivesLeft()));
    ShowRubyPrice(*_textAmountRubyToRevive, GetAmountRubyToRevive(), std::to_string(GetAmountRubyToRevive()));
}

void Zorvan3D_RevivePopup::Setup(engine::Callback<> reviveAction, engine::Callback<> notReviveAction) {
    mReviveAction = std::move(reviveAction);
    mNotReviveAction = std::move(notReviveAction);
    mBeganCountTime = engine::Time::Now();
    CheckOverTime();
}

// The count stands still during an advert, as all game time does.
void Zorvan3D_RevivePopup::CheckOverTime() {
    // Setup calls this too, so the countdown is drawn at once. With 10 seconds in all and 4 gone,
    // 6 are left and the image is filled to 1 - 6 / 10 = 0.4.
    const float left = mDurationsToClosePopup - (engine::Time::Now() - mBeganCountTime);
    _textCountdownForOverTime->SetText(std::to_string(engine::ToInt(left)));
    _imgCountdownSymbol->SetFillAmount(1.f - left / mDurationsToClosePopup);
    if (left < 0.f) OnClose();
}

// The second revive of a level costs twice the first, and the third three times.
int Zorvan3D_RevivePopup::GetAmountRubyToRevive() const {
    // With no revive used the factor is 1 and a first price of 30 stays 30; with one used it is 2
    // and gives 60. The product is taken in 64 bits, so a large price cannot overflow it.
    return engine::ToInt(std::int64_t{Game::REVIVES_PER_LEVEL + 1 - RevivesLeft()} * mAmountRubyForFirstRevive);
}

void Zorvan3D_RevivePopup::OnReviveByRuby() {
    const int price = GetAmountRubyToRevive();
    // A refusal leaves the popup open and its countdown running, so the advert can still be
    // chosen.
    if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, price)) {
        return Zorvan3D_WarningPopup::RefuseForResources(ScreenPointOf(_buttonReiviveByRuby->Object()));
    }
    Zorvan3D_GameplayManager::Instance->UpdateCurrencyOnGamePlay();
    Revive(true);
}

void Zorvan3D_RevivePopup::OnReviveByWatchAds() {
    OfferRewardAdvert(EndPoint::REVIVE, _buttonReiviveByWatchAds->Object(), {this, [this] { Revive(false); }});
}

// An advert's reward may come after the player has given up.
void Zorvan3D_RevivePopup::Revive(bool isRevivedByGem) {
    if (!IsShowing()) return;
    TrackRevive(*Game::Instance, isRevivedByGem);
    Game::Instance->SetRemainningOfTimesToRevive(std::max(0, RevivesLeft() - 1));
    mReviveAction();
    EnableOrDisableJoystick(true);
    // Hidden directly and not through OnClose, which would run the action for giving up as well.
    Object().SetActive(false);
}

void Zorvan3D_RevivePopup::OnClose() {
    EnableOrDisableJoystick(true);
    std::exchange(mNotReviveAction, nullptr)();
    Zorvan3D_BasePopup::OnClose();
}

void Zorvan3D_RevivePopup::EnableOrDisableJoystick(bool isEnable) {
    // The search takes in inactive objects, since the joystick has to be found again after it was
    // hidden.
    SetShown(engine::Find<Zorvan3D_BaseVirtualJoystick>(engine::Inactive::Include), isEnable);
}

}  // namespace Zorvan3D::inline UI
