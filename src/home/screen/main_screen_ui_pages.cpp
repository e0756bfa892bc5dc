// Changing page, and the tabs with their locks.

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/lookup.h"
#include "economy/events/event_controller.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float ICON_BOUNCE_SCALE = 1.25f;
constexpr float LEAVING_HIGHLIGHT_SCALE = 0.8f;

// Euler angles, so the padlock tilts 10 degrees about z to either side. The first swing covers 10
// degrees and the second 20, hence the shorter time for the first.
constexpr engine::Vector3 PADLOCK_SWING{0.f, 0.f, 10.f};
constexpr float FIRST_SWING_SECONDS = 0.06f;
constexpr float SWING_SECONDS = 0.11f;
constexpr engine::Vector2 LOCK_TOAST_DRIFT{0.f, 125.f};
constexpr float LOCK_TOAST_SECONDS = 1.4f;

constexpr float SECONDS_BEFORE_SPARKLE = 0.2f;
constexpr float SPARKLE_SECONDS = 2.3f;
constexpr engine::Vector2 ICON_HOP{0.f, 200.f};
constexpr float HOP_SECONDS = 0.25f;

// Swings to one side, to the other and back to upright, 0.28 seconds in all. Running tweens are
// stopped and the rotation cleared first, so that quick repeated presses do not start from a
// tilted padlock. A hidden padlock is left alone.
void ShakePadlock(engine::SceneObject& padlock) {
    if (!padlock.IsActive()) return;
    engine::KillTweens(padlock);
    padlock.SetLocalEulerAngles({});
    engine::Sequence(padlock)
        .Append(engine::TweenLocalRotation(padlock, -PADLOCK_SWING, FIRST_SWING_SECONDS))
        .Append(engine::TweenLocalRotation(padlock, PADLOCK_SWING, SWING_SECONDS))
        .Append(engine::TweenLocalRotation(padlock, {}, SWING_SECONDS));
}

}  // namespace

// Only the shop and event pages can be refused, and this is checked first so that a refusal
// changes neither the inventory list nor the tab canvas. The method announces the page but does
// not record it: mPreviousScreenUIKind changes in AnimateTabs.
void Zorvan3D_MainScreenUI::SwitchScreenUIsOfHomeScreen(ScreenUIKind kind) {
    if (kind == ScreenUIKind::ShopUI && IsLockedScreenUI(UIName::Shop, kind)) return;
    if (kind == ScreenUIKind::EventUI && IsLockedScreenUI(UIName::Event, kind)) return;

    // The list returns to its start only on arrival from another page; pressing the inventory tab
    // while it shows keeps the scroll position. The comparison needs the old page, so it stands
    // before the event is raised.
    if (kind == ScreenUIKind::InventoryUI && kind != mPreviousScreenUIKind) {
        engine::Find<Zorvan3D_InventoryUI>()->ResetContentLocalPositionForListViewOfInventory();
    }
    // The shop's models have a camera of their own, and would otherwise be drawn over the tabs.
    const auto overModels = kind == ScreenUIKind::ShopUI ? CameraOf(Camera3DKind::OverrideModels) : nullptr;
    // Set on every accepted switch, so leaving the shop gives the tabs back to the main camera.
    // Without a listed override camera the main one serves the shop as well.
    _canvasBottomUI->SetRenderCamera(overModels ? overModels : engine::Camera::Main());

    OnSwitchScreenUIsOfHomeScreen.Raise(kind);
    // The event page's opening effects start only after the pager has been told to go there.
    if (kind != ScreenUIKind::EventUI) return;
    engine::Find<Zorvan3D_EventController>()->ShowAnimationAndEffectForFirstSwitchIntoEventUI();
}

void Zorvan3D_MainScreenUI::ReparentHorizontalLayoutToMainScreen() {
    if (!_chestHorizontalLayoutTfm) return;  // a chest row that never leaves the main page
    _chestHorizontalLayoutTfm->Object().SetParent(Page(ScreenUIKind::MainScreenUI)._screenUI);
    // Anchored positions are relative to the parent, so x is centred after the move to the new
    // parent. The height is kept.
    _chestHorizontalLayoutTfm->SetAnchoredPosition({0.f, _chestHorizontalLayoutTfm->AnchoredPosition().y});
}

void Zorvan3D_MainScreenUI::EnableAndDesableBottomUI(bool isShown) {
    SetShown(_canvasBottomUI, isShown);
}

void Zorvan3D_MainScreenUI::TurnOnOrTurnOffCameraViewModelUI(bool isOn) {
    SetShown(CameraOf(Camera3DKind::ViewModelUI), isOn);
}

void Zorvan3D_MainScreenUI::TurnOnOrTurnOffCameraViewHeroModelUI(bool isOn) {
    SetShown(CameraOf(Camera3DKind::ViewHeroModelUI), isOn);
}

void Zorvan3D_MainScreenUI::TurnOnOrTurnOffCameraOverrideMovel(bool isOn) {
    SetShown(CameraOf(Camera3DKind::OverrideModels), isOn);
}

// Each page copies the x of its element in the scroll view and keeps its own y and z. A page that
// is already in place is not written to.
void Zorvan3D_MainScreenUI::AlignPages() {
    for (const ScreenUI& page : _listSreenUI) {
        const engine::Vector3 position = page._screenUI->Position();
        const float x = page._tfmElementOfScrollViewToFollow->Position().x;
        if (x != position.x) page._screenUI->SetPosition({x, position.y, position.z});
    }
}

