/*
 * Runs the common part of an event page: its ladder of levels, the tries left, the reward waiting
 * and the way into a match. An EventRecords supplies pointers to the controller, save and game
 * manager methods that belong to one event, so the same steps serve events with separate progress.
 * SetupEvent draws the page from those records, StartBattleOf checks them and loads the match, and
 * ClaimRewardOf pays the reward, moves the saved level on and calls Setup to draw the result.
 */
#include "economy/events/base_event_ui.h"

#include <algorithm>

#include "core/config/economy/currency_configuration.h"
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/records/event_map.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/particles.h"
#include "core/utils/payment.h"
#include "economy/events/event_controller.h"
#include "economy/rewards/owned_lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float CLAIM_SECONDS = 2.f;

void ShowAll(const std::vector<engine::Ref<engine::SceneObject>>& parts, bool isShown) {
    for (const auto& part : parts) SetShown(part, isShown);
}

}  // namespace

void Zorvan3D_BaseEventUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _eventKind, _currencySO, _btnStart, _btnCollectReward, _btnWatchAdsToClaimMoreReward,
                  _textRemainingTime, _tfmPosOnJustNotCompletedUI, _tfmPosOnCompletedUI);
    ENGINE_FIELDS(fields, _listGameobjectsWillBeShowedIfEventJustNotCompleted,
                  _listGameobjectsWillBeShowedIfEventHasCompleted, _listGameobjectsWillBeShowedIfHasRewardToClaim,
                  _listGameobjectsWillBeShowedIfHasNotRewardToClaim, _listRewardTexts, _eventController,
                  _psFirstShowingFX);
    ENGINE_FIELDS(fields, _listLevelSymbols, _listResultIcons, _spriteOfPassedLevel, _spriteOfUnpassedLevel,
                  _spriteOfPlayingLevel, _spriteCannotPlayIcon, _spriteCanPlayIcon);
    // The controller is left out here because EventController() looks it up when the field is
    // empty. The rest is used without a check, so a new field handled that way should be listed
    // too.
    fields.Need(_currencySO, _btnStart, _btnCollectReward, _btnWatchAdsToClaimMoreReward, _textRemainingTime,
                _tfmPosOnJustNotCompletedUI, _tfmPosOnCompletedUI, _listGameobjectsWillBeShowedIfEventJustNotCompleted,
                _listGameobjectsWillBeShowedIfEventHasCompleted, _listGameobjectsWillBeShowedIfHasRewardToClaim,
                _listGameobjectsWillBeShowedIfHasNotRewardToClaim, _listRewardTexts, _psFirstShowingFX,
                _listLevelSymbols, _listResultIcons, _spriteOfPassedLevel, _spriteOfUnpassedLevel,
                _spriteOfPlayingLevel, _spriteCannotPlayIcon, _spriteCanPlayIcon);
}

void Zorvan3D_BaseEventUI::OnCreate() {
    OnClick(_btnStart, this, [this] { OnStartEvent(); });
    OnClick(_btnCollectReward, this, [this] { OnCollectReward(); });
    OnClick(_btnWatchAdsToClaimMoreReward, this, [this] { OnWatchAdsToClaimMoreReward(); });
}

// Looked up on first use and then kept. Inactive objects are included, so the controller is found
// even while it is hidden.
engine::Ref<Zorvan3D_EventController> Zorvan3D_BaseEventUI::EventController() {
    if (!_eventController) _eventController = engine::Find<Zorvan3D_EventController>(engine::Inactive::Include);
    return _eventController;
}

engine::Vector3 Zorvan3D_BaseEventUI::ButtonPoint(const engine::Ref<engine::Button>& button) const {
    return ScreenPointOf(button->Object());
}

