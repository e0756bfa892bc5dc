#pragma once

#include <vector>

#include "core/records/screen_ui_kind.h"
#include "engine/scene/component.h"
#include "engine/tween/easing.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class ScrollView;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_MainScreenUI;

// Makes a pager of the scroll view in which the home screen's pages lie. A quick swipe moves one page at most, and a
// held drag settles on the nearest. It only asks the home screen for a page, and then follows what that decides.
// Its canvas must be centred on world x = 0.
class Zorvan3D_NavigationControllingScreenUIs : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;
    // Before the home screen, whose first switch it has to hear.
    int Priority() const override { return -1; }

    // Whether the scroll view has arrived at that page.
    bool HasSwitchToScreenUI(ScreenUIKind kind) const;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SwitchScreenUI(ScreenUIKind kind);
    void AllowVerticalScrolling(bool isAllowed);
    float ScrollPositionOf(int page) const;
    int NearestPage() const;
    int PageAfterSwipe(float pixels) const;

    engine::Ref<engine::ScrollView> _scrollViewForControllingScreenUIs;
    float _minDurationsToSwitchIntoHoldState = 0.5f;
    float _lerpHorizontalNormalizedPosDurations = 0.1f;
    std::vector<engine::Ref<engine::ScrollView>> _listAffectedScrollRects;  // the pages' own lists
    engine::Easing _easeSwitchScreenUI = engine::Easing::OutQuad;

    std::vector<engine::Ref<engine::SceneObject>> mListElements;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
    bool mIsUsedScrollViewToNavigationScreenUIs = false;
    float mBeganPressedTime = 0.f;
    int mCurrentElementIndex = static_cast<int>(ScreenUIKind::MainScreenUI);
};

}  // namespace Zorvan3D::inline UI
