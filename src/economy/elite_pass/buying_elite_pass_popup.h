/*
 * Declares the popup that pages through the elite pass offer, with its timings, page controls,
 * scene references and the small state behind automatic turning. The drag handler's events and the
 * page buttons share that state with the timer.
 */
#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Animator;
class Button;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Three pages that tell what the elite pass gives. They turn by themselves, and a tap on a page button or a swipe
// turns them by hand and holds the automatic turning off for a while.
class Zorvan3D_BuyingElitePassPopup : public Zorvan3D_BasePopup, public engine::DragHandler {
public:
    static constexpr float FIRST_AUTO_SWITCH_SECONDS = 3.f;
    // Longer than MANUAL_PAUSE_SECONDS, so a single pause can swallow one automatic turn at most.
    static constexpr float AUTO_SWITCH_SECONDS = 8.f;
    static constexpr float MANUAL_PAUSE_SECONDS = 5.f;

    void Describe(engine::Fields& fields) override;

    int CurrentPage() const { return mCurrentPage; }

    void OnSwitchToPage_0();
    void OnSwitchToPage_1();
    void OnSwitchToPage_2();
    // Wraps round at both ends. It does not pause the timer; a caller acting for the player calls
    // SetUsingButtonToSwitchPage first.
    void SwitchPage(bool isForward);
    void AutoSwitchPage();
    void SetUsingButtonToSwitchPage();
    void OnClose() override;

    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    using Animators = std::vector<engine::Ref<engine::Animator>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine WaitToAllowAutoSwitch();
    void SwitchToPage(int page);
    void ControlPage(bool isPage0On, bool isPage1On, bool isPage2On);
    void ControlSpriteOfSwitchPageButtons(bool isPage0On, bool isPage1On, bool isPage2On);
    void ResetListAnimationOfPage_1();
    void ResetListAnimationOfPage_2();

    engine::Ref<engine::Button> _btnPage_0;
    engine::Ref<engine::Button> _btnPage_1;
    engine::Ref<engine::Button> _btnPage_2;
    engine::Ref<engine::Sprite> _spriteActivatedPage;
    engine::Ref<engine::Sprite> _spriteDeactivatedPage;
    engine::Ref<engine::SceneObject> _tfmPage_0;
    engine::Ref<engine::SceneObject> _tfmPage_1;
    engine::Ref<engine::SceneObject> _tfmPage_2;
    engine::Ref<engine::SceneObject> _tfmOnCameraPage_1;
    engine::Ref<engine::SceneObject> _tfmOnCameraPage_2;
    Animators _listAnimatorOfPage_1;
    Animators _listAnimatorOfPage_2;

    // Stays within 0 to 2, and is written only by SwitchToPage.
    int mCurrentPage = 0;
    // True while the pause runs. OnEnable resets it, because OnDisable stops the routine that
    // would clear it.
    bool mIsJustUsingButtonSwitchPage = false;
    // True from the first drag event until the drag ends, or until the popup is enabled again.
    bool mIsDragging = false;
    engine::RoutineHandle mAutoSwitch;
    // Meaningful only once a turn by hand has started a pause.
    engine::RoutineHandle mPause;
};

}  // namespace Zorvan3D::inline UI
