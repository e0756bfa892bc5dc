/*
 * Settles a finished level and shows its outcome. Setup drives it all, since the result it stores
 * decides which panel shows, which sound plays and whether rewards are paid. Event bookkeeping and
 * analytics come first, then the panel, and only a win outside the tutorial scene goes on to the
 * chest, experience and medals. Those rewards go into the save during that one call, and flags on
 * the game manager allow their claim effects to be shown later.
 */
#include "ui/results/result_popup.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/economy/level_rewards.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/season.h"
#include "core/utils/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "match/flow/gameplay_manager.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/results/item_label.h"
#include "ui/widgets/resource_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResultPopup);

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;
using Scenes = Zorvan3D_LoadSceneManager;

// Paid for a win in any mode outside the tutorial scene, while a season runs and the home tutorial
// is done.
constexpr int MEDALS_FOR_A_WIN = 5;
constexpr int TUTORIAL_CHEST = 0;

bool HasFinishedHomeTutorial() {
    return Zorvan3D_TutorialManager::Instance->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
}

}  // namespace

void Zorvan3D_ResultPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _tfmWinUI, _btnClaim, _btnWatchAdsToClaimMoreRewards_WinUI,
                  _textAmountCoinsFromWatchAds_WinUI, _textEffectForClaimnedAmountCoins_WinUI, _audioclipForVicrotySFX,
                  _completedVictoryText, _completedVictoryTutorialText, _expTfm, _expText, _medalTfm, _textMedal);
    ENGINE_FIELDS(fields, _tfmLoseUI, _btnNext, _btnWatchAdsToClaimMoreRewards_LoseUI,
                  _textAmountCoinsFromWatchAds_LoseUI, _textEffectForClaimnedAmountCoins_LoseUI,
                  _audioClipForDefeatSFX);
    ENGINE_FIELDS(fields, _contentResourceRewards, _weaponRewardsTfm, _contentWeaponRewards, _rewardsChestTfm,
                  _resourceUI, _itemLabel, _currencyConfiguration, _frameWeaponConfiguration, _frameGearConfiguration,
                  _chestRewardConfigurations, _expRewardConfigurations);
    // The victory and defeat sounds are the only bound fields left out of this list.
    fields.Need(_tfmWinUI, _btnClaim, _btnWatchAdsToClaimMoreRewards_WinUI, _textAmountCoinsFromWatchAds_WinUI,
                _textEffectForClaimnedAmountCoins_WinUI, _completedVictoryText, _completedVictoryTutorialText, _expTfm,
                _expText, _medalTfm, _textMedal, _tfmLoseUI, _btnNext, _btnWatchAdsToClaimMoreRewards_LoseUI,
                _textAmountCoinsFromWatchAds_LoseUI, _textEffectForClaimnedAmountCoins_LoseUI, _contentResourceRewards,
                _weaponRewardsTfm, _contentWeaponRewards, _rewardsChestTfm, _resourceUI, _itemLabel,
                _currencyConfiguration, _frameWeaponConfiguration, _frameGearConfiguration, _chestRewardConfigurations,
                _expRewardConfigurations);
}

void Zorvan3D_ResultPopup::Setup(MatchResult matchResult, GameMode mode, bool isTutorialScene) {
    // Stored before anything else: IsWon reads it here and in the panel methods, and counts
    // anything but Win as a loss.
    mMatchResult = matchResult;
    if (const auto tutorial = Zorvan3D_TutorialManager::Instance; !IsWon()) {
        // A loss before the attack tutorial is complete goes straight to that scene. Returning
        // here skips the event's bookkeeping, the analytics and the panel, so such a loss costs no
        // try.
        if (!tutorial->HasCompletedTutorial(TutorialKind::Attack))
            return Scenes::LoadScene(Scenes::ATTACK_TUTORIAL_SCENE);
        tutorial->SkipUnfinishedChestTutorials();
    }
    UpdateResultForEventMode(matchResult, mode);
    TrackFinishedTutorial();
    ShowPanel();
    Zorvan3D_GameplayManager::Instance->ChangeHeroSpeed(0.f);
    // A loss is finished here: its event try has been taken and its panel shown, and what follows
    // is for wins only.
    if (!IsWon()) return;
    if (isTutorialScene) {
        // The tutorial's chest is only noted in the popup; this path stores no waiting chest,
        // experience or medals in the save.
        mKindOfChestReward = TUTORIAL_CHEST;
        return;
    }
    // Experience comes only with a campaign level's chest, so the row shows only there: the events grant none, and
    // neither would an endless run, which no screen starts, and which would otherwise show the row's editor text.
    SetShown(_expText->Object().Parent(), mode == GameMode::NormalMap);
    if (mode == GameMode::NormalMap) GrantChestAndExperience();
    HandleForMedalToken();
}

