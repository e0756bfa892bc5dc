// The counters, the user level and the elite pass's button.

#include "core/config/economy/elite_pass_so.h"
#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/season.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"
#include "ui/widgets/wallet_ui.h"

namespace Zorvan3D::inline UI {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr float CLAIM_FLIGHT_SECONDS = 3.5f;

void PlayCountingSound() {
    Zorvan3D_SoundManager& sounds = *Zorvan3D_SoundManager::Instance;
    sounds.Play2DEffectSound(sounds._audioClipCounting);
}

void ShowProgress(engine::Text& label, engine::Image& bar, int have, int need) {
    label.SetText(engine::Format("{}/{}", have, need));
    bar.SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.f);
}

bool HasFreeRewardToClaim(int reachedTier) {
    for (int tier = 0; tier <= reachedTier; ++tier) {
        if (!Save::Instance->HasClaimedFreePassReward(tier)) return true;
    }
    return false;
}

engine::Ref<Zorvan3D_ClaimCurrenciesEffectPopup> ShowClaimPopup() {
    return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true);
}

}  // namespace

void Zorvan3D_MainScreenUI::UpdateTextAmountCurrency(Currentcy currency) {
    PlayCountingSound();
    if (currency != Currentcy::Coin && currency != Currentcy::Ruby) return;
    // A screen over the header has the balances that the player sees, and claims land there.
    if (const auto wallet = engine::Find<Zorvan3D_WalletUI>()) wallet->UpdateTextAmountCurrency(currency);
    const Text label = currency == Currentcy::Coin ? _textAmountCoins : _textAmountRubies;
    label->SetText(Zorvan3D_GameUtils::GetValueShowInUI(Save::Instance->GetAmountCurrencies(currency)));
}

void Zorvan3D_MainScreenUI::UpdateTextAmountEnergy() {
    PlayCountingSound();
    const int energy = Save::Instance->GetAmountEnergeResource();
    _textAmountEnergy->SetText(Zorvan3D_GameUtils::GetValueShowInUI(energy));
    SetShown(_counterEnergy, energy > 0);
}

void Zorvan3D_MainScreenUI::OnShowSettingButtonsOnHeader(bool isShown) {
    SetShown(_btnSettings, isShown);
}

void Zorvan3D_MainScreenUI::SetupUserLevel() {
    const Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    const int level = game.GetUserLevel();
    const int threshold = game.GetEXPFromUserLevel(level);
    _textCurrentUserLevel->SetText(std::to_string(level));
    ShowProgress(*_textCurrentExpState, *_imgUserEXPStateBar, game.GetUserEXP() - threshold,
                 game.GetEXPFromUserLevel(level + 1) - threshold);
    SetShown(_textCurrentExpState, !game.HasMaxUserLevel());
}

// The scene places the pass button; the screen alone has none.
void Zorvan3D_MainScreenUI::SetupElitePassButton() {
    if (!_btnShowElitePassUI) return;
    Save& save = *Save::Instance;
    save.OnChangeMedalToken.Add(this, &Zorvan3D_MainScreenUI::UpdateElitePassButton);
    SetShown(_btnShowElitePassUI,
             save.HasCompletedForTutorialState(TutorialKind::OpenChestAndEquipWeaponInHomeScreen) &&
                 Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate() > 0.0);
    UpdateElitePassButton();
}

// The progress is written also while a reward waits, under the claim layer that hides it; and a next tier that asks
// for no medals shows a full bar.
void Zorvan3D_MainScreenUI::UpdateElitePassButton() {
    if (!_btnShowElitePassUI) return;
    const int medals = Save::Instance->GetMedalToken();
    const int tier = _elitePassSO->GetTierLevel(medals);
    _textCurrentTierLevel->SetText(std::to_string(tier + 1));
    ShowProgress(*_textMedalProgressOfCurrentTier, *_imgProgressOfMedal,
                 medals - _elitePassSO->GetSpentedMedalToken(tier),
                 _elitePassSO->GetGetTierInfoBasedOnTierLevel(tier + 1).AmountMedalTokensToUnlock());

    const bool hasReward = HasFreeRewardToClaim(tier);
    SetShown(_tfmLayerClaim, hasReward);
    SetShown(_tfmLayerElitePass, !hasReward);
    _btnShowElitePassUI->GetComponent<engine::Image>()->SetSprite(hasReward ? _spriteHasRewardToClaim
                                                                            : _spriteHasNotRewardToClaim);
}

// What the last level earned flies up from the middle of the screen, at the height of the play button.
void Zorvan3D_MainScreenUI::ShowClaimEffects() {
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    const engine::SceneObject& play = _btnPlay->Object();
    const engine::Vector3 middle(0.f, play.Position().y, play.Position().z);
    const engine::Vector3 from(engine::Canvas::ScreenPointOf(play, middle), 0.f);

    // A pass button that is hidden keeps the medals for a visit that shows it; a home without one lets them fly.
    const bool isPassHidden = _btnShowElitePassUI && !_btnShowElitePassUI->Object().IsActive();
    if (game.CanShowClaimMedalTokenEffect() && !isPassHidden) {
        game.SetCanShowClaimMedalTokenEffect(false);
        const auto claims = ShowClaimPopup();
        claims->ShowClaimMedalToken(from, claims->GetPositionOfButtonElitePass(), CLAIM_FLIGHT_SECONDS);
    }
    if (game.CanShowClaimExpEffect()) {
        game.SetCanShowClaimExpEffect(false);
        const auto claims = ShowClaimPopup();
        claims->ShowClaimExpToken(from, claims->GetGetPositionOfExpBar(), CLAIM_FLIGHT_SECONDS);
    }
}

}  // namespace Zorvan3D::inline UI
