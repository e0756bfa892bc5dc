/*
 * Shows what a chest holds and offers the ways to open it, with one of four footers. For a slot's
 * chest the caller first fills the popup through ShowChestDetailWaitingForOpen and then picks a
 * footer with one of the SetupForOpen methods; SetupForOpenChestInShop does both by itself. The
 * ruby price is worked out from mCountDown, and mIsInCoolDown tells OnFrame whether that time
 * runs. Paying, watching an advert or finishing the tutorial all lead through OpenSlotChest to the
 * slot row, and then to OnClose, which brings the main screen up to date.
 */
#include "economy/chests/chest_detail_waiting_for_open.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/economy.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "core/utils/widgets.h"
#include "economy/chests/chest_contents.h"
#include "economy/chests/chest_timing.h"
#include "economy/chests/chest_ui.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "services/adverts/end_points.h"
#include "ui/adverts/reward_advert.h"
#include "ui/widgets/close_ui_if_click_outside_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/resource_ui.h"
#include "ui/widgets/ruby_price.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// These are positions in _resourcesUI, so the tiles have to be listed there in this order.
// TILE_COUNT is the least length that the list may have before the tiles are filled.
constexpr int TILE_RUBIES = 0;
constexpr int TILE_COINS = 1;
constexpr int TILE_TOKENS = 2;
constexpr int TILE_ITEMS = 3;
constexpr int TILE_COUNT = 4;
constexpr float SECONDS_PER_HOUR = 3600.f;
// OpenChest starts the tutorial's countdown with this, and the "3S" written in
// SetupForOpenNewChest has to agree with it.
constexpr float TUTORIAL_UNLOCK_SECONDS = 3.f;
constexpr const char* FREE_TEXT = "FREE";
constexpr float REFUSAL_SHIFT = 50.f;  // canvas units beside the button, so that the toast does not hide it

}  // namespace

ENGINE_REGISTER(Zorvan3D_ChestDetailWaitingForOpen);

void Zorvan3D_ChestDetailWaitingForOpen::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _chestIcon, _nameChestText, _nameArenaText, _resourcesUI, _coinToken, _gemToken,
                  _listIconSetupForResourceUpgrade, _weaponIconSprite, _frameWeaponIconSprites,
                  _imageIconCorrespondingWeaponStar, _textAmoutWeaponHighStarWillBeClaimed, _guaranteedLine,
                  _premiumNote);
    ENGINE_FIELDS(fields, _newChestFooterTfm, _openNewChestButton, _timeTextForOpenNewChest, _chestInCountDownFooterTfm,
                  _openNewChestImmediatelyButton, _resourceNeedForOpenNewChestImmediateText,
                  _watchAdsToOpenNewChestImmediatelyButton, _newChestNotInCountDownFooterTfm,
                  _openCurrentChestImmediatelyButton, _resourceNeedForOpenCurrentChestImmediateText,
                  _watchAdsToOpenCurrentChestImmediatelyButton);
    ENGINE_FIELDS(fields, _chestInShopFooterTfm, _openShopChestButton, _resourceNeedForOpenShopChestImmediateText,
                  _timeTextForUnlockCurrentChest, _audioClipWhenOpenChest);
    // The two currencies and the opening sound are set in the fields above but are not asked for
    // here.
    fields.Need(_chestIcon, _nameChestText, _nameArenaText, _resourcesUI, _listIconSetupForResourceUpgrade,
                _weaponIconSprite, _frameWeaponIconSprites, _imageIconCorrespondingWeaponStar,
                _textAmoutWeaponHighStarWillBeClaimed, _guaranteedLine, _premiumNote, _newChestFooterTfm,
                _openNewChestButton, _timeTextForOpenNewChest, _chestInCountDownFooterTfm,
                _openNewChestImmediatelyButton, _resourceNeedForOpenNewChestImmediateText,
                _watchAdsToOpenNewChestImmediatelyButton, _newChestNotInCountDownFooterTfm,
                _openCurrentChestImmediatelyButton, _resourceNeedForOpenCurrentChestImmediateText,
                _watchAdsToOpenCurrentChestImmediatelyButton, _chestInShopFooterTfm, _openShopChestButton,
                _resourceNeedForOpenShopChestImmediateText, _timeTextForUnlockCurrentChest);
}

