#pragma once

#include "engine/base/math.h"

// What a component derives from to hear of touches on its object, or on anything below it. An event goes to the
// nearest such object, and to every enabled handler on it. A release brings up, click and drag-end, in that order.
namespace engine {

// Screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
};

// Hears a finger come down and go up again, wherever it has gone meanwhile.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the finger is by then. It also comes when another object's drag takes the touch away.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// Hears a tap.
class ClickHandler {
public:
    // Pressed and released on this object. A drag in between cancels it, unless this object is the one dragged.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

// Hears a finger that has moved further than the drag threshold, until it is lifted.
class DragHandler {
public:
    // False leaves drags to the handlers further up.
    virtual bool TakesDrags() const { return true; }
    // A finger has come down that may go on to drag.
    virtual void OnPossibleDrag() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    // In each frame in which the finger has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
