/*
 * Places a canvas in front of its viewer and converts between screen and world for the objects on
 * it. Mode, camera and match count only on the outermost canvas, so the getters climb there first.
 * CoverScreen builds on the others: Viewer gives ScreenSize, which gives ScaleFactor, and from
 * these come the size and pose. The setters write the canvas's own fields and then call
 * CoverScreen, which leaves a nested canvas untouched.
 */
#include "engine/ui/canvas.h"

#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(Canvas);

void Canvas::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, mode, camera, distance, order, match, touchable);
}

// A canvas drawn by a camera that paints an image would never reach the screen: most likely its camera was named by a
// tail that a preview's stage, added somewhere below, also matches.
void Canvas::Check(const Report& report) const {
    if (!camera || !camera->DrawsIntoImage()) return;
    report.Error(
        Format("a Canvas needs a camera that draws on the screen, and {} draws into an image: name the "
               "camera by a path that leaves no doubt",
               camera->Object().Path()));
}

void Canvas::OnComponentsBuilt() {
    RectTransform::Of(Object());
}

void Canvas::OnEnable() {
    World::Get<PointerRouter>();
    World::Get<LayoutPass>().Add(*this);
    CoverScreen();
}

void Canvas::OnDisable() {
    World::Get<LayoutPass>().Remove(*this);
}

const Canvas& Canvas::Outermost() const {
    // The search begins at the parent: from the object itself it would find this canvas again and
    // never end.
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    return outer ? outer->Outermost() : *this;
}

Ref<Camera> Canvas::Viewer() const {
    const Canvas& outermost = Outermost();
    if (outermost.mode == CanvasMode::Overlay) return nullptr;
    // Without a camera a world canvas falls back on the main one, whereas a canvas in Camera mode
    // returns null here and so behaves as an overlay.
    return outermost.mode == CanvasMode::World && !outermost.camera ? Camera::Main() : outermost.camera;
}

void Canvas::SetMode(CanvasMode newMode) {
    mode = newMode;
    CoverScreen();
}

void Canvas::SetRenderCamera(Ref<Camera> newCamera) {
    camera = newCamera;
    CoverScreen();
}

Vector2 Canvas::ScreenSize() const {
    const Ref<Camera> viewer = Viewer();
    return viewer ? viewer->PixelSize() : Vector2(CurrentDevice().ScreenSize());
}

float Canvas::ScaleFactor() const {
    if (Mode() == CanvasMode::World) return 1.f;
    const Vector2 scales = ScreenSize() / REFERENCE_SIZE;
    // A geometric blend of both ratios. A screen of 1080 by 2400 has ratios 1 and 1.25: a match of
    // 0 gives 1, a match of 1 gives 1.25, and 0.5 gives about 1.12.
    return std::pow(scales.x, 1.f - Match()) * std::pow(scales.y, Match());
}

void Canvas::CoverScreen() {
    if (mode == CanvasMode::World || &Outermost() != this) return;
    const Vector2 pixels = ScreenSize();
    // The size is in canvas units: 2160 by 3840 pixels at a factor of 2 make 1080 by 1920.
    RectTransform::Of(Object()).SetSize(pixels / ScaleFactor());

    // The pose of an overlay, where a world unit is a pixel: the middle of the screen, unrotated.
    Vector3 position(pixels / 2.f, 0.f);
    Quaternion rotation;
    Vector3 scale(ScaleFactor());
    if (const Ref<Camera> viewer = Viewer()) {
        position = viewer->Object().Position() + viewer->Object().Forward() * distance;
        rotation = viewer->Object().Rotation();
        // Turns pixels into world units at that distance. If the view is 200 units high there and
        // 2000 pixels tall, a pixel is 0.1 units.
        scale *= viewer->HeightAt(distance) / pixels.y;
    }
    // Writing a pose makes every matrix below stale, and most frames change nothing.
    SceneObject& object = Object();
    if (object.Position() == position && object.Rotation() == rotation && object.LocalScale() == scale) return;
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetLocalScale(scale);
}

Ray Canvas::RayThrough(const SceneObject& object, Vector2 screenPoint) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Inactive::Include);
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : Camera::Main();
    // Without a viewer world positions are screen pixels, so the ray starts at the point itself.
    return viewer ? viewer->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0.f}};
}

Vector2 Canvas::ScreenPointOf(const SceneObject& object, Vector3 worldPoint) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(Inactive::Include);
    const Ref<Camera> viewer = canvas ? canvas->Viewer() : Camera::Main();
    return viewer ? viewer->WorldToScreenPoint(worldPoint) : worldPoint;
}

}  // namespace engine