// The shop button is not wired here: its action depends on the offer, so SetupForOpenChestInShop
// attaches it each time.
void Zorvan3D_ChestDetailWaitingForOpen::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_openNewChestButton, this, &Zorvan3D_ChestDetailWaitingForOpen::OpenChest);
    OnClick(_openNewChestImmediatelyButton, this, &Zorvan3D_ChestDetailWaitingForOpen::OpenNewChestImmediate);
    OnClick(_watchAdsToOpenNewChestImmediatelyButton, this,
            &Zorvan3D_ChestDetailWaitingForOpen::OnWatchAdsToOpenChestImmediately);
    OnClick(_openCurrentChestImmediatelyButton, this, &Zorvan3D_ChestDetailWaitingForOpen::OpenCurrentChestImmediate);
    OnClick(_watchAdsToOpenCurrentChestImmediatelyButton, this,
            &Zorvan3D_ChestDetailWaitingForOpen::OnWatchAdsOpenCurrentChestImmediate);
}

void Zorvan3D_ChestDetailWaitingForOpen::ShowChestDetailWaitingForOpen(int indexChestOwning, Chest chestConfiguration,
                                                                       int timeOpenChest,
                                                                       const std::string& arenaChestName) {
    // The tiles are indexed without further checks below. With too short a list nothing is
    // changed, not even mChestConfiguration, so the footer methods test that field before they use
    // it.
    if (static_cast<int>(_resourcesUI.size()) < TILE_COUNT) return;
    mArenaIndex =
        Zorvan3D_SaveAndLoadDataManager::Instance->TryToGetOwningChestArenaIndex(indexChestOwning).value_or(0);
    mChestConfiguration = chestConfiguration;
    mIndexChestOwning = indexChestOwning;
    // The configuration is asked with the adjusted arena, while mArenaIndex keeps the stored one.
    const int arena = ArenaWithin(*mChestConfiguration, mArenaIndex);
    FillTiles(arena);

    const int weaponRarity = mChestConfiguration->GetRarityGuarantedWeapon(arena);
    const int gearRarity = mChestConfiguration->GetRarityGuarantedGear(arena);
    const int weapons = mChestConfiguration->GetAmountGuarantedWeapon(arena);
    const int gears = mChestConfiguration->GetAmountGuarantedGear(arena);
    // Counts only the rarer kind, or both when they are equally rare. One weapon of rarity 3 and
    // four gears of rarity 2 give 1; with both at rarity 3 they give 5.
    const int count = weaponRarity > gearRarity ? weapons : weaponRarity < gearRarity ? gears : weapons + gears;
    if (!IsHomeTutorialRunning()) {
        ShowGuaranteedLine(weaponRarity, count);
    } else {
        // The tutorial promises exactly one item of rarity 1, whatever the configuration says.
        // This has to follow FillTiles, which has already written the chest's own count into the
        // items tile.
        ShowGuaranteedLine(1, 1);
        if (const auto& items = _resourcesUI[TILE_ITEMS]) {
            items->SetupResourceItem(FrameOfRarity(_frameWeaponIconSprites, 1), 1);
            SetShown(items, true);
        }
        // A tap beside the popup must not close it, or the player would leave the tutorial's step
        // half done.
        if (const auto outside = Object().GetComponent<Zorvan3D_CloseUIIfClickOutsideUI>()) outside->SetEnabled(false);
    }
    // The caller gives hours and the text wants seconds: 3 hours become 10800.
    _timeTextForOpenNewChest->SetText(ChestTimeText(static_cast<float>(timeOpenChest) * SECONDS_PER_HOUR));
    // Nothing else on screen tells a player who has bought something why his chests open twice as fast.
    SetShown(_premiumNote, timeOpenChest < mChestConfiguration->TimeWaitingOpenChest());
    _nameChestText->SetText(mChestConfiguration->ChestName());
    _nameArenaText->SetText(arenaChestName);
    _chestIcon->SetSprite(mChestConfiguration->IconChest());
}

// A kind of reward that the chest does not give has no tile. A tile promises what an opening gives: an amount drawn
// from a range shows the range, where the least alone would promise less than the chest gives.
void Zorvan3D_ChestDetailWaitingForOpen::FillTiles(int arena) {
    const ChestContents contents = ContentsOf(*mChestConfiguration, arena);
    const auto setup = [&](int tile, engine::Ref<engine::Sprite> icon, AmountRange range) {
        // An entry of the list may be empty, and its reward is then left out.
        if (!_resourcesUI[tile]) return;
        _resourcesUI[tile]->SetupResourceItem(icon, range.least, RangeText(range));
        // Judged by the most, not the least: a range of 0 to 5 can still pay something, so its
        // tile has to stay.
        ShowRewardLine(_resourcesUI[tile], range.most);
    };
    const auto fill = [&](int tile, Currentcy currency) {
        if (const auto range = contents.CertainOf(currency))
            setup(tile, Zorvan3D_GameUtils::GetIconForCurrency(_listIconSetupForResourceUpgrade, currency), *range);
    };
    fill(TILE_COINS, _coinToken);
    fill(TILE_RUBIES, _gemToken);
    setup(TILE_TOKENS, _weaponIconSprite, contents.tokens);
    // The number of items is exact, so both ends of the range are equal: four items give {4, 4}.
    setup(TILE_ITEMS, FrameOfRarity(_frameWeaponIconSprites, 1), {contents.items, contents.items});
}

