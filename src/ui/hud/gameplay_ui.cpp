#include "ui/hud/gameplay_ui.h"

#include <utility>

#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/texts.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/loot/base_loot_item.h"
#include "enemies/loot/trial_weapon_collectible.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/flow/gameplay_manager.h"
#include "ui/animation/ui_animation.h"
#include "ui/hud/pause_popup_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/quit_game_popup.h"
#include "ui/settings/setting_popup.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_count_remaining_time.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GameplayUI);

namespace {

using Hub = Zorvan3D_GameplayManager;
using Hud = Zorvan3D_GameplayUI;
using Scenes = Zorvan3D_LoadSceneManager;
using Zorvan3D_GameUtils::GetValueShowInUI;

constexpr auto AREA = "Area ";
constexpr auto SYMBOL_MIDDLE_HORIZONTAL = "-";
constexpr float RED_SCREEN_SECONDS = 1.f;
// Real seconds: the glimpse of the match, then how long "2" and "1" stand.
constexpr float RESUME_GLIMPSE_SECONDS = 0.1f;
constexpr float RESUME_TWO_SECONDS = 1.f;
constexpr float RESUME_ONE_SECONDS = 0.25f;
// Game seconds for the gathered loot to hop and fly into the hero before the area is left: the pickups' own show.
constexpr float GATHER_SECONDS = 0.8f;
constexpr auto SKIP_TO_NEXT_AREA = "COLLECT &\nNEXT AREA";
constexpr auto SKIP_TO_RESULT = "COLLECT &\nFINISH";
// Canvas units kept between the skip and the stand of a trial weapon.
constexpr float SKIP_GAP_TO_STAND = 24.f;

// The label counts from the balance shown to the one stored, to the sound of that currency.
void CountTo(const Zorvan3D_SaveAndLoadDataManager& save, Currentcy currency, int& shown,
             engine::Ref<Zorvan3D_TextEffect> label) {
    const int balance = save.GetAmountCurrencies(currency);
    const int before = std::exchange(shown, balance);
    label->UpdateText(balance, engine::ToInt(std::abs(std::int64_t{balance} - before)), balance > before, "", "", true);
    if (const auto sound = Zorvan3D_SoundManager::Instance; balance != before) {
        sound->PlayLoop2DEffectSound(sound->SoundOfChangeOf(currency), {}, label->EffectDurations());
    }
}

}  // namespace

void Zorvan3D_GameplayUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _buttonPause, _buttonSkipToShowWinPopupImmediately, _textSkip, _textCountdownAfterUnPauseGame,
                  _listShowOrHideAnimationNeedToControl, _animRedScreenWhenPCBeHit);
    ENGINE_FIELDS(fields, _tfmTopUI, _moneyText, _gemText, _moneyTextEffect, _gemTextEffect, _areaText,
                  _floorFrameImage, _colorFinishFloor, _colorInProcessFloor, _colorNextFloor,
                  _tfmContainerDefusalBombUI, _textDefusalBombRemaingingTime);
    ENGINE_FIELDS(fields, _listWeapons, _weaponFrameConfiguration, _spriteEmptyWeaponFrame,
                  _colorInprocessingCooldownStateForWeaponButton, _colorEndedCooldownStateForWeaponButton,
                  _remainingBullets, _reloadBulletsBulletsFillEffect, _colorBulletMaximumState, _colorBulletMediumState,
                  _colorBulletLowState, _valueBlendMaximumToMedium, _valueBlendMediumToLow);
    ENGINE_FIELDS(fields, _buttonShowTrialWeaponToBuy, _trialWeaponIcon, _textAmountRubyToBuy,
                  _effectToShowButtonBuyTrialWeapon);
    ENGINE_FIELDS(fields, _tfmGearBonusUI, _horizontalLayoutGroupComponent, _listGearBonusIcons, _listFadeImages,
                  _listFadeTexts, _templateEffectForGearStaticBonus, _durationsToScaleGearBonusUI,
                  _durationsToShowGearStaticIcons, _durationsToShowGearBonusUI,
                  _durationsToGearStaticIconsMoveToHeroPos);
    fields.Need(_buttonSkipToShowWinPopupImmediately, _textSkip, _textCountdownAfterUnPauseGame,
                _listShowOrHideAnimationNeedToControl, _animRedScreenWhenPCBeHit, _tfmTopUI, _moneyText, _gemText,
                _moneyTextEffect, _gemTextEffect, _areaText, _floorFrameImage, _tfmContainerDefusalBombUI,
                _textDefusalBombRemaingingTime, _listWeapons, _weaponFrameConfiguration, _spriteEmptyWeaponFrame,
                _remainingBullets, _reloadBulletsBulletsFillEffect, _buttonShowTrialWeaponToBuy, _trialWeaponIcon,
                _textAmountRubyToBuy, _effectToShowButtonBuyTrialWeapon, _tfmGearBonusUI,
                _horizontalLayoutGroupComponent, _listGearBonusIcons, _listFadeImages, _listFadeTexts,
                _templateEffectForGearStaticBonus);
}

