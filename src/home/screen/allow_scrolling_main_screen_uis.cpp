/*
 * Forwards drags from a page's list to the navigation between home pages. The beginning and each
 * move pass only if the drag is sideways, the end passes in any direction, and the tutorial check
 * stands before all three.
 */
#include "home/screen/allow_scrolling_main_screen_uis.h"

#include "core/utils/screen_geometry.h"
#include "engine/scene/scene.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/navigation_controlling_screen_uis.h"

namespace Zorvan3D::inline UI {

namespace {

bool IsSideways(const engine::PointerEvent& event) {
    // Measured from where the press began, not from the last move, so the whole path decides and
    // one crooked step does not.
    const SwipeDirection direction = Zorvan3D_GameUtils::GetSwipeDirection(event.position - event.pressPosition);
    return direction == SwipeDirection::Left || direction == SwipeDirection::Right;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_AllowScrollingMainScreenUIs);

void Zorvan3D_AllowScrollingMainScreenUIs::OnBeginDrag(const engine::PointerEvent& event) {
    if (CanForward() && IsSideways(event)) mNavigationControllingScreenUIs->OnBeginDrag(event);
}

void Zorvan3D_AllowScrollingMainScreenUIs::OnDrag(const engine::PointerEvent& event) {
    if (CanForward() && IsSideways(event)) mNavigationControllingScreenUIs->OnDrag(event);
}

void Zorvan3D_AllowScrollingMainScreenUIs::OnEndDrag(const engine::PointerEvent& event) {
    if (CanForward()) mNavigationControllingScreenUIs->OnEndDrag(event);
}

void Zorvan3D_AllowScrollingMainScreenUIs::OnFirstFrame() {
    // Both are looked up once and then used without a null check, so the scene has to contain
    // both.
    mNavigationControllingScreenUIs = engine::Find<Zorvan3D_NavigationControllingScreenUIs>();
    mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
}

bool Zorvan3D_AllowScrollingMainScreenUIs::CanForward() const {
    return !mMainScreenUI->IsShowingTutorial();
}

}  // namespace Zorvan3D::inline UI