// A chest authored with no guaranteed rarity has no frame to show, and keeps the one it had. One that guarantees
// nothing has no line: "Guaranteed items 0" would read as a promise.
void Zorvan3D_ChestDetailWaitingForOpen::ShowGuaranteedLine(int rarity, int count) {
    ShowRewardLine(_guaranteedLine, count);
    const auto frame = FrameOfRarity(_frameWeaponIconSprites, rarity);
    if (frame) _imageIconCorrespondingWeaponStar->SetSprite(frame);
    _textAmoutWeaponHighStarWillBeClaimed->SetText(std::to_string(count));
    _textAmoutWeaponHighStarWillBeClaimed->SetColor(Zorvan3D_GameUtils::GetColorBasedOnRarity(rarity));
}

// Each footer method calls this first and then shows its own, which keeps two footers from
// standing on top of each other when the popup is set up again.
void Zorvan3D_ChestDetailWaitingForOpen::HideFooter() {
    SetShown(_newChestFooterTfm, false);
    SetShown(_chestInCountDownFooterTfm, false);
    SetShown(_newChestNotInCountDownFooterTfm, false);
    SetShown(_chestInShopFooterTfm, false);
}

void Zorvan3D_ChestDetailWaitingForOpen::SetupForOpenNewChest(bool isTutorial) {
    HideFooter();
    // The later steps depend on this flag: the 3 s countdown, the opening without payment and the
    // end of the tutorial all read it.
    mIsTutorial = isTutorial;
    if (mIsTutorial) SetShown(_watchAdsToOpenNewChestImmediatelyButton, false);
    SetShown(_newChestFooterTfm, true);
    mIsInCoolDown = false;
    // The tutorial chest has to be opened, so there is no way out; for any other chest the button
    // is put back.
    SetShown(_buttonClose, !mIsTutorial);
    // Replaces the time that ShowChestDetailWaitingForOpen wrote, and therefore has to run after
    // it.
    if (mIsTutorial) _timeTextForOpenNewChest->SetText("3S");
}

void Zorvan3D_ChestDetailWaitingForOpen::SetupForOpenChestInCountDown(float countDown) {
    HideFooter();
    SetShown(_chestInCountDownFooterTfm, true);
    if (mChestConfiguration) {
        const bool isSmall = mChestConfiguration->ChestKind() == ChestKind::Small_Chest;
        engine::RectTransform& button = engine::RectTransform::Of(_openNewChestImmediatelyButton->Object());
        // Only a small chest can have the advert button in this footer, so the width of the ruby
        // button depends on the same test. The height is kept.
        button.SetSize({isSmall ? WIDTH_OPEN_NOW_1 : WIDTH_OPEN_NOW_2, button.Size().y});
        SetShown(_watchAdsToOpenNewChestImmediatelyButton, isSmall && !mIsTutorial);
    }
    mCountDown = countDown;
    mIsInCoolDown = true;
    // Comes after the advert button is set, because at a price of 0 ShowPrices hides it again.
    ShowPrices();
}

// A chest that waits while another unlocks keeps its whole unlock time, and so its whole price, however long the detail
// stays open: a time that ran down here would unlock a second chest beside the first, and sell it at last for nothing.
void Zorvan3D_ChestDetailWaitingForOpen::SetupForOpenNewChestNotInCountDown(float countDown) {
    HideFooter();
    SetShown(_newChestNotInCountDownFooterTfm, true);
    if (mChestConfiguration) {
        SetShown(_watchAdsToOpenCurrentChestImmediatelyButton,
                 mChestConfiguration->ChestKind() == ChestKind::Small_Chest);
    }
    mCountDown = countDown;
    // With this false OnFrame leaves mCountDown alone, so ShowPrices is needed here to write the
    // labels once.
    mIsInCoolDown = false;
    ShowPrices();
}

