/*
 * Finds the scene objects that a script names, and the points and boxes that they take up on the
 * screen. FindTargets matches names against AllObjects, and TheOnly insists on a single match.
 * ShownPoint and TouchPoint share one search, which tries ProbePoints against the masks and the
 * screen, and differ in the test they add. IsShown builds on ShownPoint for objects with a
 * rectangle, and VisibleText and InkBox build on IsShown. Nothing is kept between calls, so each
 * answer fits the scene as it is then.
 */
#include "drive/targets.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/surface.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::PointerRouter;
using engine::Vector2;

// Where a rectangle is tried along each axis, in fractions of its size.
constexpr float PROBES[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Puts a parent before its children and siblings in their order, which comparisons of drawing
// order rely on. The outermost parent itself is not added.
void Collect(const engine::SceneObject& parent, Objects& objects) {
    for (const auto& child : parent.Children()) {
        objects.push_back(child);
        Collect(*child, objects);
    }
}

// An object without a rectangle has only its position.
std::vector<Vector2> ProbePoints(engine::SceneObject& object) {
    const auto rectangle = object.GetComponentInParent<engine::RectTransform>();
    if (!rectangle) return {engine::Canvas::ScreenPointOf(object, object.Position())};
    const engine::Surface surface(object.WorldMatrix());
    // Without points, a collapsed object counts as neither shown nor touchable.
    if (surface.IsCollapsed()) return {};
    const engine::Rect rect = rectangle->LocalRect();
    std::vector<Vector2> points;
    // The order matters, as the first good point wins. In a rectangle of 200 by 100 the centre
    // (100, 50) comes first, then (50, 50), (150, 50), (10, 50) and (190, 50), and only then the
    // other rows.
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            points.push_back(
                engine::Canvas::ScreenPointOf(object, surface.ToWorld(rect.Min() + rect.Size() * Vector2(x, y))));
        }
    }
    return points;
}

bool IsInView(const engine::SceneObject& object, Vector2 point) {
    // Starts at the parent, so an object's own mask does not hide it. The walk ends at the nearest
    // canvas, whose own mask still counts.
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (const auto mask = above->GetComponent<engine::Mask>(); mask && mask->Hides(point)) return false;
        if (above->GetComponent<engine::Canvas>()) break;
    }
    return engine::Rect::Between({}, engine::CurrentDevice().ScreenSize()).Contains(point);
}

std::optional<Vector2> FirstPointInView(engine::SceneObject& object, auto isGood) {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    for (const Vector2& point : ProbePoints(object)) {
        if (IsInView(object, point) && isGood(point)) return point;
    }
    return std::nullopt;
}

bool AnswersTaps(const engine::SceneObject& object) {
    // A button decides alone: while it is disabled, other handlers on the same object do not make
    // it answer.
    if (const auto button = object.GetComponent<engine::Button>())
        return button->IsRunning() && button->IsInteractable();
    return object.GetComponent<engine::PressHandler>() || object.GetComponent<engine::ClickHandler>();
}

// What a thing of the world, a chest or an enemy, covers on the screen.
std::optional<engine::Rect> ModelsBox(const engine::SceneObject& thing) {
    const auto camera = engine::Camera::Main();
    if (!camera || !thing.IsActiveInHierarchy()) return std::nullopt;
    const engine::Bounds seen = camera->ModelsOnScreen(thing);
    if (seen.IsEmpty()) return std::nullopt;
    return engine::Rect::Between(Vector2(seen.min), Vector2(seen.max));
}

}  // namespace

Objects AllObjects() {
    Objects objects;
    for (const engine::SceneObject* stage : engine::LiveStages()) Collect(*stage, objects);
    return objects;
}

Objects FindTargets(const Words& words) {
    const std::string& name = words.Text(0);
    Objects found;
    for (const auto& object : AllObjects()) {
        if (!object->IsActiveInHierarchy()) continue;
        // An empty quoted name must match nothing, or it would match every object without visible
        // text. The added slashes keep a tail to whole names: "Bar" finds "Panel/Bar" but not
        // "Panel/SideBar".
        if (words.IsQuoted(0) ? !name.empty() && VisibleText(*object) == engine::Trim(name)
                              : ('/' + object->Path()).ends_with('/' + name)) {
            // A full path beats the tails found so far, so that an outermost "Bar" can be named
            // although "Panel/Bar" exists.
            if (!words.IsQuoted(0) && object->Path() == name) return {object};
            found.push_back(object);
        }
    }
    return found;
}

