// The popup, its tabs and the gear list, and the choice of the gears to sell or craft.

#include "home/workshop/gear_workshop_ui.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/managers.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GearWorkshopUI);

namespace {

// Later tiles appear at once, so a long list does not keep the player waiting for its end.
constexpr int MOST_TILES_POPPED = 16;
constexpr float TOAST_SECONDS = 1.25f;
const engine::Vector2 TOAST_DRIFT{0.f, 125.f};

using Save = Zorvan3D_SaveAndLoadDataManager;

template <class Handler>
void Listen(engine::Ref<engine::EventTrigger> trigger, Zorvan3D_GearWorkshopUI* owner, Handler handler) {
    Zorvan3D_EventTriggerExtensions::AddListener(trigger, engine::PointerEventKind::Click, owner, handler);
}

// Compares whole gear records, where IsEquipped and UnSelectedForGearDetailUI go by the id.
bool Contains(const std::vector<Zorvan3D_GearInfo>& gears, const Zorvan3D_GearInfo& gear) {
    return std::ranges::find(gears, gear) != gears.end();
}

}  // namespace

void Zorvan3D_GearWorkshopUI::SelectingGearsBasedOnStarButton::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _etSelectToSell, _tfmSelectedIcon);
}

void Zorvan3D_GearWorkshopUI::CurrencyUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _tfmContainCurrencyUI, _iconCurrency, _textAmountCurrencies);
    fields.Need(_iconCurrency, _textAmountCurrencies);
}

void Zorvan3D_GearWorkshopUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _currencyConfiguration, _scrollRectOfListGears, _tfmContainListGears, _gearDetailUITemplate,
                  _etSwitchToSellUI, _etSwitchToCraftUI, _tfmButtonSellIsSelected, _tfmButtonCraftIsSelected,
                  _tfmSellUI, _tfmCraftUI, _etSell, _layerSelectTheGearsToSell, _layerTheResourcesWillBeReceived,
                  _listSelectingGearsBasedOnStarButtons, _listCurrencyWillBeClaimed, _gridContainsListCurrencyUIs,
                  _smallCellSizeForGridContainsListCurrencyUIs, _normalCellSizeForGridContainsListCurrencyUIs,
                  _smallLocalScale, _normalLocalScale, _countdownDurationsForScaleNextUI, _durationsForBeganScaleUI,
                  _durationsForEndScaleUI, _startScale, _midScale, _etCraft, _layerSelectTheSameGearsToCraft,
                  _listUIsForGearWillBeCrafted, _textAmountCurrenciesToCraft, _imgBlackUIForEffectWhileCrafting,
                  _colorBeganCraftEffectForBlackUI, _colorEndCraftEffectForBlackUI, _psCraftSuccessEffect,
                  _audioclipForPressCraftButton, _audioclipForCraftSuccess, _tfmNoGearsToShow);
    // The sounds, colours, sizes, timings and _tfmNoGearsToShow are left out of the required
    // fields.
    fields.Need(_currencyConfiguration, _scrollRectOfListGears, _tfmContainListGears, _gearDetailUITemplate,
                _etSwitchToSellUI, _etSwitchToCraftUI, _tfmButtonSellIsSelected, _tfmButtonCraftIsSelected, _tfmSellUI,
                _tfmCraftUI, _etSell, _layerSelectTheGearsToSell, _layerTheResourcesWillBeReceived,
                _listSelectingGearsBasedOnStarButtons, _listCurrencyWillBeClaimed, _gridContainsListCurrencyUIs,
                _etCraft, _layerSelectTheSameGearsToCraft, _listUIsForGearWillBeCrafted, _textAmountCurrenciesToCraft,
                _imgBlackUIForEffectWhileCrafting, _psCraftSuccessEffect);
}