void Zorvan3D_GameplayUI::Check(const engine::Report& report) const {
    report.Require(std::ranges::all_of(_listWeapons, &SwitchingWeaponButton::IsComplete),
                   "the loadout needs every part of its buttons");
}

void Zorvan3D_GameplayUI::OnFirstFrame() {
    if (engine::Find<Zorvan3D_BaseBoss>()) SetShown(_tfmTopUI, false);
    SetShown(_tfmContainerDefusalBombUI, Scenes::IsDefualBombModeScene(Scenes::GetCurrentActiveScene()));
    if (!DescribeTrialWeapon()) SetShown(_buttonShowTrialWeaponToBuy, false);
    SetShown(_effectToShowButtonBuyTrialWeapon, false);
    SetShown(_buttonSkipToShowWinPopupImmediately, false);
    mSkipRest = engine::RectTransform::Of(_buttonSkipToShowWinPopupImmediately->Object()).AnchoredPosition();
    mTrialStand = engine::Find<Zorvan3D_TrialWeaponCollectible>();
    HideRedScreen();
    RegisterListeners();
    UpdateCurrencyOnGamePlay();
    Zorvan3D_SettingPopup::UpdateJoystickState();
    UpdateForAreaInfoUI();
}

void Zorvan3D_GameplayUI::RegisterListeners() {
    Zorvan3D_GameManager::Instance->OnEndOfTimeUsingTrialWeapon.Add(this, &Hud::ShowButtonToBuyTrialWeapon);
    const auto hub = Hub::Instance;
    OnClick(_buttonPause, this, &Hud::OnPause);
    OnClick(_buttonSkipToShowWinPopupImmediately, this, &Hud::OnSkipToShowWinPopupImediately);
    OnClick(_buttonShowTrialWeaponToBuy, this, &Hud::OnShowBuyingTrialWeapon);
    RegisterLoadoutListeners();
    hub->OnUpdateCurrencyOnGamePlay.Add(this, &Hud::UpdateCurrencyTextEffectOnGamePlay);
    hub->OnShowGearBonusUI.Add(this, &Hud::ShowGearBonusUI);
    hub->OnControlListShowOrHideUIs.Add(this, &Hud::ControlListShowOrHideUIs);
    hub->OnUpdateDefusalBombRemainingTime.Add(this, &Hud::UpdateDefualBombRemainingTimeText);
    hub->OnUpdateTextCountdownAfterUnPauseGame.Add(this, &Hud::UpdateTextCountdownAfterUnPauseGame);
    hub->OnPCBeHitCallback.Add(this, &Hud::ShowingRedScreenWhenPCBeHit);
    hub->OnShowSkipButtonToOpenWinPopupImmediately.Add(this,
                                                       &Hud::ControlForShowingSkipButtonToOpenWinPopupImmediately);
}

void Zorvan3D_GameplayUI::UpdateForAreaInfoUI() {
    const Zorvan3D_SceneInfo position = Zorvan3D_GameManager::Instance->GetCurrenSceneInfoBasedOnCurrentGameMode();
    const std::string& scene = Scenes::GetCurrentActiveScene();
    const bool hasFloors = !Scenes::IsTutorialScene(scene) && !Scenes::IsDefualBombModeScene(scene);
    SetShown(_areaText, hasFloors && !Scenes::IsClassicModeScene(scene));
    _areaText->SetText(
        engine::Format("{}{}{}{}", AREA, position.MapIndex() + 1, SYMBOL_MIDDLE_HORIZONTAL, position.LevelIndex() + 1));

    for (int floor = 0; floor < std::ssize(_floorFrameImage); ++floor) {
        // A frame for an area that the level does not have would promise one.
        SetShown(_floorFrameImage[floor]->Object().Parent(), hasFloors && floor < position.MaxAreaForThisLevel());
        _floorFrameImage[floor]->SetColor(floor < position.CurrentArea()    ? _colorFinishFloor
                                          : floor == position.CurrentArea() ? _colorInProcessFloor
                                                                            : _colorNextFloor);
    }
}

void Zorvan3D_GameplayUI::UpdateCurrencyOnGamePlay() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    mCurrentMoney = save->GetAmountCurrencies(Currentcy::Coin);
    mCurrentGem = save->GetAmountCurrencies(Currentcy::Ruby);
    _moneyText->SetText(GetValueShowInUI(mCurrentMoney));
    _gemText->SetText(GetValueShowInUI(mCurrentGem));
}

