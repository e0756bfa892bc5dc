#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {

// Turns each touch into the pointer events of the objects under it.
class PointerRouter : public System {
public:
    PointerRouter() : System(Phase::Pointer) {}

    // What a touch at this point lands on: a graphic, or a collider with a handler that is seen in front of it.
    static Ref<SceneObject> ObjectAt(Vector2 screenPoint);
    // The object, at or above the one hit, that a touch presses.
    static Ref<SceneObject> PressedThrough(Ref<SceneObject> hit);

    void Update() override;

private:
    struct Gesture {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clicked;
        Ref<SceneObject> dragged;
        bool isDragging = false;
    };

    static Gesture Press(Vector2 position);
    static void Move(Gesture& gesture);
    static void Release(const Gesture& gesture, bool mayClick);

    std::map<int, Gesture> mGestures;  // by touch index
};

}  // namespace engine
