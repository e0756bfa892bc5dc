#pragma once

#include "engine/ui/canvas.h"

namespace Zorvan3D::inline UI {

// Where a part of a screen is in pixels, whatever the mode of its canvas: the space of toasts and fly-ins.
inline engine::Vector3 ScreenPointOf(const engine::SceneObject& part) {
    return {engine::Canvas::ScreenPointOf(part, part.Position()), 0.f};
}

}  // namespace Zorvan3D::inline UI