void Zorvan3D_GameplayUI::UpdateCurrencyTextEffectOnGamePlay() {
    const auto& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    CountTo(save, Currentcy::Coin, mCurrentMoney, _moneyTextEffect);
    CountTo(save, Currentcy::Ruby, mCurrentGem, _gemTextEffect);
}

void Zorvan3D_GameplayUI::UpdateDefualBombRemainingTimeText(float seconds, bool isDefused) {
    SetShown(_tfmContainerDefusalBombUI, !isDefused);
    if (isDefused) return;
    _textDefusalBombRemaingingTime->SetupText(static_cast<double>(seconds),
                                              {this, [this] { SetShown(_tfmContainerDefusalBombUI, false); }});
}

// The pause, the skip and the offer of the trial weapon go too: they would lie over the popups' own buttons, and a
// pause resumed or a skip taken from behind a popup would set the match going under it.
void Zorvan3D_GameplayUI::ControlListShowOrHideUIs(bool isShow) {
    for (const auto& controls : _listShowOrHideAnimationNeedToControl) {
        isShow ? controls->ShowUI() : controls->HideUI();
    }
    SetShown(_buttonPause, isShow);
    SetShown(_buttonSkipToShowWinPopupImmediately, isShow && mIsOfferingSkip);
    SetShown(_buttonShowTrialWeaponToBuy, isShow && mIsOfferingTrialWeapon);
}

// Hits during a flash do not prolong it.
void Zorvan3D_GameplayUI::ShowingRedScreenWhenPCBeHit() {
    if (_animRedScreenWhenPCBeHit->IsRunning()) return;
    SetShown(_animRedScreenWhenPCBeHit, true);
    CallAfter(RED_SCREEN_SECONDS, [this] { HideRedScreen(); });
}

void Zorvan3D_GameplayUI::HideRedScreen() {
    SetShown(_animRedScreenWhenPCBeHit, false);
}

void Zorvan3D_GameplayUI::ControlForShowingSkipButtonToOpenWinPopupImmediately(bool isShowing) {
    mIsOfferingSkip = isShowing;
    SetShown(_buttonSkipToShowWinPopupImmediately, isShowing);
    _textSkip->SetText(std::string(SkipLabel()));
}

std::string_view Zorvan3D_GameplayUI::SkipLabel() const {
    const Zorvan3D_SceneInfo position = Zorvan3D_GameManager::Instance->GetCurrenSceneInfoBasedOnCurrentGameMode();
    return position.CurrentArea() < position.MaxAreaForThisLevel() - 1 ? SKIP_TO_NEXT_AREA : SKIP_TO_RESULT;
}

void Zorvan3D_GameplayUI::OnAfterFrame() {
    if (mIsOfferingSkip) KeepSkipOffTrialStand();
}

// The skip of a cleared area comes up in a corner where the stand of a trial weapon, whose offer the player may still
// want, can be standing. While it would hide the stand or the ring of its reach there it crosses to the other side of
// the screen, level with its place, and it goes back as soon as its place is clear again. Where both sides are covered
// it keeps its place.
void Zorvan3D_GameplayUI::KeepSkipOffTrialStand() {
    auto& skip = engine::RectTransform::Of(_buttonSkipToShowWinPopupImmediately->Object());
    const auto camera = engine::Camera::Main();
    if (!mTrialStand || !mTrialStand->Object().IsActiveInHierarchy() || !camera) {
        skip.SetAnchoredPosition(mSkipRest);
        return;
    }
    engine::Bounds rest;
    skip.SetAnchoredPosition(mSkipRest);
    for (const engine::Vector3& corner : skip.WorldCorners()) {
        const engine::Vector2 pixel = engine::Canvas::ScreenPointOf(skip.Object(), corner);
        rest.Include(engine::Vector3(pixel, 0.f));
    }
    const float pixelsToAUnit = rest.Size().x / skip.Size().x;
    // The stand and the weapon on it, and the ground around it where the offer comes.
    engine::Bounds stand = camera->ModelsOnScreen(mTrialStand->Object());
    const engine::Vector3 middle = mTrialStand->Object().Position();
    for (const engine::Vector3& side : {engine::Vector3(1.f, 0.f, 0.f), engine::Vector3(0.f, 0.f, 1.f)}) {
        for (const float sign : {-1.f, 1.f}) {
            const engine::Vector3 pixel = camera->WorldToScreenPoint(middle + side * (sign * mTrialStand->Reach()));
            stand.Include(engine::Vector3(pixel.x, pixel.y, 0.f));
        }
    }
    const engine::Vector3 gap(SKIP_GAP_TO_STAND * pixelsToAUnit, SKIP_GAP_TO_STAND * pixelsToAUnit, 0.f);
    stand = {stand.min - gap, stand.max + gap};
    if (!stand.Intersects(rest)) return;

    // The mirror of its place about the middle of the canvas that holds it.
    const float axis = engine::RectTransform::Of(*skip.Object().Parent()).LocalRect().Center().x;
    const float shift = 2.f * (axis - (skip.AnchorPoint().x + mSkipRest.x));
    const engine::Vector3 shiftInPixels(shift * pixelsToAUnit, 0.f, 0.f);
    if (engine::Bounds{rest.min + shiftInPixels, rest.max + shiftInPixels}.Intersects(stand)) return;
    skip.SetAnchoredPosition(mSkipRest + engine::Vector2(shift, 0.f));
}