void Zorvan3D_ChestDetailWaitingForOpen::SetupForOpenChestInShop(Chest chestConfiguration, Currentcy currency,
                                                                 int amountCurrencyForOpen,
                                                                 engine::Callback<> callBack) {
    HideFooter();
    SetShown(_premiumNote, false);  // a shop chest opens at once
    // A shop chest sits in no slot, so the arena is the player's current one: index 2 reads "ARENA
    // 3".
    int arena = Zorvan3D_SaveAndLoadDataManager::Instance->GetCurrentMapIndex();
    _nameArenaText->SetText(engine::Format("ARENA {}", arena + 1));
    ShowRubyPrice(*_resourceNeedForOpenShopChestImmediateText, amountCurrencyForOpen,
                  std::to_string(amountCurrencyForOpen));
    // The popup can be set up for one offer after another. Without the clearing, a tap would also
    // run the handlers of earlier offers.
    _openShopChestButton->OnClick().Clear();
    _openShopChestButton->OnClick().Add(this, [this, currency, amountCurrencyForOpen, callBack = std::move(callBack)] {
        const auto wallet = Zorvan3D_SaveAndLoadDataManager::Instance;
        // This only compares and takes nothing; paying is left to the callback. With a price of
        // 100, a player holding 99 is refused and the popup stays open, while one holding 100 goes
        // on.
        if (wallet->GetAmountCurrencies(currency) < amountCurrencyForOpen) {
            return ShowRefusalForResources(ScreenPointOf(_openShopChestButton->Object()));
        }
        // Closed before the callback runs, so that whatever it shows comes after this popup has
        // gone.
        OnClose();
        callBack();
    });
    mChestConfiguration = chestConfiguration;
    SetShown(_chestInShopFooterTfm, true);
    // FillTiles indexes all four tiles. The button and the footer are already set by now and do
    // not depend on them.
    if (static_cast<int>(_resourcesUI.size()) < TILE_COUNT) return;
    arena = ArenaWithin(*mChestConfiguration, arena);
    FillTiles(arena);
    const int rarity = mChestConfiguration->GetRarityGuarantedWeapon(arena);
    ShowGuaranteedLine(rarity, mChestConfiguration->GetAmountGuarantedWeapon(arena));
    _nameChestText->SetText(mChestConfiguration->ChestName());
    _chestIcon->SetSprite(mChestConfiguration->IconChest());
}

// The labels and the payment both ask here, so the player pays by the same reckoning that he sees.
int Zorvan3D_ChestDetailWaitingForOpen::PriceNow() const {
    return PriceToOpenNow(mCountDown);
}

void Zorvan3D_ChestDetailWaitingForOpen::OnFrame() {
    // Only a chest that is unlocking runs down.
    if (!mIsInCoolDown) return;
    mCountDown = std::max(0.f, mCountDown - engine::Time::Delta());
    ShowPrices();
}

// A chest whose time has run out is ready, and its button says that opening it is free: a ruby beside a 0 would
// read as a price. Nor is there an advert to watch for it.
void Zorvan3D_ChestDetailWaitingForOpen::ShowPrices() {
    const int price = PriceNow();
    const auto show = [price](engine::Text& label) {
        if (price > 0) return ShowRubyPrice(label, price, std::to_string(price));
        label.SetText(FREE_TEXT);
        // White replaces the colour that the label had while it showed a price.
        label.SetColor(engine::Color::WHITE);
    };
    show(*_resourceNeedForOpenNewChestImmediateText);
    if (mIsTutorial) {
        _resourceNeedForOpenCurrentChestImmediateText->SetText(FREE_TEXT);
    } else {
        show(*_resourceNeedForOpenCurrentChestImmediateText);
    }
    // Adverts are only ever hidden here. Whether one is shown at all is decided by the footer
    // methods, before they call this.
    if (price == 0) {
        SetShown(_watchAdsToOpenNewChestImmediatelyButton, false);
        SetShown(_watchAdsToOpenCurrentChestImmediatelyButton, false);
    }
    _timeTextForUnlockCurrentChest->SetText(ChestTimeText(mCountDown));
}

// The tutorial's chest is not stored, so an end time found in its slot belongs to another chest: its own 3 s go on.
void Zorvan3D_ChestDetailWaitingForOpen::OnFocus(bool hasFocus) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!hasFocus || !IsShowing() || mIsTutorial) return;
    // The time left is taken afresh from the stored end and not from the frames seen: if the end
    // is 300 s away, mCountDown becomes 300 whatever it was before. A slot with no stored end
    // keeps its value. The labels follow on the next frame while the countdown runs.
    const auto end = save->GetCountTimeChest(mIndexChestOwning);
    if (end && mChestConfiguration)
        mCountDown = RemainingSecondsUntil(*end, LongestUnlockSecondsOf(*mChestConfiguration));
}

