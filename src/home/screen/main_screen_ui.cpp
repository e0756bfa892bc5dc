/*
 * Sets up the home screen, wires its buttons and keeps its header up to date. OnCreate attaches
 * the click handlers and the tab animation; OnFirstFrame then fills in the labels, opens the page
 * the game manager asks for and sets the tab locks. After that, changes arrive through hooks:
 * currency, energy and hero-model events find the live screen and pass the news on. Check reports
 * a scene whose page or map lists are incomplete.
 */
#include "home/screen/main_screen_ui.h"

#include "core/config/economy/elite_pass_so.h"
#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/enumerations.h"
#include "core/utils/lookup.h"
#include "core/utils/reward_effects.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/inventory/inventory_ui.h"
#include "ui/popups/resource_detail_popup.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float MUSIC_DELAY = 1.5f;

void PlayHomeMusic() {
    // The sound manager is looked up when the delayed call runs, not when OnFirstFrame schedules
    // it.
    Zorvan3D_SoundManager& sounds = *Zorvan3D_SoundManager::Instance;
    sounds.PlayBackgroundSound(sounds._backgroundAudioClipFor_HomeScreen);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_MainScreenUI);

// The header first, then the inventory's resources, in one handler so that the order holds.
ENGINE_ON_HOOK(Zorvan3D_GameUtils::OnRefreshShownCurrencies, [] {
    // The hooks belong to no screen object and can fire while no home screen exists, so the screen
    // is looked up on each call and skipped when absent. The inventory is tested separately and
    // refreshes even without the home screen.
    if (const auto home = engine::Find<Zorvan3D_MainScreenUI>()) {
        home->UpdateTextAmountCurrency(Currentcy::Coin);
        home->UpdateTextAmountCurrency(Currentcy::Ruby);
    }
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>()) inventory->SetupResourceInventoryUI();
});

ENGINE_ON_HOOK(Zorvan3D_ResourceDetailPopup::OnShowHeroModel, [](bool isShown) {
    if (const auto home = engine::Find<Zorvan3D_MainScreenUI>()) home->TurnOnOrTurnOffCameraViewHeroModelUI(isShown);
});

// Energy has a hook of its own, so a currency refresh leaves its label alone.
ENGINE_ON_HOOK(Zorvan3D_GameUtils::OnRefreshShownEnergy, [] {
    if (const auto home = engine::Find<Zorvan3D_MainScreenUI>()) home->UpdateTextAmountEnergy();
});

void Zorvan3D_MainScreenUI::LevelInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _levelIndex, _maxArea);
}

void Zorvan3D_MainScreenUI::MiniMapUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _templateMiniMap, _indexOfMap, _listLevelInfos, _mapName, _spriteBG);
}

void Zorvan3D_MainScreenUI::ScreenUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _screenUIKind, _btnShowUI, _screenUI, _iconOfSelectingUI, _tfmIconForSelectingThisUI,
                  _tfmElementOfScrollViewToFollow, _icon, _lockIcon, _psUnlockingUIEffect, _pressAudioClipData);
}

void Zorvan3D_MainScreenUI::Camera3DView::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _camera3DKind, _camera);
}

void Zorvan3D_MainScreenUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textCurrentUserLevel, _textCurrentExpState, _textAmountCoins, _textAmountRubies,
                  _textAmountEnergy, _counterEnergy, _imgUserEXPStateBar);
    ENGINE_FIELDS(fields, _textCurrentMapLevel, _templateMapLevelSymbol, _spriteForUnlockedCurrentMapLevelSymbol,
                  _spriteForLockedCurrentMapLevelSymbol, _spriteForPlayingtMapLevelSymbol,
                  _tfmContainsCurrentMapLevelSymbols, _tfmSymbolForMapLevelHasBos, _imgMainScreenUI_Top,
                  _imgMainScreenUI_Bottom, _spriteForNormalLevel, _spriteForLevelHasBoss);
    ENGINE_FIELDS(fields, _btnPlay, _btnSettings, _btnGoSpecialOfferBundleIAPPopup, _btnGoShopToBuyRuby,
                  _btnGoShopToBuyCoin, _btnShowDailyGift);
    ENGINE_FIELDS(fields, _elitePassSO, _btnShowElitePassUI, _tfmLayerClaim, _tfmLayerElitePass, _imgProgressOfMedal,
                  _textCurrentTierLevel, _textMedalProgressOfCurrentTier, _spriteHasRewardToClaim,
                  _spriteHasNotRewardToClaim);
    ENGINE_FIELDS(fields, _listSreenUI, _listMiniMapUI, _listCameras, _tfmContainsMiniMap, _homeScreenTutorial);
    ENGINE_FIELDS(fields, _durationBeganScaleButton, _durationsEndScaleButton, _beganScaleRatio, _endScaleRatio);
    ENGINE_FIELDS(fields, _chestHorizontalLayoutTfm, _canvasBottomUI);
    // Fields not named here may stay empty, among them the elite pass button, the cameras and the
    // tutorial. Code that uses one of those has to test it first, as OnCreate does for its
    // buttons.
    fields.Need(_textCurrentUserLevel, _textCurrentExpState, _textAmountCoins, _textAmountRubies, _textAmountEnergy,
                _counterEnergy, _imgUserEXPStateBar, _textCurrentMapLevel, _templateMapLevelSymbol,
                _spriteForUnlockedCurrentMapLevelSymbol, _spriteForLockedCurrentMapLevelSymbol,
                _spriteForPlayingtMapLevelSymbol, _tfmContainsCurrentMapLevelSymbols, _tfmSymbolForMapLevelHasBos,
                _imgMainScreenUI_Top, _imgMainScreenUI_Bottom, _spriteForNormalLevel, _spriteForLevelHasBoss, _btnPlay,
                _btnSettings, _btnGoSpecialOfferBundleIAPPopup, _btnGoShopToBuyRuby, _btnGoShopToBuyCoin,
                _btnShowDailyGift, _elitePassSO, _spriteHasRewardToClaim, _spriteHasNotRewardToClaim, _listSreenUI,
                _listMiniMapUI, _tfmContainsMiniMap, _canvasBottomUI);
}

