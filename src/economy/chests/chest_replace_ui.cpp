/*
 * Runs the offer for one pending chest, from the call that fills it to the removal of its stored
 * record. SetupGotChestOrReplaceOwnedChest keeps the chest, its index and its arena for the later
 * button presses, and shows the first panel; ShowReplaceChest swaps that for the panel with the
 * replace and skip buttons. Both ways of opening now meet in GrantAndClose, which grants through
 * the chest row and then ends in SkipReplaceChest. The replacing itself is left to the row. Setup
 * dims parts of the home page, and SkipReplaceChest and OnClose bring them back between them.
 */
#include "economy/chests/chest_replace_ui.h"

#include "core/config/chests/chest_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/payment.h"
#include "economy/chests/chest_timing.h"
#include "economy/chests/chest_ui.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/widgets/header_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float SLIDE_SECONDS = 0.75f;

void TurnHomeModelsOn(bool isOn) {
    engine::Find<Zorvan3D_MainScreenUI>()->TurnOnOrTurnOffCameraViewModelUI(isOn);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ChestReplaceUI);

void Zorvan3D_ChestReplaceUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _chestReplaceUITfm, _chestReplaceOrSkipTfm, _showReplaceBtn, _openNowBtn,
                  _amountGemOpenNowText, _openNowByWatchAdsBtn, _skipBtn, _replaceBtn, _replaceDisableTfm);
    ENGINE_FIELDS(fields, _chestsTfm, _chestReplaceRenderer, _rftmPosToShowChestRenderer_0,
                  _rftmPosToShowChestRenderer_1, _gotNewChestSoundName);
    // The sound name is left out of the needed fields because a name without a clip only means
    // that the offer appears in silence.
    fields.Need(_chestReplaceUITfm, _chestReplaceOrSkipTfm, _showReplaceBtn, _openNowBtn, _amountGemOpenNowText,
                _openNowByWatchAdsBtn, _chestReplaceRenderer, _skipBtn, _replaceBtn, _replaceDisableTfm, _chestsTfm,
                _rftmPosToShowChestRenderer_0, _rftmPosToShowChestRenderer_1);
}

void Zorvan3D_ChestReplaceUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_showReplaceBtn, this, &Zorvan3D_ChestReplaceUI::ShowReplaceChest);
    OnClick(_openNowBtn, this, &Zorvan3D_ChestReplaceUI::OpenNowChest);
    OnClick(_openNowByWatchAdsBtn, this, &Zorvan3D_ChestReplaceUI::WatchAdsToOpenNowChest);
    OnClick(_skipBtn, this, &Zorvan3D_ChestReplaceUI::SkipReplaceChest);
    OnClick(_replaceBtn, this, &Zorvan3D_ChestReplaceUI::ReplaceChest);
    // The base closes too; letting the chest go is what closing means here.
    OnClick(_buttonClose, this, &Zorvan3D_ChestReplaceUI::SkipReplaceChest);
}

// The pending chest has not begun to unlock, so its whole unlock time is priced. A chest of 3
// hours is priced for 10800 seconds, or for 3600 when the player is premium, since 3 / 2 rounds
// down to 1 hour.
int Zorvan3D_ChestReplaceUI::OpenNowPrice() const {
    if (!mChestConfigurationForOpen) return 0;
    return PriceToOpenNow(UnlockSecondsOf(*mChestConfigurationForOpen));
}

void Zorvan3D_ChestReplaceUI::SetupGotChestOrReplaceOwnedChest(
    engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration, int chestIndex, int arenaIndex) {
    mChestConfigurationForOpen = chestConfiguration;
    mChestIndex = chestIndex;
    mArenaIndex = arenaIndex;
    const auto row = engine::Find<Zorvan3D_ChestUI>();

    // Without a chest the open buttons keep the state they had and no sound plays, while the panel
    // below still appears with the price of 0 seconds' worth of nothing, a plain 0.
    if (mChestConfigurationForOpen) {
        const auto adverts = Zorvan3D_AdsManager::Instance;
        const bool isByAdvert =
            adverts->IsLoadedAdsDataSuccessfully() && mChestConfigurationForOpen->ChestKind() == ChestKind::Small_Chest;
        // Exactly one of the two buttons shows. The advert takes the place of the ruby price only
        // for a small chest, and only when an advert is loaded at this moment.
        SetShown(_openNowByWatchAdsBtn, isByAdvert);
        SetShown(_openNowBtn, !isByAdvert);
        const Zorvan3D_AudioClipData* sound = Zorvan3D_SoundManager::Instance->GetAudioClipData(_gotNewChestSoundName);
        if (sound) {
            const engine::SceneObject& from = _chestReplaceRenderer->Object();
            Zorvan3D_SoundManager::Instance->Play2DEffectSound(*sound, from.Position());
        }
    }
    TurnHomeModelsOn(false);
    // An index without a picture, negative or past the list, leaves the header and the scrolling
    // of the main page as they are.
    if (mChestIndex >= 0 && mChestIndex < static_cast<int>(_chestsTfm.size())) {
        ShowChestPicture(true);
        engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(false);
        if (row) {
            row->SetStateReplaceChest(true);
            row->SetAllowScrollingMainScreen(false);
        }
    }
    SetShown(_chestReplaceRenderer, true);
    _amountGemOpenNowText->SetText(engine::Format("<sprite=1> {}", OpenNowPrice()));
    if (row) row->SetStateReplaceChest(true);
    SetShown(_chestReplaceUITfm, true);
    SetShown(_chestReplaceOrSkipTfm, false);
}

