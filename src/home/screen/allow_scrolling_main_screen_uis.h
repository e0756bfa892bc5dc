#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Zorvan3D::inline UI {

class Zorvan3D_MainScreenUI;
class Zorvan3D_NavigationControllingScreenUIs;

// Sits on a page's own list and hands its sideways drags on to the pager, except during the home tutorial.
class Zorvan3D_AllowScrollingMainScreenUIs : public engine::Component, public engine::DragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    // Whatever its direction, since a drag that began sideways may have turned.
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    bool CanForward() const;

    engine::Ref<Zorvan3D_NavigationControllingScreenUIs> mNavigationControllingScreenUIs;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
};

}  // namespace Zorvan3D::inline UI
