#pragma once

#include <functional>

#include "engine/ui/event_trigger.h"

namespace Zorvan3D::inline Utils {

// Listening to a trigger that content may leave unset, with a member function that has no use for the event. There is
// no removing: a listener goes with its owner, so nothing has to take it off by hand.
namespace Zorvan3D_EventTriggerExtensions {

template <class Owner, class Handler>
void AddListener(engine::Ref<engine::EventTrigger> eventTrigger, engine::PointerEventKind kind, Owner* owner,
                 Handler handler) {
    if (!eventTrigger) return;
    eventTrigger->On(kind).Add(owner, [owner, handler](const engine::PointerEvent&) { std::invoke(handler, owner); });
}

// A tile that answers a finger: down, up and click.
template <class Owner>
void AddPressAndClickListeners(engine::Ref<engine::EventTrigger> eventTrigger, Owner* owner, void (Owner::*down)(),
                               void (Owner::*up)(), void (Owner::*click)()) {
    AddListener(eventTrigger, engine::PointerEventKind::Down, owner, down);
    AddListener(eventTrigger, engine::PointerEventKind::Up, owner, up);
    AddListener(eventTrigger, engine::PointerEventKind::Click, owner, click);
}

}  // namespace Zorvan3D_EventTriggerExtensions

}  // namespace Zorvan3D::inline Utils
