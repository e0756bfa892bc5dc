/*
 * Draws one chest slot and decides what a tap on it does. SetupChest puts the slot in its base
 * state, empty or holding, and SetupCountDownTime, called after it, turns a held chest into an
 * unlocking one. From then on OnFrame runs mCountTime down, and CheckIsFinishChest swaps the slot
 * to its ready look at zero. SelectChest reads the same state to mark the slot for replacing, to
 * claim a ready chest or to open the detail popup. The slot reads arenas and end times from the
 * store but writes nothing to it.
 */
#include "economy/chests/chest_detail_ui.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/texts.h"
#include "economy/chests/chest_detail_waiting_for_open.h"
#include "economy/chests/chest_replace_ui.h"
#include "economy/chests/chest_timing.h"
#include "economy/chests/chest_ui.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// The "3S" in SetupTutorialChest is written by hand and the detail popup has a constant of its
// own, so a new length has to be changed in each place.
constexpr float TUTORIAL_UNLOCK_SECONDS = 3.f;

// Arenas are stored from 0 and shown from 1: index 0 reads "Arena 1".
std::string ArenaText(int arena) {
    return engine::Format("Arena {}", arena + 1);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ChestDetailUI);

void Zorvan3D_ChestDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, indexOwningChest, _selecteChestButton, _chestFrame, _hasChestFrameSprite,
                  _readyForOpenChestFrameSprite, _emptyChestFrameSprite, _chestIcon, _nameChestOrOpenText, _timeText);
    ENGINE_FIELDS(fields, _countTimeTfm, _countTimeText, _openNowTfm, _amountGemNeedForOpenImmediateText,
                  _emptyChestTfm, _openTextOnFinish, _selectChestTfm, _audioClipGetNewChest, _audioClipForSelectChest);
    fields.Need(_selecteChestButton, _chestFrame, _hasChestFrameSprite, _readyForOpenChestFrameSprite,
                _emptyChestFrameSprite, _chestIcon, _nameChestOrOpenText, _timeText, _countTimeTfm, _countTimeText,
                _openNowTfm, _amountGemNeedForOpenImmediateText, _emptyChestTfm, _openTextOnFinish, _selectChestTfm);
}

void Zorvan3D_ChestDetailUI::OnCreate() {
    OnClick(_selecteChestButton, this, &Zorvan3D_ChestDetailUI::SelectChest);
}

// The result is dereferenced untested, so the slot needs a row in the scene whenever it is tapped
// with a chest in it.
Zorvan3D_ChestUI& Zorvan3D_ChestDetailUI::Row() const {
    return *engine::Find<Zorvan3D_ChestUI>();
}

void Zorvan3D_ChestDetailUI::SetupChest(engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration,
                                        int indexOwningChest_, bool isGotNewChest) {
    // Set before ShowHolding, which looks up the stored arena by this index.
    indexOwningChest = indexOwningChest_;
    mChestConfiguration = chestConfiguration;
    // A chest that is already unlocking falls back to the holding look here, until
    // SetupCountDownTime is called again.
    mIsCountDown = false;
    // Whatever the slot shows now is no tutorial chest: slot 0, emptied when the tutorial is over, may be given a
    // stored chest in the same visit, whose popup would otherwise offer the tutorial's start.
    mIsTutorialChest = false;
    if (mChestConfiguration) {
        ShowHolding(isGotNewChest);
    } else {
        ShowEmpty();
    }
}

void Zorvan3D_ChestDetailUI::ShowEmpty() {
    ShowParts(false, false, false);
    _chestFrame->SetSprite(_emptyChestFrameSprite);
    SetShown(_chestIcon, false);
    SetShown(_emptyChestTfm, true);
    SetShown(_openTextOnFinish, false);
}

void Zorvan3D_ChestDetailUI::ShowHolding(bool isGotNewChest) {
    mCountTimeChestForOpen = UnlockHoursOf(*mChestConfiguration);
    // A slot with no stored arena falls back to index 0 and so reads "Arena 1".
    mArenaChest =
        Zorvan3D_SaveAndLoadDataManager::Instance->TryToGetOwningChestArenaIndex(indexOwningChest).value_or(0);
    ShowParts(false, true, true);
    _nameChestOrOpenText->SetText(ArenaText(mArenaChest));
    mCountTime = UnlockSecondsOf(*mChestConfiguration);
    _timeText->SetText(ChestTimeText(mCountTime));
    ShowPrice(mCountTime);
    SetFrame(_hasChestFrameSprite);
    _chestIcon->SetSprite(mChestConfiguration->IconChest());
    SetShown(_chestIcon, true);
    // A slot still marked for replacing counts as newly filled too, so the mark must not be
    // cleared before the replacing chest is set up.
    if (isGotNewChest || mIsSelectForReplacing) PlayAnimationWhenOpenNewChest();
    SetShown(_emptyChestTfm, false);
    SetShown(_openTextOnFinish, false);
}