void Zorvan3D_MainScreenUI::Check(const engine::Report& report) const {
    // Walks the enum itself rather than the list, so a page kind added to ScreenUIKind without an
    // entry in _listSreenUI is reported. The conversion is dereferenced unchecked, which needs
    // every index below the enum's length to be a valid value.
    for (int index = 0; index < Zorvan3D_GameUtils::GetEnumLength<ScreenUIKind>(); ++index) {
        const ScreenUIKind kind = *Zorvan3D_GameUtils::TryToConvertIndexIntoEnum<ScreenUIKind>(index);
        report.Require(FindBy(_listSreenUI, &ScreenUI::_screenUIKind, kind), "every page needs an entry");
    }
    report.Require(!_listMiniMapUI.empty(), "the campaign needs a map");
}

void Zorvan3D_MainScreenUI::OnCreate() {
    // The pass button is the scene's own, so the screen alone has none.
    const auto onClick = [this](Button button, auto handler) {
        // An unset button is passed over, so the remaining ones still get their handlers.
        if (button) button->OnClick().Add(this, handler);
    };
    // Each handler keeps a reference to its entry in _listSreenUI, not a copy. Adding or removing
    // entries after this point could move them and leave the handlers with dangling references.
    for (const ScreenUI& page : _listSreenUI) {
        onClick(page._btnShowUI, [this, &page] {
            Zorvan3D_SoundManager::Instance->Play2DEffectSound(page._pressAudioClipData);
            SwitchScreenUIsOfHomeScreen(page._screenUIKind);
        });
    }
    onClick(_btnPlay, &Zorvan3D_MainScreenUI::OnPlay);
    onClick(_btnSettings, &Zorvan3D_MainScreenUI::OnGoSettingsPopup);
    onClick(_btnGoSpecialOfferBundleIAPPopup, &Zorvan3D_MainScreenUI::OnGoSpecialOfferBundleIAPPopup);
    // Both shop buttons share one handler and differ only in the section they ask for, hence the
    // lambdas in place of a plain member pointer.
    onClick(_btnGoShopToBuyRuby, [this] { OnGoShop(ShopKind::Ruby); });
    onClick(_btnGoShopToBuyCoin, [this] { OnGoShop(ShopKind::Coin); });
    onClick(_btnShowElitePassUI, &Zorvan3D_MainScreenUI::OnShowElitePassUI);
    onClick(_btnShowDailyGift, &Zorvan3D_MainScreenUI::OnShowDailyGift);
    // Added here so that the tab animation is already listening when OnFirstFrame makes the first
    // page switch.
    OnSwitchScreenUIsOfHomeScreen.Add(this, &Zorvan3D_MainScreenUI::AnimateTabs);
}

void Zorvan3D_MainScreenUI::OnFirstFrame() {
    SetupForMainScreen();
    SetupUserLevel();
    // The header is filled directly once, since the hooks above only report later refreshes.
    UpdateTextAmountCurrency(Currentcy::Coin);
    UpdateTextAmountCurrency(Currentcy::Ruby);
    // The energy too, or its label would show the template's text until the amount next changes.
    UpdateTextAmountEnergy();
    // The music waits 1.5 seconds after the first frame, while the rest of the setup carries on at
    // once.
    CallAfter(MUSIC_DELAY, PlayHomeMusic);

    // The game manager chooses the opening page, so a return from gameplay can land somewhere
    // other than the usual page.
    const ScreenUIKind startPage = Zorvan3D_GameManager::Instance->ScreenWillShowAfterCompletedGameplay();
    // Only a start on the event page needs the horizontal layout moved, and this happens before
    // the switch to that page.
    if (startPage == ScreenUIKind::EventUI) ReparentHorizontalLayoutToMainScreen();
    SwitchScreenUIsOfHomeScreen(startPage);
    AlignPages();

    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    // The saved flag goes in to tell whether the unlock effect has been shown, and the result is
    // stored straight back. Dropping the store would lose the new state, and the next visit would
    // decide from the old flag. The event tab below works the same way with a flag of its own.
    save.UpdateStateOfEffectWhenUnlockedShopUI(
        SetupLockOfTab(UIName::Shop, ScreenUIKind::ShopUI, save.IsShowedEffectOfUnlockingShopUIEffect()));
    save.UpdateStateOfEffectWhenUnlockedEventUI(
        SetupLockOfTab(UIName::Event, ScreenUIKind::EventUI, save.IsShowedEffectOfUnlockingEventUIEffect()));

    SetupElitePassButton();
    ShowClaimEffects();
}

}  // namespace Zorvan3D::inline UI
