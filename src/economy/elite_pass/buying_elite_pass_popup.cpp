/*
 * Turns three offer pages by timer, button or swipe. Every turn ends in SwitchToPage, which keeps
 * the page number, the visible objects and the button sprites in step. Opening the popup starts a
 * repeating timer at page 0, and disabling it stops both that timer and the pause. A turn by hand
 * raises a flag that makes the timer skip its ticks until the pause routine clears it.
 */
#include "economy/elite_pass/buying_elite_pass_popup.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr int PAGES = 3;

// Rebind puts an animator back at its starting state, so a page plays from the beginning each time
// it is shown.
void Restart(const std::vector<engine::Ref<engine::Animator>>& animators) {
    for (const auto& animator : animators) animator->Rebind();
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_BuyingElitePassPopup);

void Zorvan3D_BuyingElitePassPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _btnPage_0, _btnPage_1, _btnPage_2, _spriteActivatedPage, _spriteDeactivatedPage, _tfmPage_0,
                  _tfmPage_1, _tfmPage_2, _tfmOnCameraPage_1, _tfmOnCameraPage_2, _listAnimatorOfPage_1,
                  _listAnimatorOfPage_2);
    fields.Need(_btnPage_0, _btnPage_1, _btnPage_2, _spriteActivatedPage, _spriteDeactivatedPage, _tfmPage_0,
                _tfmPage_1, _tfmPage_2, _tfmOnCameraPage_1, _tfmOnCameraPage_2, _listAnimatorOfPage_1,
                _listAnimatorOfPage_2);
}

void Zorvan3D_BuyingElitePassPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_btnPage_0, this, [this] {
        SetUsingButtonToSwitchPage();
        // The pause is set in the button's handler, not in the switch method, because OnEnable
        // uses the same method and must not pause the timer.
        OnSwitchToPage_0();
    });
    OnClick(_btnPage_1, this, [this] {
        SetUsingButtonToSwitchPage();
        OnSwitchToPage_1();
    });
    OnClick(_btnPage_2, this, [this] {
        SetUsingButtonToSwitchPage();
        OnSwitchToPage_2();
    });
}

void Zorvan3D_BuyingElitePassPopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    // A pause cut short by an earlier close would otherwise hold the pages still for good.
    mIsJustUsingButtonSwitchPage = false;
    mIsDragging = false;
    OnSwitchToPage_0();
    // Turns fall 3, 11 and 19 seconds after opening, and so on. The handle is kept so that
    // OnDisable can stop them; otherwise the next opening would add a second timer.
    mAutoSwitch = CallRepeatedly(FIRST_AUTO_SWITCH_SECONDS, AUTO_SWITCH_SECONDS, [this] { AutoSwitchPage(); });
}

void Zorvan3D_BuyingElitePassPopup::OnDisable() {
    Zorvan3D_BasePopup::OnDisable();
    mAutoSwitch.Stop();
    mPause.Stop();
}

void Zorvan3D_BuyingElitePassPopup::OnClose() {
    Zorvan3D_BasePopup::OnClose();
    // These objects are apart from the pages they accompany, so closing hides them by name. Page 0
    // has none.
    SetShown(_tfmOnCameraPage_1, false);
    SetShown(_tfmOnCameraPage_2, false);
}

void Zorvan3D_BuyingElitePassPopup::OnSwitchToPage_0() {
    SwitchToPage(0);
}

void Zorvan3D_BuyingElitePassPopup::OnSwitchToPage_1() {
    SwitchToPage(1);
}

void Zorvan3D_BuyingElitePassPopup::OnSwitchToPage_2() {
    SwitchToPage(2);
}

void Zorvan3D_BuyingElitePassPopup::SwitchToPage(int page) {
    mCurrentPage = page;
    ControlPage(page == 0, page == 1, page == 2);
    ControlSpriteOfSwitchPageButtons(page == 0, page == 1, page == 2);
}

void Zorvan3D_BuyingElitePassPopup::SwitchPage(bool isForward) {
    // Going back adds PAGES - 1 rather than subtracting 1, which keeps the remainder from turning
    // negative: from page 0, (0 + 2) % 3 gives page 2. Forward from page 2 gives 0.
    SwitchToPage((mCurrentPage + (isForward ? 1 : PAGES - 1)) % PAGES);
}

void Zorvan3D_BuyingElitePassPopup::AutoSwitchPage() {
    // A tick during the pause is dropped, not postponed. After a tap at 2 seconds the pause lasts
    // until 7, so the tick at 3 is lost and the next turn comes at 11.
    if (!mIsJustUsingButtonSwitchPage) SwitchPage(true);
}

void Zorvan3D_BuyingElitePassPopup::SetUsingButtonToSwitchPage() {
    // Only the first use starts the routine, so two never run side by side. A second tap within
    // the pause does not lengthen it.
    if (!mIsJustUsingButtonSwitchPage) mPause = StartRoutine(WaitToAllowAutoSwitch());
    mIsJustUsingButtonSwitchPage = true;
}

engine::Routine Zorvan3D_BuyingElitePassPopup::WaitToAllowAutoSwitch() {
    co_await engine::Seconds(MANUAL_PAUSE_SECONDS);
    mIsJustUsingButtonSwitchPage = false;
}

void Zorvan3D_BuyingElitePassPopup::ControlPage(bool isPage0On, bool isPage1On, bool isPage2On) {
    SetShown(_tfmPage_0, isPage0On);
    SetShown(_tfmPage_1, isPage1On);
    SetShown(_tfmPage_2, isPage2On);
    SetShown(_tfmOnCameraPage_1, isPage1On);
    SetShown(_tfmOnCameraPage_2, isPage2On);
    // The restart comes after the page is shown, and also when the page was already the current
    // one.
    if (isPage1On) ResetListAnimationOfPage_1();
    if (isPage2On) ResetListAnimationOfPage_2();
}

void Zorvan3D_BuyingElitePassPopup::ControlSpriteOfSwitchPageButtons(bool isPage0On, bool isPage1On, bool isPage2On) {
    const auto paint = [this](const engine::Ref<engine::Button>& button, bool isOn) {
        button->GetComponent<engine::Image>()->SetSprite(isOn ? _spriteActivatedPage : _spriteDeactivatedPage);
    };
    paint(_btnPage_0, isPage0On);
    paint(_btnPage_1, isPage1On);
    paint(_btnPage_2, isPage2On);
}

void Zorvan3D_BuyingElitePassPopup::ResetListAnimationOfPage_1() {
    Restart(_listAnimatorOfPage_1);
}

void Zorvan3D_BuyingElitePassPopup::ResetListAnimationOfPage_2() {
    Restart(_listAnimatorOfPage_2);
}

void Zorvan3D_BuyingElitePassPopup::OnDrag(const engine::PointerEvent& event) {
    // Drag events repeat while the pointer moves. The flag lets only the first one turn a page, so
    // one swipe is one page, however long, until OnEndDrag clears it.
    if (mIsDragging) return;
    mIsDragging = true;
    SetUsingButtonToSwitchPage();
    // A swipe to the left brings the next page. Its way is the travel of this pointer since it went down, not the
    // frame's pointer axis: that axis follows the first touch, which need not be the finger that swipes.
    SwitchPage(event.position.x - event.pressPosition.x < 0.f);
}

void Zorvan3D_BuyingElitePassPopup::OnEndDrag(const engine::PointerEvent&) {
    mIsDragging = false;
}

}  // namespace Zorvan3D::inline UI