void Zorvan3D_ChestDetailWaitingForOpen::OpenChest() {
    PlayOpeningSounds();
    // The tutorial stays in this popup: it moves to the countdown footer for 3 s and leaves the
    // slot row alone until the chest is opened.
    if (mIsTutorial) return SetupForOpenChestInCountDown(TUTORIAL_UNLOCK_SECONDS);
    if (const auto row = engine::Find<Zorvan3D_ChestUI>()) row->OpenChest(mIndexChestOwning);
    OnClose();
}

// The flag is passed on to the row as it is: true from the countdown footer, false from the one
// for a chest that waits while another unlocks.
void Zorvan3D_ChestDetailWaitingForOpen::OpenSlotChest(bool isOpenCurrentChest) {
    if (const auto row = engine::Find<Zorvan3D_ChestUI>())
        row->OpenAndShowResultPopup(mIndexChestOwning, mChestConfiguration, isOpenCurrentChest);
}

void Zorvan3D_ChestDetailWaitingForOpen::PlayOpeningSounds() const {
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(_audioClipWhenOpenChest);
    sounds->Play2DEffectSound(sounds->_audioClipForYesButtonClick);
}

// A positive shift moves the toast to the left. With 50 it lands at x - 50, and with -50 at x +
// 50, so the two ruby buttons get it on opposite sides.
void Zorvan3D_ChestDetailWaitingForOpen::RefuseForRubies(const Button& button, float leftward) {
    ShowRefusalForResources(ScreenPointOf(button->Object()) + engine::Vector3(-leftward, 0.f, 0.f));
}

void Zorvan3D_ChestDetailWaitingForOpen::OpenNewChestImmediate() {
    // Nothing is paid in the tutorial, however many of its 3 s are left. The tutorial is marked as
    // completed last, once the chest is opened and this popup closed.
    if (mIsTutorial) {
        OpenSlotChest(true);
        PlayOpeningSounds();
        OnClose();
        Zorvan3D_TutorialManager::Instance->SetCompletedForTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
        return;
    }
    // Payment comes before the opening. If it fails, the chest stays shut and the popup stays open
    // under the toast.
    if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, PriceNow()))
        return RefuseForRubies(_openNewChestImmediatelyButton, REFUSAL_SHIFT);
    OpenSlotChest(true);
    PlayOpeningSounds();
    OnClose();
}

void Zorvan3D_ChestDetailWaitingForOpen::OpenCurrentChestImmediate() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (!mIsTutorial && save) {
        // The price is that of the whole unlock, since mCountDown stands still for a chest that
        // waits.
        if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, PriceNow()))
            return RefuseForRubies(_openCurrentChestImmediatelyButton, -REFUSAL_SHIFT);
    }
    OpenSlotChest(false);
    PlayOpeningSounds();
    OnClose();
}

void Zorvan3D_ChestDetailWaitingForOpen::OnWatchAdsToOpenChestImmediately() {
    OfferAdvert(_watchAdsToOpenNewChestImmediatelyButton, true);
}

void Zorvan3D_ChestDetailWaitingForOpen::OnWatchAdsOpenCurrentChestImmediate() {
    OfferAdvert(_watchAdsToOpenCurrentChestImmediatelyButton, false);
}

void Zorvan3D_ChestDetailWaitingForOpen::OfferAdvert(const Button& button, bool isOpenCurrentChest) {
    // The chest opens only from the callback, with no rubies taken, and the popup stays as it is
    // until then.
    OfferRewardAdvert(EndPoint::OPEN_CHEST, button->Object(), {this, [this, isOpenCurrentChest] {
                                                                   OpenSlotChest(isOpenCurrentChest);
                                                                   OnClose();
                                                               }});
}

// Every way of opening ends here, so both balances are written again after a payment. The main
// screen is used untested and has to be in the scene.
void Zorvan3D_ChestDetailWaitingForOpen::OnClose() {
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    home->OnShowSettingButtonsOnHeader(true);
    home->UpdateTextAmountCurrency(Currentcy::Coin);
    home->UpdateTextAmountCurrency(Currentcy::Ruby);
    home->TurnOnOrTurnOffCameraViewModelUI(true);
    // Stops OnFrame from running the time down and rewriting prices once the popup is closed.
    mIsInCoolDown = false;
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