void Zorvan3D_ChestDetailUI::PlayAnimationWhenOpenNewChest() {
    // The new-chest animation is the icon's own.
    const auto animator = _chestIcon->Object().GetComponent<engine::Animator>();
    animator->SetEnabled(true);
    animator->Play("new");
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClipGetNewChest);
}

void Zorvan3D_ChestDetailUI::PlayAnimationWhenStartUnlocking() {
    const auto animator = _countTimeTfm->GetComponent<engine::Animator>();
    animator->SetEnabled(true);
    animator->Play("start");
}

// Expects a chest from SetupChest, whose icon it leaves in place. A time of 0 is allowed: the
// closing check then shows the chest as ready at once, without waiting for a frame.
void Zorvan3D_ChestDetailUI::SetupCountDownTime(float countTime) {
    mIsCountDown = true;
    mCountTime = countTime;
    ShowParts(true, false, false);
    _countTimeText->SetText(ChestTimeText(mCountTime));
    ShowPrice(mCountTime);
    CheckIsFinishChest();
}

// Unlike SetupChest, this needs a chest that is not null, and it leaves indexOwningChest as it
// was.
void Zorvan3D_ChestDetailUI::SetupTutorialChest(engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration) {
    mChestConfiguration = chestConfiguration;
    mIsTutorialChest = true;
    mIsCountDown = false;
    mArenaChest = 0;
    ShowParts(false, true, true);
    _nameChestOrOpenText->SetText(ArenaText(0));
    _timeText->SetText("3S");
    mCountTime = TUTORIAL_UNLOCK_SECONDS;
    ShowPrice(mCountTime);
    SetFrame(_hasChestFrameSprite);
    _chestIcon->SetSprite(mChestConfiguration->IconChest());
    SetShown(_chestIcon, true);
    SetShown(_emptyChestTfm, false);
    SetShown(_openTextOnFinish, false);
}

void Zorvan3D_ChestDetailUI::OnFrame() {
    if (!mIsCountDown) return;
    // Stops at 0: with 0.01 s left and a frame of 0.016 s the result is 0, not -0.006.
    mCountTime = std::max(0.f, mCountTime - engine::Time::Delta());
    _countTimeText->SetText(ChestTimeText(mCountTime));
    ShowPrice(mCountTime);
    CheckIsFinishChest();
}

// Expects a counting slot: with mIsCountDown false it would still show the countdown parts. The
// flag stays true after zero, since HasChestReadyToClaimReward needs it, so the ready look and the
// badge are set again on each frame until the slot is set up anew.
void Zorvan3D_ChestDetailUI::CheckIsFinishChest() {
    const bool isReady = mIsCountDown && mCountTime <= 0.f;
    SetFrame(isReady ? _readyForOpenChestFrameSprite : _hasChestFrameSprite);
    ShowParts(!isReady, isReady, false);
    SetShown(_openTextOnFinish, isReady);
    if (!isReady) return;
    _nameChestOrOpenText->SetText(ArenaText(mArenaChest));
    Zorvan3D_NotificationBadgeManager::Instance->SetupChestCanOpen(true);
}

// In its last second a chest costs nothing to open, and says so: a ruby beside a 0 would read as a price.
void Zorvan3D_ChestDetailUI::ShowPrice(float seconds) {
    const int price = PriceToOpenNow(seconds);
    _amountGemNeedForOpenImmediateText->SetText(price > 0 ? engine::Format("<sprite=1> {}", price) : "FREE");
}

void Zorvan3D_ChestDetailUI::SetFrame(engine::Ref<engine::Sprite> sprite) {
    _chestFrame->SetSprite(sprite);
}