engine::SceneObject& TheOnly(const Objects& objects) {
    if (objects.size() == 1) return *objects.front();
    if (objects.empty()) engine::Fail("found no such target among the active objects");
    std::vector<std::string> paths;
    for (const auto& object : objects) paths.push_back(object->Path());
    engine::Fail("found several: " + engine::Join(paths, ", "));
}

bool IsShown(engine::SceneObject& object) {
    // Without a rectangle, being active is enough; whether the camera sees it is not asked.
    if (!object.GetComponentInParent<engine::RectTransform>()) return object.IsActiveInHierarchy();
    return ShownPoint(object).has_value();
}

std::string VisibleText(engine::SceneObject& object) {
    const auto text = object.GetComponent<engine::Text>();
    if (!text || !text->IsRunning() || text->Alpha() <= 0.f || !IsShown(object)) return {};
    return engine::Trim(engine::WithoutTags(text->GetText()));
}

std::optional<Vector2> ShownPoint(engine::SceneObject& object) {
    return FirstPointInView(object, [](Vector2) { return true; });
}

bool IsPartlyHidden(engine::SceneObject& object) {
    if (!object.IsActiveInHierarchy() || !object.GetComponent<engine::RectTransform>()) return false;
    const std::vector<Vector2> points = ProbePoints(object);
    const auto inView = std::ranges::count_if(points, [&](Vector2 point) { return IsInView(object, point); });
    // Of 25 points, 1 to 24 in view mean partly hidden. An object wholly out of view does not
    // count, nor does a collapsed one, which has no points.
    return inView > 0 && inView < std::ssize(points);
}

namespace {

// The screen's pixels that a rectangle of the object's own units covers.
engine::Rect OnScreen(engine::SceneObject& object, const engine::Rect& rect) {
    const engine::Surface surface(object.WorldMatrix());
    std::vector<float> xs;
    std::vector<float> ys;
    // All four corners are needed, because once the object is turned, Min and Max alone need not
    // be the outermost on the screen.
    for (const Vector2& corner :
         {rect.Min(), rect.Max(), Vector2(rect.x, rect.Max().y), Vector2(rect.Max().x, rect.y)}) {
        const Vector2 point = engine::Canvas::ScreenPointOf(object, surface.ToWorld(corner));
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [bottom, top] = std::ranges::minmax(ys);
    return engine::Rect::Between({left, bottom}, {right, top});
}

}  // namespace

std::optional<engine::Rect> ScreenBox(engine::SceneObject& object) {
    const auto rectangle = object.GetComponent<engine::RectTransform>();
    if (!rectangle) return ModelsBox(object);
    if (!IsShown(object)) return std::nullopt;
    return OnScreen(object, rectangle->LocalRect());
}

std::optional<engine::Rect> InkBox(engine::SceneObject& object) {
    const auto text = object.GetComponentInChildren<engine::Text>();
    // The text may belong to a child, so both the visibility and the units are those of the text's
    // object, not of the one asked about.
    if (!text || !IsShown(text->Object())) return std::nullopt;
    return OnScreen(text->Object(), text->InkRect());
}

// A label takes no hits itself: it is reached through what it lies on, or through the button that it is a part of.
std::optional<Vector2> TouchPoint(engine::SceneObject& object) {
    return FirstPointInView(object, [&](Vector2 point) {
        const auto hit = PointerRouter::ObjectAt(point);
        // Where nothing takes hits, nothing covers the object either. That will do for a plain
        // object, but one that answers taps would not get the press.
        if (!hit) return !AnswersTaps(object);
        const auto pressed = PointerRouter::PressedThrough(hit);
        if (AnswersTaps(object)) return pressed.Get() == &object;
        // The last case is for a label beside the hit image in one button: neither lies inside the
        // other, but both belong to the button pressed.
        return hit->IsInside(object) || object.IsInside(*hit) || (pressed && object.IsInside(*pressed));
    });
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    for (const auto& object : AllObjects()) {
        if (!AnswersTaps(*object)) continue;
        // Objects that are covered or out of view have no touch point and are left out.
        if (const std::optional<Vector2> point = TouchPoint(*object)) targets.push_back({object, *point});
    }
    return targets;
}

}  // namespace Zorvan3D::inline Tools
