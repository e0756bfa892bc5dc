/*
 * Finds a screen point in a widget's own space by meeting its ray with the object's surface.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/surface.h"

namespace engine {

std::optional<Vector2> Widget::ScreenToLocal(Vector2 screenPoint) const {
    return Surface(Object().WorldMatrix()).Meet(Canvas::RayThrough(Object(), screenPoint));
}

}  // namespace engine