// The flags in order for each state: empty is none, holding is arena and time, unlocking is the
// countdown with its open-now part, ready is the arena alone.
void Zorvan3D_ChestDetailUI::ShowParts(bool isCounting, bool isArenaShown, bool isTimeShown) {
    SetShown(_countTimeTfm, isCounting);
    SetShown(_openNowTfm, isCounting);
    SetShown(_nameChestOrOpenText, isArenaShown);
    SetShown(_timeText, isTimeShown);
}

void Zorvan3D_ChestDetailUI::SelectChest() {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClipForSelectChest);
    if (!mChestConfiguration) return;
    // Tested before readiness, so that while a replacement is being chosen a tap on a ready chest
    // marks it and does not open it.
    if (mIsReplace) {
        Row().ShowIconSelectChestForReplace(false);
        // Comes after the call to the row, so that this slot's own mark has the last word.
        ShowIconSelectChest(true);
        engine::Find<Zorvan3D_ChestReplaceUI>()->ActiveReplaceButton(true);
        return;
    }
    if (HasChestReadyToClaimReward()) {
        Row().OpenAndShowResultPopup(indexOwningChest, mChestConfiguration, true);
        Zorvan3D_NotificationBadgeManager::Instance->SetupChestCanOpen(false);
        return;
    }
    const auto popup =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ChestDetailWaitingForOpen>(false, true);
    // Must run before the footer is chosen: the footer methods read the chest it stores, and the
    // tutorial footer overwrites the time text it sets.
    popup->ShowChestDetailWaitingForOpen(indexOwningChest, mChestConfiguration, mCountTimeChestForOpen,
                                         ArenaText(mArenaChest));
    // Three footers: this chest is unlocking, so the time left is passed on; nothing else is
    // unlocking, so it may start; or another slot is busy, so the whole unlock time is passed for
    // its price.
    if (CheckSlotChestIsOpening()) {
        popup->SetupForOpenChestInCountDown(mCountTime);
    } else if (CheckCountTimeInAllSlotIsEmpty()) {
        popup->SetupForOpenNewChest(mIsTutorialChest);
    } else {
        popup->SetupForOpenNewChestNotInCountDown(UnlockSecondsOf(*mChestConfiguration));
    }
    popup->Object().SetActive(true);
}

// The tutorial chest is not stored, so an end time left in slot 0 belongs to no chest that it shows: its popup
// keeps the tutorial's start footer.
bool Zorvan3D_ChestDetailUI::CheckSlotChestIsOpening() const {
    return !mIsTutorialChest && Zorvan3D_SaveAndLoadDataManager::Instance->HasInCountDownAtChestIndex(indexOwningChest);
}

// The row shows the tutorial chest alone and reads no stored slot while the tutorial runs, so nor does its popup: a
// stored unlock would take the tutorial's start footer away, and with it the chest that gives the tutorial's weapon.
bool Zorvan3D_ChestDetailUI::CheckCountTimeInAllSlotIsEmpty() const {
    if (mIsTutorialChest) return true;
    const Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    for (int slot = 0; slot < Zorvan3D_ChestUI::SLOT_COUNT; ++slot) {
        if (slot == indexOwningChest) continue;
        const auto end = save.GetCountTimeChest(slot);
        // Only an end still to come blocks the others. A chest whose end was five minutes ago is
        // waiting to be claimed, and another may start beside it.
        if (end && *end > engine::CurrentDevice().UtcNow()) return false;
    }
    return true;
}

// The flag matters as much as the time: a held chest whose unlock was never started is not ready,
// whatever mCountTime says.
bool Zorvan3D_ChestDetailUI::HasChestReadyToClaimReward() const {
    return mChestConfiguration && mIsCountDown && mCountTime <= 0.f;
}

void Zorvan3D_ChestDetailUI::SetStateReplaceChest(bool isReplace) {
    mIsReplace = isReplace;
}

void Zorvan3D_ChestDetailUI::ShowIconSelectChest(bool isShown) {
    mIsSelectForReplacing = isShown;
    SetShown(_selectChestTfm, isShown);
}

void Zorvan3D_ChestDetailUI::SetAllowScrolling(bool isAllowed) {
    // The component is optional, and a slot without it ignores the call.
    if (const auto forwarder = Object().GetComponent<Zorvan3D_AllowScrollingMainScreenUIs>())
        forwarder->SetEnabled(isAllowed);
}

}  // namespace Zorvan3D::inline UI
