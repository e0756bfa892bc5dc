/*
 * Finds the graphic that a touch lands on. HitAt gathers the canvases that can be touched, sorts
 * them from back to front and tries them from the last, and HitInTree does the same with children
 * before trying the object itself. The first hit ends the search.
 */
#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// Searches against the order of drawing.
Ref<Graphic> HitInTree(const SceneObject& object, Vector2 screenPoint) {
    const Ref<Mask> mask = object.GetComponent<Mask>();
    // A mask that hides the point rules out the children only; the object's own graphic is still
    // tried below.
    if (!mask || !mask->Hides(screenPoint)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            const SceneObject& child = *object.Child(i);
            // A nested canvas is a candidate of its own in HitAt, with its own order.
            if (!child.IsActive() || child.GetComponent<Canvas>()) continue;
            if (const Ref<Graphic> hit = HitInTree(child, screenPoint)) return hit;
        }
    }
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsHitAt(screenPoint) ? graphic : nullptr;
}

}  // namespace

Ref<Graphic> Canvas::HitAt(Vector2 screenPoint) {
    std::vector<Ref<Canvas>> canvases = FindAll<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> viewer = canvas->Viewer();
        // A camera with a target draws into an image, so its canvases are not on the screen.
        const bool isOnScreen = canvas->IsOverlay() || (viewer && viewer->IsRunning() && !viewer->Target());
        return !canvas->IsRunning() || !canvas->touchable || !isOnScreen;
    });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        const Ref<Camera> viewer = canvas->Viewer();
        const float depth = viewer ? viewer->WorldToScreenPoint(canvas->Outermost().Object().Position()).z : 0.f;
        // False sorts before true, so overlays come last and are tried first. Depth is negated to
        // put nearer canvases later: depths 20 and 5 become -20 and -5, and the one at 5 is tried
        // first.
        return std::tuple(!viewer, viewer ? viewer->Order() : 0, canvas->order, -depth);
    });
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const Ref<Graphic> hit = HitInTree((*canvas)->Object(), screenPoint)) return hit;
    }
    return nullptr;
}

}  // namespace engine