void Zorvan3D_GearWorkshopUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    Listen(_etSwitchToSellUI, this, &Zorvan3D_GearWorkshopUI::OnSwitchToSellUI);
    Listen(_etSwitchToCraftUI, this, &Zorvan3D_GearWorkshopUI::OnSwitchToCraftUI);
    Listen(_etSell, this, &Zorvan3D_GearWorkshopUI::OnSell);
    Listen(_etCraft, this, &Zorvan3D_GearWorkshopUI::OnCraft);
    for (std::size_t i = 0; i < _listSelectingGearsBasedOnStarButtons.size(); ++i) {
        const auto trigger = _listSelectingGearsBasedOnStarButtons[i]._etSelectToSell;
        // Entry 0 stands for one star. The number is captured by value, as i moves on before any
        // click comes, and an entry without a trigger still takes up its star.
        const int star = static_cast<int>(i) + 1;
        if (trigger) {
            trigger->On(engine::PointerEventKind::Click).Add(this, [this, star](const engine::PointerEvent&) {
                OnSelectGearsToSell(star);
            });
        }
    }
}

void Zorvan3D_GearWorkshopUI::OnEnable() {
    OnSwitchToSellUI();
    // The switch above returns early when the sell tab is already active, so the two markers are
    // set here in either case.
    SetShown(_tfmButtonSellIsSelected, IsShowingSellUI());
    SetShown(_tfmButtonCraftIsSelected, IsShowingCraftUI());
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnEnable();
}

void Zorvan3D_GearWorkshopUI::OnDisable() {
    // Closing ends the craft show's routine where it stands, so its copies would pile up in every later show.
    ClearCraftShow();
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto adverts = Zorvan3D_AdsManager::Instance) adverts->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

// The active object is itself the record of which tab is open; there is no separate flag to keep
// in step with it.
bool Zorvan3D_GearWorkshopUI::IsShowingSellUI() const {
    return _tfmSellUI->IsActive();
}

bool Zorvan3D_GearWorkshopUI::IsShowingCraftUI() const {
    return _tfmCraftUI->IsActive();
}

void Zorvan3D_GearWorkshopUI::SwitchTo(bool isSell) {
    // A tap on the open tab ends here, or it would rebuild the list and drop the gears already
    // chosen.
    if (isSell ? IsShowingSellUI() : IsShowingCraftUI()) return;
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(sounds->_audioClipSelectUI, Object().Position(), 1.f);
    // Both tabs change before Setup runs, because Setup asks IsShowingCraftUI how to set up the
    // tiles.
    SetShown(_tfmSellUI, isSell);
    SetShown(_tfmCraftUI, !isSell);
    // Hands over a copy, so that the argument is not the very list that Setup overwrites and
    // sorts.
    Setup(std::vector<Zorvan3D_GearInfo>(mListOfOwningGears));
    SetShown(_tfmButtonSellIsSelected, isSell);
    SetShown(_tfmButtonCraftIsSelected, !isSell);
}

// Rebuilds the whole popup for a list of gears: it drops both selections and the drawn craft
// result, sorts, fills one tile for each valid gear, and resets the previews. Switching tabs and
// the end of the craft show come through here too, so a choice does not outlive either.
void Zorvan3D_GearWorkshopUI::Setup(const std::vector<Zorvan3D_GearInfo>& listOfOwningGears) {
    engine::Find<Zorvan3D_HeroesUI>()->SetupEnableForSwichHeroOnInventory(false);
    SetShown(_imgBlackUIForEffectWhileCrafting, false);
    // The slots are emptied along with the selection, because RegisterGearToCraft fills the first
    // slot that holds no valid gear.
    for (const auto& slot : _listUIsForGearWillBeCrafted) slot->SetEmpty();
    mListOfOwningGears = listOfOwningGears;
    mCollectionOfGearsWillBeSelled.clear();
    mCollectionOfGearsWillBeCrafted.clear();
    mCraftResultConfiguration = nullptr;
    // Lower stars first, and within a star by kind, each in the order in which the gears were had.
    const auto field = [](auto read) {
        // A gear without a configuration reads as 0, which keeps the null pointer from being
        // followed and sorts that gear towards the front.
        return [read](const Zorvan3D_GearInfo& gear) {
            return gear.GearConfigurations() ? read(*gear.GearConfigurations()) : 0;
        };
    };
    // The lesser key is sorted first, and the stable sort by star then keeps its order. Gears of
    // (star, kind) (2,1), (1,2), (1,1) become (2,1), (1,1), (1,2) here, and (1,1), (1,2), (2,1)
    // after the second sort.
    std::ranges::stable_sort(mListOfOwningGears, {}, field([](const Zorvan3D_GearConfigurations& gear) {
                                 return static_cast<int>(gear.GearKind());
                             }));
    std::ranges::stable_sort(mListOfOwningGears, {},
                             field([](const Zorvan3D_GearConfigurations& gear) { return gear.GearStar(); }));
    CreateTiles(mListOfOwningGears.size());
    // Tiles are kept from one setup to the next, so all are hidden first: going from 20 gears to
    // 17 would otherwise leave three old ones on view.
    for (const auto& tile : mListGearDetailUI) tile->Object().SetActive(false);
    const bool isCraft = IsShowingCraftUI();
    bool isAnyShown = false;
    // The second bound matters when CreateTiles had to give up and there are fewer tiles than
    // gears.
    for (std::size_t i = 0; i < mListOfOwningGears.size() && i < mListGearDetailUI.size(); ++i) {
        const Zorvan3D_GearInfo& gear = mListOfOwningGears[i];
        // Must come before the configuration is read below. The tile of an invalid gear stays
        // hidden, and gear i still belongs to tile i.
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) continue;
        const auto& tile = mListGearDetailUI[i];
        tile->Object().SetActive(true);
        // The flag is true for gears of five stars on the craft tab, which RegisterGearToCraft
        // would turn away.
        tile->Setup(gear, isCraft && gear.GearConfigurations()->GearStar() >= MAX_STARS);
        tile->SetScrollRectOfGearWorkShopUIOverrideDragEvent(_scrollRectOfListGears);
        isAnyShown = true;
    }
    SetShown(_tfmNoGearsToShow, !isAnyShown);
    // Comes after the tiles are switched on, because PopIn passes over inactive ones.
    PopIn();
    ResetPreviews();
}