// A loss costs one of the event's tries, and a win leaves a reward to be claimed on its page.
void Zorvan3D_ResultPopup::UpdateResultForEventMode(MatchResult matchResult, GameMode mode) {
    const auto save = Save::Instance;
    const bool isWon = matchResult == MatchResult::Win;
    if (mode == GameMode::ClassicMode) {
        if (isWon) return save->UpdateStateForHasRewardToClaimOfClassicMode(true);
        // With three tries left, a loss stores two; a win has already returned above and keeps all
        // three.
        save->UpdateRemainingPlaysOfClassicMode(save->GetRemainingPlaysOfClassicMode() - 1);
    } else if (mode == GameMode::DefusalBombMode) {
        if (isWon) return save->UpdateStateForHasRewardToClaimOfDefusalBombMode(true);
        save->UpdateRemainingPlaysOfDefusalBombMode(save->GetRemainingPlaysOfDefusalBombMode() - 1);
    }
}

void Zorvan3D_ResultPopup::TrackFinishedTutorial() const {
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    if (!analytics) return;  // a connection retry destroys it until the boot screen makes it again
    const std::string& scene = Scenes::GetCurrentActiveScene();
    // The attack tutorial counts as finished only when won, while the chest tutorial's scene
    // counts with either result.
    if (scene == Scenes::ATTACK_TUTORIAL_SCENE && IsWon()) analytics->TrackEvent_FinishedTutorial("attack");
    if (scene == Scenes::CHEST_TUTORIAL_SCENE) analytics->TrackEvent_FinishedTutorial("open_chest");
}

void Zorvan3D_ResultPopup::ShowPanel() {
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(IsWon() ? _audioclipForVicrotySFX : _audioClipForDefeatSFX);
    sound->Play2DEffectSound(sound->_audioClipForChangeExp);
    SetShown(_tfmWinUI, IsWon());
    SetShown(_tfmLoseUI, !IsWon());
    // These three parts and the tutorial text below are opposites, so a player still in the home
    // tutorial sees only that text. The medal row is provisional: HandleForMedalToken hides it
    // again out of season, so it has to run after this.
    for (const Part& part : {_completedVictoryText, _expTfm, _medalTfm}) SetShown(part, HasFinishedHomeTutorial());
    SetShown(_completedVictoryTutorialText, !HasFinishedHomeTutorial());
}

// The gate has moved the position on already, and the tables' rows stand under that new position. The chest waits in
// the save for the home screen to find it a slot, and experience comes only with a chest.
void Zorvan3D_ResultPopup::GrantChestAndExperience() {
    const auto game = Zorvan3D_GameManager::Instance;
    const auto save = Save::Instance;
    const Zorvan3D_SceneInfo& at = game->PlayingNormalSceneInfo();
    const int chest = _chestRewardConfigurations->GetKindOfChest(at.MapIndex(), at.LevelIndex(), at.CurrentArea());
    // A level without a chest stops here: the chest number stays empty, the save is left as it
    // was, and no experience is looked up.
    if (chest == NO_LEVEL_REWARD) return;
    mKindOfChestReward = chest;
    save->UpdateChestNeedToReplace(chest);
    // Taken from the same position as the table lookup, so the waiting chest and its arena index
    // belong together.
    save->UpdateChestArenaIndexNeedToReplace(at.MapIndex());

    const int experience = _expRewardConfigurations->GetAmountEXP(at.MapIndex(), at.LevelIndex(), at.CurrentArea());
    // The chest is stored by now, so a level that has a chest but no experience still gives the
    // chest.
    if (experience == NO_LEVEL_REWARD) return;
    save->UpdateUserEXP(experience, true);
    game->SetCanShowClaimExpEffect(true);
    _expText->SetText("+" + Zorvan3D_GameUtils::GetValueShowInUI(experience));
}

void Zorvan3D_ResultPopup::HandleForMedalToken() {
    // ShowPanel has hidden the medal row under this same condition, so leaving here keeps what is
    // shown and what is paid in step.
    if (!HasFinishedHomeTutorial()) return;
    // Exactly zero time left already counts as out of season.
    const bool isInSeason = Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate() > 0;
    SetShown(_medalTfm, isInSeason);
    if (!isInSeason) return;
    Zorvan3D_GameManager::Instance->SetCanShowClaimMedalTokenEffect(true);
    _textMedal->SetText(std::to_string(MEDALS_FOR_A_WIN));
    Save::Instance->UpdateMedalToken(MEDALS_FOR_A_WIN, true);
}

}  // namespace Zorvan3D::inline UI