// Stores the scene info of the event's level, then draws the page that fits the saved progress.
// The store has to come first, since the last level is read back from that same scene info a few
// steps later.
void Zorvan3D_BaseEventUI::SetupEvent(const EventRecords& records) {
    const auto controller = EventController();
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    const EventMapInfo* level = ((*controller).*records.levelRecord)();
    // Without a level record the game manager keeps its earlier scene info, and the last level
    // below is taken from that.
    if (level) {
        Zorvan3D_SceneInfo scene;
        scene.SetMapIndex(level->MapIndex());
        scene.SetLevelIndex(level->LevelIndex());
        scene.SetCurrentArea(0);
        scene.SetMaxLevelForThisMap(((*controller).*records.maxLevel)());
        scene.SetMaxAreaForThisLevel(level->MaxArea());
        ((*game).*records.setSceneInfo)(scene);
    }
    const int currentLevel = (save.*records.currentLevel)();
    const int lastLevel = ((*game).*records.sceneInfo)().MaxLevelForThisMap();
    // Levels count from 0 and the last one is included: with a last level of 9, a current level of
    // 9 is still to be played and 10 means the event is done.
    const bool isCompleted = lastLevel < currentLevel;
    UpdateUIAreShowedIfCompletedEvent(isCompleted);
    engine::LogInfo("{}: currentLevel: {}, MaxLevelForThisMap: {}", records.logName, currentLevel, lastLevel);
    // A finished event has no level to draw, so the start button, the ladder and the reward groups
    // are left as they were.
    if (isCompleted) return;
    UpdateLayerOfButtonStart(currentLevel);
    ShowLadder(records, level, currentLevel);
    UpdateUiIfHasRewardToClaim((save.*records.hasReward)());
}

// Draws the tries, the rewards and the level symbols. It relies on SetupEvent having stored the
// scene info, from which it reads the last level again.
void Zorvan3D_BaseEventUI::ShowLadder(const EventRecords& records, const EventMapInfo* level, int currentLevel) {
    const int tries = ((*Zorvan3D_SaveAndLoadDataManager::Instance).*records.remainingPlays)();
    for (int icon = 0; icon < static_cast<int>(_listResultIcons.size()); ++icon) {
        // Used tries are marked from the left. If TRIES were 3 and one try were left, icons 0 and
        // 1 would show as used and icon 2 as playable.
        _listResultIcons[icon]->SetSprite(icon < TRIES - tries ? _spriteCannotPlayIcon : _spriteCanPlayIcon);
    }
    // A level with fewer rewards than the last leaves no figure of the last behind.
    for (const auto& text : _listRewardTexts) text->SetText("");
    if (level) {
        const auto& rewards = level->ListRewards();
        // Stops at the shorter of the two lists: spare texts stay blank, and rewards beyond the
        // last text are not shown.
        for (std::size_t text = 0; text < rewards.size() && text < _listRewardTexts.size(); ++text) {
            const Zorvan3D_CurrencyInfo& reward = rewards[text];
            _listRewardTexts[text]->SetText(engine::Format(
                "{} {}", _currencySO->GetSymbolForTMPOfCurrency(reward._currencyKind), reward._amountCurrency));
        }
    }
    const int lastLevel = ((*Zorvan3D_GameManager::Instance).*records.sceneInfo)().MaxLevelForThisMap();
    for (int symbol = 0; symbol < static_cast<int>(_listLevelSymbols.size()); ++symbol) {
        const auto& image = _listLevelSymbols[symbol];
        // The last level is an index, so a value of 4 shows the five symbols 0 to 4. With a
        // current level of 2, symbols 0 and 1 are passed, 2 is playing, and 3 and 4 are still
        // ahead.
        image->Object().SetActive(symbol <= lastLevel);
        image->SetSprite(symbol == currentLevel  ? _spriteOfPlayingLevel
                         : symbol < currentLevel ? _spriteOfPassedLevel
                                                 : _spriteOfUnpassedLevel);
    }
}

void Zorvan3D_BaseEventUI::UpdateUIAreShowedIfCompletedEvent(bool isCompleted) {
    ShowAll(_listGameobjectsWillBeShowedIfEventHasCompleted, isCompleted);
    ShowAll(_listGameobjectsWillBeShowedIfEventJustNotCompleted, !isCompleted);
    _textRemainingTime->SetPrefix(isCompleted ? "<sprite name=\"1f60a\"> Start in: "
                                              : "<sprite name=\"1f60a\"> Ends in: ");
    // Both layouts share one countdown text, which is moved to the marker of the one on show.
    UpdateNewPositionForTextRemainingTime(
        (isCompleted ? _tfmPosOnCompletedUI : _tfmPosOnJustNotCompletedUI)->Position());
}

void Zorvan3D_BaseEventUI::UpdateNewPositionForTextRemainingTime(engine::Vector3 position) {
    _textRemainingTime->Object().SetPosition(position);
}

void Zorvan3D_BaseEventUI::UpdateUiIfHasRewardToClaim(bool hasReward) {
    ShowAll(_listGameobjectsWillBeShowedIfHasRewardToClaim, hasReward);
    ShowAll(_listGameobjectsWillBeShowedIfHasNotRewardToClaim, !hasReward);
}

