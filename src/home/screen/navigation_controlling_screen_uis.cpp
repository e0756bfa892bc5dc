/*
 * Turns drags into page changes of a scroll view. Drag events are passed on to the scroll view,
 * and the end of a drag picks a page index and hands it to the main screen. The scroll view only
 * moves to a page when the main screen's switch event comes back to SwitchScreenUI, which also
 * records the current index that the next swipe starts from.
 */
#include "home/screen/navigation_controlling_screen_uis.h"

#include "core/utils/enumerations.h"
#include "core/utils/lookup.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "home/screen/main_screen_ui.h"

namespace Zorvan3D::inline UI {

namespace {

// On a screen 1080 wide, a swipe of up to 180 stays on the page.
constexpr float SHORTEST_SWIPE = 1.f / 6.f;  // of the screen's width
// In normalized scroll units, where five pages lie 0.25 apart.
constexpr float ARRIVAL_TOLERANCE = 0.01f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_NavigationControllingScreenUIs);

void Zorvan3D_NavigationControllingScreenUIs::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _scrollViewForControllingScreenUIs, _minDurationsToSwitchIntoHoldState,
                  _lerpHorizontalNormalizedPosDurations, _listAffectedScrollRects, _easeSwitchScreenUI);
    fields.Need(_scrollViewForControllingScreenUIs, _listAffectedScrollRects);
}

bool Zorvan3D_NavigationControllingScreenUIs::HasSwitchToScreenUI(ScreenUIKind kind) const {
    const float goal = ScrollPositionOf(Zorvan3D_GameUtils::GetEnumIndex(kind));
    return std::abs(_scrollViewForControllingScreenUIs->HorizontalPosition() - goal) < ARRIVAL_TOLERANCE;
}

void Zorvan3D_NavigationControllingScreenUIs::OnBeginDrag(const engine::PointerEvent& event) {
    mIsUsedScrollViewToNavigationScreenUIs = true;
    mBeganPressedTime = engine::Time::Now();
    _scrollViewForControllingScreenUIs->OnBeginDrag(event);
    mMainScreenUI->ReparentHorizontalLayoutToMainScreen();
}

void Zorvan3D_NavigationControllingScreenUIs::OnDrag(const engine::PointerEvent& event) {
    if (!mIsUsedScrollViewToNavigationScreenUIs) return;
    // While the pager is dragged, the pages' lists are held still vertically; OnEndDrag releases
    // them.
    AllowVerticalScrolling(false);
    _scrollViewForControllingScreenUIs->OnDrag(event);
}

void Zorvan3D_NavigationControllingScreenUIs::OnEndDrag(const engine::PointerEvent& event) {
    mIsUsedScrollViewToNavigationScreenUIs = false;
    AllowVerticalScrolling(true);
    _scrollViewForControllingScreenUIs->OnEndDrag(event);

    // A drag that began upright on a page's list was never handed to the pager, so it is timed from the pager's last
    // start, long past, and ends as a hold, on the page nearest the centre: the one that shows. Scrolling a list never
    // turns the page, however far to the side the finger ends.
    const bool wasHeld = engine::Time::Now() - mBeganPressedTime > _minDurationsToSwitchIntoHoldState;
    const int page = wasHeld ? NearestPage() : PageAfterSwipe(event.position.x - event.pressPosition.x);
    // An index that matches no screen kind asks for no switch.
    if (const auto kind = Zorvan3D_GameUtils::TryToConvertIndexIntoEnum<ScreenUIKind>(page)) {
        mMainScreenUI->SwitchScreenUIsOfHomeScreen(*kind);
    }
}

void Zorvan3D_NavigationControllingScreenUIs::OnCreate() {
    mListElements = _scrollViewForControllingScreenUIs->Content()->Object().Children();
}

void Zorvan3D_NavigationControllingScreenUIs::OnFirstFrame() {
    // Set directly, without a tween, so that the starting page is there at once.
    _scrollViewForControllingScreenUIs->SetHorizontalPosition(ScrollPositionOf(mCurrentElementIndex));
    mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    mMainScreenUI->OnSwitchScreenUIsOfHomeScreen.Add(this, &Zorvan3D_NavigationControllingScreenUIs::SwitchScreenUI);
}

void Zorvan3D_NavigationControllingScreenUIs::SwitchScreenUI(ScreenUIKind kind) {
    mCurrentElementIndex = Zorvan3D_GameUtils::GetEnumIndex(kind);
    // Starts from wherever the drag left the scroll view, so a short swipe that keeps its page
    // also glides back into place.
    engine::TweenProperty(_scrollViewForControllingScreenUIs, &engine::ScrollView::HorizontalPosition,
                          &engine::ScrollView::SetHorizontalPosition, ScrollPositionOf(mCurrentElementIndex),
                          _lerpHorizontalNormalizedPosDurations)
        .Ease(_easeSwitchScreenUI);
}

void Zorvan3D_NavigationControllingScreenUIs::AllowVerticalScrolling(bool isAllowed) {
    for (const auto& list : _listAffectedScrollRects) list->SetVertical(isAllowed);
}

float Zorvan3D_NavigationControllingScreenUIs::ScrollPositionOf(int page) const {
    // Spreads the pages evenly over 0 to 1: with five pages, page 3 lies at 3 / 4 = 0.75. The
    // lower bound of 1 avoids a division by zero when there is a single page.
    return static_cast<float>(page) / static_cast<float>(std::max(Count(mListElements) - 1, 1));
}

int Zorvan3D_NavigationControllingScreenUIs::NearestPage() const {
    const auto offCentre = [](const auto& element) { return std::abs(element->Position().x); };
    // Distance is measured from world x = 0. On a tie the earlier page wins, and an empty list
    // gives 0.
    return static_cast<int>(std::ranges::min_element(mListElements, {}, offCentre) - mListElements.begin());
}

int Zorvan3D_NavigationControllingScreenUIs::PageAfterSwipe(float pixels) const {
    const float screenWidth = engine::Vector2(engine::CurrentDevice().ScreenSize()).x;
    if (std::abs(pixels) <= SHORTEST_SWIPE * screenWidth) return mCurrentElementIndex;
    // A finger moving right uncovers the page to the left, so a positive distance lowers the
    // index. From page 2, +200 on a screen 1080 wide gives page 1; at either end the clamp keeps
    // the page.
    return std::clamp(mCurrentElementIndex + (pixels > 0.f ? -1 : 1), 0, Count(mListElements) - 1);
}

}  // namespace Zorvan3D::inline UI
