#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

// Offers its object's pointer events to listeners elsewhere. It takes every kind, heard or not, so nothing above it
// gets them; with `passDrags`, a scroll view above it still does.
class EventTrigger : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, passDrags); }

    Event<const PointerEvent&>& On(PointerEventKind kind) { return mEvents[kind]; }

private:
    void OnPointerDown(const PointerEvent& event) override { On(PointerEventKind::Down).Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { On(PointerEventKind::Up).Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { On(PointerEventKind::Click).Raise(event); }
    bool TakesDrags() const override { return !passDrags; }
    void OnBeginDrag(const PointerEvent& event) override { On(PointerEventKind::BeginDrag).Raise(event); }
    void OnDrag(const PointerEvent& event) override { On(PointerEventKind::Drag).Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { On(PointerEventKind::EndDrag).Raise(event); }

    bool passDrags = false;

    std::map<PointerEventKind, Event<const PointerEvent&>> mEvents;
};

}  // namespace engine