// Shows at most one picture, the one at mChestIndex. Passing false hides them all, and so does an
// index outside the list.
void Zorvan3D_ChestReplaceUI::ShowChestPicture(bool isShown) {
    for (int chest = 0; chest < static_cast<int>(_chestsTfm.size()); ++chest)
        SetShown(_chestsTfm[chest], isShown && chest == mChestIndex);
}

void Zorvan3D_ChestReplaceUI::ActiveReplaceButton(bool isReplace) {
    SetShown(_replaceBtn, isReplace);
    SetShown(_replaceDisableTfm, !isReplace);
}

// The second panel opens with replacing blocked. Nothing in this class unblocks it:
// ActiveReplaceButton(true) has to come from outside.
void Zorvan3D_ChestReplaceUI::ShowReplaceChest() {
    SetShown(_skipBtn, true);
    SetShown(_chestReplaceUITfm, false);
    SetShown(_chestReplaceOrSkipTfm, true);
    ActiveReplaceButton(false);
    // The content places both markers in the panel beside the pictures, so that their anchored positions are the
    // pictures' own: the end marker needs no moving first.
    _chestReplaceRenderer->SetAnchoredPosition(_rftmPosToShowChestRenderer_0->AnchoredPosition());
    // The jump to the start marker comes before this slide, so a second visit to the panel does
    // not begin where the last slide ended. OutBack runs a little past the end marker and settles
    // back on it.
    engine::TweenAnchoredPosition(_chestReplaceRenderer, _rftmPosToShowChestRenderer_1->AnchoredPosition(),
                                  SLIDE_SECONDS)
        .Ease(engine::Easing::OutBack);
}

// Neither closes the popup nor touches the pending record; whatever follows the press is up to the
// row.
void Zorvan3D_ChestReplaceUI::ReplaceChest() {
    if (const auto row = engine::Find<Zorvan3D_ChestUI>()) row->UpdateNewReplaceChest();
}

void Zorvan3D_ChestReplaceUI::OpenNowChest() {
    // This test must come before the payment: without a chest the price is 0, and a payment of 0
    // could go through to GrantAndClose and end the offer.
    if (!mChestConfigurationForOpen) return;
    // The price is worked out again at the press, so it follows the premium state of that moment.
    // A refused payment leaves the offer open and the chest pending.
    if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, OpenNowPrice())) {
        return ShowRefusalForResources(ScreenPointOf(_openNowBtn->Object()));
    }
    GrantAndClose();
}

// Takes no rubies. The grant is handed over as the callback and does not happen in this method.
void Zorvan3D_ChestReplaceUI::WatchAdsToOpenNowChest() {
    OfferRewardAdvert(EndPoint::OPEN_CHEST, _openNowByWatchAdsBtn->Object(), {this, [this] { GrantAndClose(); }});
}

// The grant comes first, so the pending record is still stored until the rewards have been handed
// out.
void Zorvan3D_ChestReplaceUI::GrantAndClose() {
    if (const auto row = engine::Find<Zorvan3D_ChestUI>())
        row->OpenChestFromOtherSource(mChestConfigurationForOpen, mArenaIndex);
    SkipReplaceChest();
    ShowChestPicture(false);
    SetShown(_chestReplaceRenderer, false);
}

// Ends the offer for good, both when the player lets the chest go and after a grant: once the
// record is removed, no slot can take the chest in.
void Zorvan3D_ChestReplaceUI::SkipReplaceChest() {
    Zorvan3D_SaveAndLoadDataManager::Instance->RemoveChestNeedToReplace();
    TurnHomeModelsOn(true);
    SetShown(_chestReplaceOrSkipTfm, false);
    if (const auto row = engine::Find<Zorvan3D_ChestUI>()) {
        row->SetStateReplaceChest(false);
        row->ShowIconSelectChestForReplace(false);
    }
    // The close button also runs the base's closing, so this test keeps OnClose from running a
    // second time.
    if (IsShowing()) OnClose();
}

// Undoes the scrolling and header changes of the setup. The home models and the pending record
// belong to SkipReplaceChest, so closing by this method alone leaves both as they are.
void Zorvan3D_ChestReplaceUI::OnClose() {
    Zorvan3D_BasePopup::OnClose();
    if (const auto row = engine::Find<Zorvan3D_ChestUI>()) {
        row->SetStateReplaceChest(false);
        row->SetAllowScrollingMainScreen(true);
    }
    engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(true);
}

}  // namespace Zorvan3D::inline UI