// The skip leaves nothing behind: what lies on the ground flies into the hero first, as if he had walked over it.
void Zorvan3D_GameplayUI::OnSkipToShowWinPopupImediately() {
    if (Hub::Instance->MatchResult() != MatchResult::Win) return;
    mIsOfferingSkip = false;
    SetShown(_buttonSkipToShowWinPopupImmediately, false);
    Hub::UnPauseGame();
    StartRoutine(GatherLootAndSkip());
}

engine::Routine Zorvan3D_GameplayUI::GatherLootAndSkip() {
    Zorvan3D_BaseLootItem::GatherAllLeftOnTheGround();
    co_await engine::Seconds(GATHER_SECONDS);
    Hub::Instance->CheckWinResult();
}

// A countdown left running would set the match going behind the popup.
void Zorvan3D_GameplayUI::OnPause() {
    const auto pause = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_PausePopupUI>();
    if (!pause) return;  // showing already
    mResumeCountdown.Stop();
    SetShown(_textCountdownAfterUnPauseGame, false);
    pause->ShowPausePopup(true);
}

// One countdown at a time: a second, begun by another popup closing, would pause and resume the match out of step
// with the first. The label shows with the "2", so the glimpse before it carries no number left from the last.
void Zorvan3D_GameplayUI::UpdateTextCountdownAfterUnPauseGame() {
    mResumeCountdown.Stop();
    // Asked in the moment that the pause takes to go away, the question would have the fight set going under it.
    if (IsAskingToQuit()) {
        mIsCountdownHeldByQuestion = true;
        return;
    }
    mResumeCountdown = StartRoutine(WaitCountdownAfterUnPauseGame());
}

// The question whether to quit freezes the fight while it asks, but a countdown under way would end by setting the
// fight going behind it. So the countdown gives way to the question, and once the question has gone it begins again
// from its start, as after any popup that froze the match.
void Zorvan3D_GameplayUI::OnFrame() {
    if (!mResumeCountdown.IsRunning() && !mIsCountdownHeldByQuestion) return;
    const bool isAsking = IsAskingToQuit();
    if (isAsking && mResumeCountdown.IsRunning()) {
        mResumeCountdown.Stop();
        SetShown(_textCountdownAfterUnPauseGame, false);
        Hub::PauseGame();
        mIsCountdownHeldByQuestion = true;
    } else if (!isAsking && std::exchange(mIsCountdownHeldByQuestion, false)) {
        UpdateTextCountdownAfterUnPauseGame();
    }
}

bool Zorvan3D_GameplayUI::IsAskingToQuit() {
    return Zorvan3D_PopupManager::Instance->IsShowingForPopup<Zorvan3D_QuitGamePopup>();
}

// The match runs for a moment first, to remind the player of what was going on.
engine::Routine Zorvan3D_GameplayUI::WaitCountdownAfterUnPauseGame() {
    Hub::UnPauseGame();
    co_await engine::RealSeconds(RESUME_GLIMPSE_SECONDS);
    Hub::PauseGame();
    PerformAnimationForTextCountdownAfterUnPauseGame(2);
    co_await engine::RealSeconds(RESUME_TWO_SECONDS);
    PerformAnimationForTextCountdownAfterUnPauseGame(1);
    co_await engine::RealSeconds(RESUME_ONE_SECONDS);
    SetShown(_textCountdownAfterUnPauseGame, false);
    Hub::UnPauseGame();
}

void Zorvan3D_GameplayUI::PerformAnimationForTextCountdownAfterUnPauseGame(int value) {
    engine::SceneObject& label = _textCountdownAfterUnPauseGame->Object();
    _textCountdownAfterUnPauseGame->SetText(std::to_string(value));
    label.SetActive(true);
    engine::KillTweens(label);
    label.SetLocalScale(engine::Vector3(1.f));
    engine::TweenScale(label, 0.5f, 1.f).RealTime();
}

}  // namespace Zorvan3D::inline UI
