#pragma once

#include <functional>

#include "engine/ui/event_trigger.h"

namespace Zorvan3D::inline Utils {

// Listening to a trigger that content may leave unset, with a member function that has no use for the event.
namespace Zorvan3D_EventTriggerExtensions {

template <class Owner, class Handler>
void AddListener(engine::Ref<engine::EventTrigger> eventTrigger, engine::PointerEventKind kind, Owner* owner,
                 Handler handler) {
    if (!eventTrigger) return;
    eventTrigger->On(kind).Add(owner, [owner, handler](const engine::PointerEvent&) { std::invoke(handler, owner); });
}

// Removes all that the owner has added for that kind of event.
inline void RemoveListener(engine::Ref<engine::EventTrigger> eventTrigger, engine::PointerEventKind kind,
                           const engine::Tracked* owner) {
    if (eventTrigger) eventTrigger->On(kind).RemoveAll(owner);
}

}  // namespace Zorvan3D_EventTriggerExtensions

}  // namespace Zorvan3D::inline Utils