// The result of the search is dereferenced unchecked, so each kind that is passed in must have an
// entry in the list.
auto Zorvan3D_MainScreenUI::Page(ScreenUIKind kind) const -> const ScreenUI& {
    return *FindBy(_listSreenUI, &ScreenUI::_screenUIKind, kind);
}

// A kind that is not listed gives an empty reference, which callers must expect.
engine::Ref<engine::Camera> Zorvan3D_MainScreenUI::CameraOf(Camera3DKind kind) const {
    return OrZero(FindBy(_listCameras, &Camera3DView::_camera3DKind, kind))._camera;
}

// Moves the highlight from the old tab to the new one and records the page. A repeat of the shown
// page must stop here: the entering and leaving tab would be the same, and its highlight would be
// switched off at the end of the shrink.
void Zorvan3D_MainScreenUI::AnimateTabs(ScreenUIKind kind) {
    if (kind == mPreviousScreenUIKind) return;
    const auto bounce = [this](Part part, float peak, float rest) {
        // Stops whatever still runs on the part, such as the shrink of a highlight that was left a
        // moment ago, before new scale tweens start on it.
        engine::KillTweens(part);
        engine::Sequence(part)
            .Append(engine::TweenScale(part, peak, _durationBeganScaleButton))
            .Append(engine::TweenScale(part, rest, _durationsEndScaleButton));
    };
    const ScreenUI& shown = Page(kind);
    bounce(shown._iconOfSelectingUI, ICON_BOUNCE_SCALE, 1.f);
    shown._tfmIconForSelectingThisUI->SetActive(true);
    bounce(shown._tfmIconForSelectingThisUI, _beganScaleRatio, _endScaleRatio);

    // Has to be read before mPreviousScreenUIKind is overwritten below. The callback captures it
    // by value because it runs after this method has returned.
    const Part leaving = Page(mPreviousScreenUIKind)._tfmIconForSelectingThisUI;
    engine::TweenScale(leaving, LEAVING_HIGHLIGHT_SCALE, _durationBeganScaleButton).OnComplete(this, [leaving] {
        leaving->SetActive(false);
    });

    mPreviousScreenUIKind = kind;
    SetShown(_btnGoSpecialOfferBundleIAPPopup, kind == ScreenUIKind::MainScreenUI);
    ReparentHorizontalLayoutToMainScreen();
}

// More than a query: when the feature is locked it also shakes the padlock, shows the unlock level
// at the tab and sends the pager back to the current page. Call it only in answer to a press.
bool Zorvan3D_MainScreenUI::IsLockedScreenUI(UIName feature, ScreenUIKind kind) {
    const Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    if (game.HasUnlockedForUI(feature)) return false;

    const ScreenUI& page = Page(kind);
    ShakePadlock(page._lockIcon->Object());
    Zorvan3D_WarningPopup::Show(engine::Format("Unlock at level {}", game.GetUnlockLevel(feature)),
                                ScreenPointOf(*page._iconOfSelectingUI), Zorvan3D_WarningPopup::USUAL_FONT_SIZE,
                                LOCK_TOAST_DRIFT, LOCK_TOAST_SECONDS);
    OnSwitchScreenUIsOfHomeScreen.Raise(mPreviousScreenUIKind);
    return true;
}

// A tab looks open only once its unlocking has been celebrated. For a feature that is open but not
// yet celebrated, the padlock is still shown and the routine then swaps it for the icon.
bool Zorvan3D_MainScreenUI::SetupLockOfTab(UIName feature, ScreenUIKind kind, bool wasCelebrated) {
    const ScreenUI& page = Page(kind);
    const bool isOpen = Zorvan3D_GameManager::Instance->HasUnlockedForUI(feature);
    const bool looksOpen = isOpen && wasCelebrated;
    SetShown(page._icon, looksOpen);
    SetShown(page._lockIcon, !looksOpen);
    // Started after the padlock has been made visible, since ShakePadlock ignores an inactive one.
    if (isOpen && !wasCelebrated) StartRoutine(CelebrateUnlocking(page));
    return isOpen;
}

// Takes the page by value, so the coroutine keeps its own copy across the waits. The whole runs
// for about 3 seconds: 0.2 before the sparkle, 2.3 of sparkle and 0.5 for the two hops.
engine::Routine Zorvan3D_MainScreenUI::CelebrateUnlocking(ScreenUI page) {
    const auto icon = page._icon;
    const auto padlock = page._lockIcon;
    ShakePadlock(padlock->Object());
    co_await engine::Seconds(SECONDS_BEFORE_SPARKLE);
    SetShown(page._psUnlockingUIEffect, true);
    co_await engine::Seconds(SPARKLE_SECONDS);

    // The resting place is read before the icon is lifted 200 units above it. The icon's drop is
    // delayed by one hop, so the padlock rises and vanishes in the first quarter second and the
    // icon lands in the second.
    const engine::Vector2 rest = icon->AnchoredPosition();
    SetShown(icon, true);
    icon->SetAnchoredPosition(rest + ICON_HOP);
    engine::TweenAnchoredPosition(icon, rest, HOP_SECONDS).Delay(HOP_SECONDS);
    engine::TweenAnchoredPosition(padlock, padlock->AnchoredPosition() + ICON_HOP, HOP_SECONDS)
        .OnComplete(this, [padlock] { SetShown(padlock, false); });
    Zorvan3D_SoundManager& sounds = *Zorvan3D_SoundManager::Instance;
    sounds.Play2DEffectSound(sounds._audioClipUnlocking);
    co_await engine::Seconds(2.f * HOP_SECONDS);
    SetShown(page._psUnlockingUIEffect, false);
}

}  // namespace Zorvan3D::inline UI
