/*
 * Paints a canvas into the current view. Draw first turns away views that do not concern it, then
 * sets up a painter in the space of the outermost canvas and lets PaintTree walk down from its own
 * object. Parents are painted before their children and children in order, so later ones lie on
 * top. The walk stops at nested canvases.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// The world length of one local unit along the object's y axis.
float UnitLength(const SceneObject& object) {
    return Length(Vector3(object.WorldMatrix()[1]));
}

// In whole doublings, so that a press or a pop-in goes on using the pictures that it already has.
float Magnification(float scale) {
    constexpr float SMALLEST = 0.5f;
    constexpr float LARGEST = 4.f;
    // 1.3 gives 1, 1.5 gives 2, and 10 is clamped to 4. The lower clamp also keeps zero away from
    // the logarithm.
    return std::exp2(std::round(std::log2(Clamp(scale, SMALLEST, LARGEST))));
}

void PaintTree(const SceneObject& object, Painter& painter, float canvasUnit) {
    const Surface surface(object.WorldMatrix());
    if (surface.IsCollapsed()) return;
    // Dividing by the canvas's unit leaves only the scale within the canvas, whatever the screen
    // or camera does to the whole.
    painter.MoveTo(surface, Magnification(UnitLength(object) / canvasUnit));

    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    // A graphic that is skipped here does not stop the walk, as its children may still be visible.
    if (graphic && graphic->IsRunning() && graphic->Alpha() > 0.f && !painter.Hides(graphic->Rectangle().LocalRect())) {
        painter.SetTint(graphic->Tint());
        painter.SetDepthTest(graphic->GetDepthTest());
        graphic->AddQuads(painter);
    }

    // Opened after the object's own graphic is painted, so a mask cuts its children but not
    // itself.
    Painter::Clip clip(painter);
    if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->IsRunning()) {
        if (painter.Hides(mask->Opening())) return;
        clip.KeepInside(mask->Opening(), mask->CornerRadius());
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (child.IsActive() && !child.GetComponent<Canvas>()) PaintTree(child, painter, canvasUnit);
    }
}

}  // namespace

void Canvas::Draw(DrawList& list) const {
    const View& view = list.CurrentView();
    const Canvas& outermost = Outermost();
    const Rect whole = RectTransform::Of(outermost.Object()).LocalRect();
    const Vector3 origin = outermost.Object().Position();
    const float unit = UnitLength(outermost.Object());
    const bool isInWorld = outermost.mode == CanvasMode::World;
    // The radius is the whole diagonal, enough wherever in the rectangle the origin lies. An
    // overlay has no viewer, so it matches only a view without a camera.
    if (isInWorld ? !view.Sees(origin, Length(whole.Size()) * unit) : view.camera != Viewer().Get()) return;

    const Vector2 unitOnScreen = view.WorldToScreen(origin + view.up * unit) - view.WorldToScreen(origin);
    // Written as a negation so that NaN is turned away along with zero.
    if (!(Length(unitOnScreen) > 0.f)) return;
    list.SetSortPoint(origin);
    Painter painter(list, order, Length(unitOnScreen));
    Painter::Clip screen(painter);
    // The clip below is given in the outermost canvas's space, so the painter must be there first.
    painter.MoveTo(Surface(outermost.Object().WorldMatrix()), 1.f);
    if (!isInWorld) screen.KeepInside(whole);
    PaintTree(Object(), painter, unit);
}

}  // namespace engine
