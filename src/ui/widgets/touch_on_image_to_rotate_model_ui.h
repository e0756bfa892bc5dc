#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Zorvan3D::inline UI {

// Reports the touches on a clear image that lies over a model, to the viewer that turns it.
class Zorvan3D_TouchOnImageToRotateModelUI : public engine::Component,
                                             public engine::PressHandler,
                                             public engine::DragHandler {
public:
    enum class TouchState { Drag, Up, Down };

    engine::Event<TouchState> OnTouch;

private:
    void OnPointerDown(const engine::PointerEvent&) override { OnTouch.Raise(TouchState::Down); }
    void OnPointerUp(const engine::PointerEvent&) override { OnTouch.Raise(TouchState::Up); }
    void OnDrag(const engine::PointerEvent&) override { OnTouch.Raise(TouchState::Drag); }
};

}  // namespace Zorvan3D::inline UI
