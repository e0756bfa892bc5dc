#include "ui/hud/pause_popup_ui.h"

#include "core/flow/backbutton_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/sound/sound_manager.h"
#include "enemies/loot/stored_loot_item_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "match/flow/gameplay_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/settings/setting_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_PausePopupUI);

namespace {

using Hub = Zorvan3D_GameplayManager;
using engine::Easing;

constexpr float SECONDS = Zorvan3D_PausePopupUI::DURATION_SHOW_HIDE_PAUSE_POPUP;
constexpr float LEAVE_BUTTON_DELAY = 0.1f;

void Pop(engine::Ref<engine::Button> button, bool isIn) {
    engine::TweenScale(button->Object(), isIn ? 1.f : 0.f, SECONDS)
        .Ease(isIn ? Easing::OutBack : Easing::InBack)
        .RealTime();
}

}  // namespace

void Zorvan3D_PausePopupUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _blackBackgroundImage, _resumeBtn, _leaveBtn, _settingBtn, _showColor, _hideColor);
    fields.Need(_blackBackgroundImage, _resumeBtn, _leaveBtn, _settingBtn);
}

void Zorvan3D_PausePopupUI::Check(const engine::Report& report) const {
    report.Require(!_buttonClose, "a close button would hide the pause popup and leave the match frozen");
}

void Zorvan3D_PausePopupUI::OnEnable() {
    PlayEnableUISound();
    PushBackAction({this, &Zorvan3D_PausePopupUI::OnResume});
}

void Zorvan3D_PausePopupUI::OnFirstFrame() {
    OnClick(_resumeBtn, this, &Zorvan3D_PausePopupUI::OnResume);
    OnClick(_leaveBtn, this, &Zorvan3D_PausePopupUI::OnLeaveGameplay);
    OnClick(_settingBtn, this, &Zorvan3D_PausePopupUI::OnShowSetting);
}

// Paused during the freeze with which an area starts, the match must not be set going by the end of that freeze.
void Zorvan3D_PausePopupUI::OnAfterFrame() {
    if (mIsHoldingTheMatch) Hub::PauseGame();
}

// Put away by anything but its own hiding, such as a change of scene, it leaves no countdown to end the freeze.
void Zorvan3D_PausePopupUI::OnDisable() {
    Zorvan3D_BasePopup::OnDisable();
    if (std::exchange(mIsHoldingTheMatch, false) && !mIsHiding) Hub::UnPauseGame();
}

void Zorvan3D_PausePopupUI::ShowPausePopup(bool isShow) {
    if (isShow) Object().SetActive(true);
    mIsHiding = !isShow;
    Hub::Instance->ControlListShowOrHideUIs(!isShow);
    StopAllRoutines();
    StartRoutine(isShow ? Show() : Hide());
}

engine::Routine Zorvan3D_PausePopupUI::Show() {
    engine::TweenColor(_blackBackgroundImage, _showColor, SECONDS).Ease(Easing::OutBack).RealTime();
    Pop(_resumeBtn, true);
    co_await engine::RealSeconds(LEAVE_BUTTON_DELAY);
    Pop(_leaveBtn, true);
    co_await engine::RealSeconds(SECONDS);
    mIsHoldingTheMatch = true;
}

engine::Routine Zorvan3D_PausePopupUI::Hide() {
    engine::TweenColor(_blackBackgroundImage, _hideColor, SECONDS).Ease(Easing::InBack).RealTime();
    Pop(_resumeBtn, false);
    Pop(_leaveBtn, false);
    co_await engine::RealSeconds(SECONDS);
    Hub::Instance->UpdateTextCountdownAfterUnPauseGame();
    Object().SetActive(false);
}

void Zorvan3D_PausePopupUI::OnResume() {
    Zorvan3D_BackbuttonManager::DropActionsOf(*this);
    if (!mIsHiding) ShowPausePopup(false);
}

// What was picked up stays in the save, though no result will list it.
void Zorvan3D_PausePopupUI::OnLeaveGameplay() {
    Zorvan3D_SoundManager::Instance->ControlMuteForBackgroundSound(true);
    Zorvan3D_TutorialManager::Instance->SkipUnfinishedChestTutorials();
    Zorvan3D_StoredLootItemManager::Instance->ClearData();
    Object().SetActive(false);
    Hub::UnPauseGame();
    Zorvan3D_LoadSceneManager::LoadScene(Zorvan3D_LoadSceneManager::HOME_SCENE);
}

// Opened while the pause is going away, the settings would stand over a match that the countdown sets going.
void Zorvan3D_PausePopupUI::OnShowSetting() {
    if (!mIsHiding) Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_SettingPopup>();
}

}  // namespace Zorvan3D::inline UI
