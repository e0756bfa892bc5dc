#pragma once

#include "engine/scene/time.h"

namespace Zorvan3D::inline Utils {

// Decor speeds are authored by the frame. This is the present frame's worth of those, so that decor keeps its pace on
// any display and stands still while the game is paused.
inline float DecorFrames() {
    constexpr float FRAMES_PER_SECOND = 60.f;
    return engine::Time::Delta() * FRAMES_PER_SECOND;
}

}  // namespace Zorvan3D::inline Utils
