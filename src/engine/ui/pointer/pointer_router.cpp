/*
 * Follows each touch from press to release and sends its events to objects chosen at the press.
 * Update keeps one gesture per touch index; Press fills it with the nearest takers of presses,
 * clicks and drags, Move turns it into a drag once the finger has gone far enough, and Release
 * ends it. ObjectAt decides between graphics and colliders, for the press and again for the click.
 * Targets may be null, and Send then does nothing.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/physics/queries.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD_INCHES = 0.05f;
constexpr float REACH = 2000.f;  // world units

// The handler classes are bare interfaces, so whether one is enabled is asked of the Component
// that the same object also is.
bool IsRunning(const auto& handler) {
    return handler && handler.template As<Component>()->IsRunning();
}

bool Takes(const Ref<PressHandler>& handler) {
    return IsRunning(handler);
}

// A disabled button still swallows its clicks.
bool Takes(const Ref<ClickHandler>&) {
    return true;
}

bool Takes(const Ref<DragHandler>& handler) {
    return IsRunning(handler) && handler->TakesDrags();
}

// Climbs from the object itself to the first one with a handler that takes the event. Null in, or
// no taker up to the root, gives null.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    const auto takes = [](const Ref<Handler>& handler) { return Takes(handler); };
    while (object && std::ranges::none_of(object->GetComponents<Handler>(), takes)) object = object->Parent();
    return object;
}

template <class Handler, class... Parameters>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameters...), const auto&... arguments) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        // Asked right before each call, since an earlier handler may have stopped this one. It is
        // also what keeps a disabled button silent after Nearest has chosen it.
        if (IsRunning(handler)) RunAs(*handler.Holder(), [&] { (*handler.*method)(arguments...); });
    }
}

// The nearest collider in the camera's view, provided that a touch means something to it.
std::optional<Hit> SolidAt(const Camera& camera, Vector2 screenPoint) {
    // A camera with a target of its own is passed over, as a screen point is not a point in its
    // picture.
    if (camera.Target()) return std::nullopt;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const std::optional<Hit> hit = Raycast(ray.origin, ray.direction, REACH, camera.CullingMask());
    if (!hit) return std::nullopt;
    const Ref<SceneObject> object = &hit->collider->Object();
    // A collider without a taker still stops the ray, so a handler behind it is not found through
    // this camera.
    return PointerRouter::PressedThrough(object) || Nearest<DragHandler>(object) ? hit : std::nullopt;
}

}  // namespace

Ref<SceneObject> PointerRouter::ObjectAt(Vector2 screenPoint) {
    const Ref<Graphic> graphic = Canvas::HitAt(screenPoint);
    const Ref<SceneObject> flat = graphic ? &graphic->Object() : nullptr;
    const Ref<Camera> viewer = flat ? flat->GetComponentInParent<Canvas>()->Viewer() : nullptr;
    // A graphic on a canvas without a viewing camera wins over every collider.
    if (flat && !viewer) return flat;

    const std::vector<Ref<Camera>> cameras = Camera::All();
    // From the last camera to the first, so a solid seen by a later camera beats the graphic
    // before the graphic's own camera is reached.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const std::optional<Hit> solid = SolidAt(**camera, screenPoint);
        if (*camera == viewer) {
            const auto depth = [&](Vector3 point) { return viewer->WorldToScreenPoint(point).z; };
            // At the graphic's own camera the nearer one wins: a solid at depth 12 loses to a
            // graphic at 10. Leaving the loop also rules out the cameras that come before.
            if (!solid || depth(solid->point) > depth(flat->Position())) break;
        }
        if (solid) return &solid->collider->Object();
    }
    return flat;
}

Ref<SceneObject> PointerRouter::PressedThrough(Ref<SceneObject> hit) {
    const Ref<SceneObject> pressed = Nearest<PressHandler>(hit);
    return pressed ? pressed : Nearest<ClickHandler>(hit);
}

void PointerRouter::Update() {
    for (const Touch& touch : Input::AllTouches()) {
        if (touch.phase == TouchPhase::Began) mGestures[touch.index] = Press(touch.position);
        Gesture& gesture = mGestures[touch.index];
        // Moving comes before releasing, so a touch that moves and ends in the same frame can
        // still begin its drag and then end it.
        if (std::exchange(gesture.event.position, touch.position) != touch.position) Move(gesture);
        // The slot is emptied before the handlers run, and the release works on the old gesture. A
        // cancelled touch still gets its release and drag-end, but no click.
        if (touch.IsOver()) Release(std::exchange(gesture, {}), touch.phase == TouchPhase::Ended);
    }
}

PointerRouter::Gesture PointerRouter::Press(Vector2 position) {
    const Ref<SceneObject> hit = ObjectAt(position);
    const Gesture gesture{
        {position, position}, PressedThrough(hit), Nearest<ClickHandler>(hit), Nearest<DragHandler>(hit)};
    Send(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
    Send(gesture.dragged, &DragHandler::OnPossibleDrag);
    return gesture;
}

void PointerRouter::Move(Gesture& gesture) {
    if (!gesture.dragged) return;
    if (!gesture.isDragging) {
        // Measured in inches so that it feels alike on every screen: at 400 pixels an inch the
        // finger must go 20 pixels.
        const float threshold = DRAG_THRESHOLD_INCHES * CurrentDevice().ScreenDensity();
        if (Distance(gesture.event.position, gesture.event.pressPosition) < threshold) return;
        gesture.isDragging = true;
        Send(gesture.dragged, &DragHandler::OnBeginDrag, gesture.event);
        // A drag is not a tap, even when it ends on what it began on.
        gesture.clicked = nullptr;
        // The pressed object loses the touch to another one's drag, so it hears its release now.
        // Clearing it keeps Release from sending a second one.
        if (gesture.pressed != gesture.dragged) {
            Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
        }
    }
    // The frame that begins the drag gets here too, so OnBeginDrag is followed at once by a first
    // OnDrag.
    Send(gesture.dragged, &DragHandler::OnDrag, gesture.event);
}

// What is under the finger is settled first, since the release may well change it.
void PointerRouter::Release(const Gesture& gesture, bool mayClick) {
    // After a drag `clicked` is null. It may then equal a Nearest that found nothing, but Send
    // drops the null target.
    const bool isClick = mayClick && Nearest<ClickHandler>(ObjectAt(gesture.event.position)) == gesture.clicked;
    Send(gesture.pressed, &PressHandler::OnPointerUp, gesture.event);
    if (isClick) Send(gesture.clicked, &ClickHandler::OnPointerClick, gesture.event);
    if (gesture.isDragging) Send(gesture.dragged, &DragHandler::OnEndDrag, gesture.event);
}

}  // namespace engine