// Index 0 is the first level, so the button reads "Start" there and "Play" from index 1 on. The
// label is found among the button's children, which must include a text.
void Zorvan3D_BaseEventUI::UpdateLayerOfButtonStart(int level) {
    _btnStart->Object().GetComponentInChildren<engine::Text>()->SetText(level <= 0 ? "Start" : "Play");
}

void Zorvan3D_BaseEventUI::OnStartEvent() {
    if (HasWeaponInBackpack()) return StartBattle();
    ShowRefusal("Can not play due to backpack is empty", ButtonPoint(_btnStart));
}

// More than a test: it also saves the current backpack as the one in use, so the slots checked are
// those of the backpack saved. One filled slot is enough.
bool Zorvan3D_BaseEventUI::HasWeaponInBackpack() {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    const int backpack = game->CurrentIndexOfBackpack();
    save.UpdateIndexOfUsingBackpack(backpack);
    return std::ranges::any_of(engine::ValuesOf<WeaponBackpackSlot>(), [&](WeaponBackpackSlot slot) {
        return !save.GetIDOfUsingWeaponForBackpackSlot(slot, backpack).empty();
    });
}

// The tries are only read here, not reduced. Running out of them gives a warning at the button,
// while a missing level gives just a sound.
void Zorvan3D_BaseEventUI::StartBattleOf(const EventRecords& records) {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    if ((save.*records.remainingPlays)() <= 0) {
        return Zorvan3D_WarningPopup::Show("Not enough remaining turns", ButtonPoint(_btnStart));
    }
    // A selected map or level that the event's maps do not have would start the match of the last one played.
    if (!((*EventController()).*records.levelRecord)()) return Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
    const auto game = Zorvan3D_GameManager::Instance;
    // The mode and the screen to return to are set before the load is requested, so that whatever
    // the new scene starts can already read them.
    game->SetScreenWillShowAfterCompletedGameplay(ScreenUIKind::EventUI);
    game->SetPlayingGameMode(_eventKind);
    Zorvan3D_LoadSceneManager::LoadScene(Zorvan3D_LoadSceneManager::MATCH_LOADING_SCENE);
}

void Zorvan3D_BaseEventUI::OnWatchAdsToClaimMoreReward() {
    engine::SceneObject& button = _btnWatchAdsToClaimMoreReward->Object();
    // The bonus of 1 makes the payout double, as ClaimRewardOf multiplies by the bonus plus one.
    OfferRewardAdvert(EndPoint::EVENT, button, {this, [this] { ClaimReward(1); }});
}

void Zorvan3D_BaseEventUI::ClaimRewardOf(const EventRecords& records, int xBonus) {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    // The flag is cleared further down, so a second click or a late advert callback finds nothing
    // to claim and pays nothing.
    if (!(save.*records.hasReward)()) return;
    const auto controller = EventController();
    if (const EventMapInfo* level = ((*controller).*records.levelRecord)()) {
        const auto home = engine::Find<Zorvan3D_MainScreenUI>();
        for (const Zorvan3D_CurrencyInfo& reward : level->ListRewards()) {
            // A reward of 50 pays 50 with a bonus of 0 and 100 with a bonus of 1.
            Zorvan3D_GameUtils::Credit(reward._currencyKind, (xBonus + 1) * reward._amountCurrency);
            FlyClaimedCurrency(reward._currencyKind, ButtonPoint(_btnCollectReward), CLAIM_SECONDS);
            home->UpdateTextAmountCurrency(reward._currencyKind);
        }
    }
    RebuildOwnedLists();
    (save.*records.setHasReward)(false);
    (save.*records.setCurrentLevel)((save.*records.currentLevel)() + 1);
    // Must follow the two saves above, since it draws from them. After the reward of last level 9
    // the saved level becomes 10, and the page turns to its completed state.
    Setup();
    // An event held past its day for this reward gives way now.
    controller->ControlEventUIs();
}

// The text may have been hidden by HideTextRemainingTime, so its object is switched on before the
// countdown is set.
void Zorvan3D_BaseEventUI::ShowTextRemainingTime(double seconds, engine::Callback<> action) {
    _textRemainingTime->Object().SetActive(true);
    _textRemainingTime->SetupText(seconds, std::move(action));
}

void Zorvan3D_BaseEventUI::HideTextRemainingTime() {
    _textRemainingTime->Object().SetActive(false);
}

void Zorvan3D_BaseEventUI::PerformFirstShowingFX() {
    // The effect's object is switched on before the replay, as the particles belong to it.
    _psFirstShowingFX->Object().SetActive(true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psFirstShowingFX);
}

}  // namespace Zorvan3D::inline UI
