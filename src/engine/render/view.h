#pragma once

#include "engine/base/math.h"

namespace engine {

class Camera;

// A point of view, fixed for one frame.
struct View {
    // The overlay's view, in which world x and y are pixels from the bottom left.
    static View Overlay(const Vector2& size);

    bool IsOverlay() const { return camera == nullptr; }
    // Both may answer true for something just out of sight.
    bool Sees(const Bounds& bounds) const;
    bool Sees(const Vector3& center, float radius) const;
    // Pixels from the bottom left, with the distance in front of the camera as z.
    Vector3 WorldToScreen(const Vector3& point) const;

    const Camera* camera = nullptr;
    Vector2 size;  // pixels
    Matrix worldToClip{1.f};
    Vector3 position;
    Vector3 right{1.f, 0.f, 0.f};
    Vector3 up{0.f, 1.f, 0.f};
    Vector3 forward{0.f, 0.f, 1.f};

    bool operator==(const View&) const = default;
};

}  // namespace engine