// Grows the pool of tiles to the count and does not shrink it; Setup hides the surplus. Without a
// template or a parent it logs an error and leaves the pool as it is.
void Zorvan3D_GearWorkshopUI::CreateTiles(std::size_t count) {
    if (mListGearDetailUI.size() >= count) return;
    if (!_gearDetailUITemplate || !_tfmContainListGears) {
        engine::LogError("the gear workshop has no tile template or no list to put tiles in");
        return;
    }
    while (mListGearDetailUI.size() < count) {
        mListGearDetailUI.push_back(engine::Instantiate(_gearDetailUITemplate, {.parent = _tfmContainListGears}));
    }
}

void Zorvan3D_GearWorkshopUI::PopIn() {
    int started = 0;
    for (const auto& tile : mListGearDetailUI) {
        const auto container = tile->GetContainer();
        // Ends a pop still running from an earlier setup, so that two scale tweens do not work on
        // one container.
        engine::CompleteTweens(container);
        if (!tile->Object().IsActive() || started >= MOST_TILES_POPPED) continue;
        // Zero scale keeps the tile out of sight while it waits for its turn.
        container->SetLocalScale(engine::Vector3(0.f));
        // The order counts started tiles, not places in the pool, so a hidden tile leaves no gap
        // in the rhythm.
        StartRoutine(PopInTile(container, started++));
    }
}

engine::Routine Zorvan3D_GearWorkshopUI::PopInTile(engine::Ref<engine::SceneObject> container, int order) {
    co_await engine::Seconds(static_cast<float>(order) * _countdownDurationsForScaleNextUI);
    // The container may have been destroyed during the wait.
    if (!container) co_return;
    container->SetLocalScale(engine::Vector3(_startScale));
    engine::Sequence(container)
        .Append(engine::TweenScale(container, _midScale, _durationsForBeganScaleUI))
        .Append(engine::TweenScale(container, 1.f, _durationsForEndScaleUI));
}

// Puts both tabs back to the state of no choice, whichever is open, so the other tab holds no old
// amounts when it is switched to.
void Zorvan3D_GearWorkshopUI::ResetPreviews() {
    for (const CurrencyUI& row : _listCurrencyWillBeClaimed) {
        row._textAmountCurrencies->SetText("0");
        SetShown(row._tfmContainCurrencyUI, false);
    }
    _textAmountCurrenciesToCraft->SetText("0");
    // A cost of "0" before any gear is chosen would read as a free craft: it shows once there is one to pay.
    SetShown(_textAmountCurrenciesToCraft, false);
    ShowOrHideSellButton(false);
    ShowOrHideCraftButton(false);
    for (const auto& button : _listSelectingGearsBasedOnStarButtons) SetShown(button._tfmSelectedIcon, false);
}

// Asks the save data at each call rather than keeping a copy that could go stale.
bool Zorvan3D_GearWorkshopUI::IsEquipped(const Zorvan3D_GearInfo& gearInfo) const {
    return Save::Instance->HasUsedGearForBackpack(gearInfo.GearID());
}

// Routes a chosen tile to the open tab. The position is where a refusal's message appears, and the
// callback is handed on to the craft tab, which can turn a gear away for reasons of its own.
void Zorvan3D_GearWorkshopUI::RegisterGearToSellOrCraft(const Zorvan3D_GearInfo& gearInfo, engine::Vector3 posOfGearUI,
                                                        engine::Callback<> actionIfCannotRegister) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    // Checked ahead of the tabs, so an equipped gear can be neither sold nor used up in a craft.
    if (IsEquipped(gearInfo)) {
        ShowWarning("Equipped in layout ", engine::Vector2(posOfGearUI), REFUSAL_FONT_SIZE);
        return;
    }
    if (IsShowingSellUI()) {
        // A gear registered twice is kept once, or it would count twice in the sale.
        if (!Contains(mCollectionOfGearsWillBeSelled, gearInfo)) mCollectionOfGearsWillBeSelled.push_back(gearInfo);
        ShowOrHideSellButton(true);
        UpdateUIForSellAction();
    } else if (IsShowingCraftUI()) {
        RegisterGearToCraft(gearInfo, posOfGearUI, actionIfCannotRegister);
    }
}

// Undoes RegisterGearToSellOrCraft for the open tab; a gear that was not chosen leaves the
// selection as it was.
void Zorvan3D_GearWorkshopUI::RemoveGearFromCollectionsOfGearsThatWillBeSelledOrCrafted(
    const Zorvan3D_GearInfo& gearInfo) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    if (IsShowingSellUI()) {
        std::erase(mCollectionOfGearsWillBeSelled, gearInfo);
        // The sell button goes with the last chosen gear, while the amounts below are refreshed in
        // either case.
        if (mCollectionOfGearsWillBeSelled.empty()) ShowOrHideSellButton(false);
        UpdateUIForSellAction();
    } else if (IsShowingCraftUI()) {
        RemoveGearFromCraft(gearInfo);
    }
}

void Zorvan3D_GearWorkshopUI::UnSelectedForGearDetailUI(const Zorvan3D_GearInfo& gearInfo) {
    for (const auto& tile : mListGearDetailUI) {
        // Found by id, and the search stops at the first match; an id that no tile holds changes
        // nothing.
        if (tile->GetUsingGearInfo().GearID() != gearInfo.GearID()) continue;
        tile->HideSelectingIcon();
        return;
    }
}

// The workshop is drawn on an overlay, where a tile's place in the world is already in screen pixels.
void Zorvan3D_GearWorkshopUI::ShowWarning(const std::string& message, engine::Vector2 posSpawnWarning, float fontSize) {
    const auto toasts = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_WarningPopup>(true, true);
    toasts->ShowWarning(message, {posSpawnWarning, 0.f}, TOAST_DRIFT, TOAST_SECONDS, fontSize);
}

void Zorvan3D_GearWorkshopUI::OnClose() {
    engine::Find<Zorvan3D_InventoryUI>()->Setup();
    Zorvan3D_NotificationBadgeManager::Instance->SetupCurrentAmountNewGears();
    for (const auto& tile : mListGearDetailUI) {
        // The tiles are used again at the next opening, so a running pop is brought to its end
        // size and not left halfway.
        if (const auto container = tile->GetContainer()) engine::CompleteTweens(container);
    }
    // A sale's header refresh waits for its flying icons, which closing stops.
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    for (const Currentcy currency : mSoldCurrencies) home->UpdateTextAmountCurrency(currency);
    home->TurnOnOrTurnOffCameraViewHeroModelUI(true);
    // Emptied once the header is up to date, so the next closing does not refresh these currencies
    // again.
    mSoldCurrencies.clear();
    // Opening took the hero models' taps away; closing gives them back, or the hero screen would stay deaf to them.
    engine::Find<Zorvan3D_HeroesUI>()->SetupEnableForSwichHeroOnInventory(true);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
