#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct PointLight {
    Vector3 position;
    float range = 0.f;
    Vector3 color;  // times the intensity

    bool operator==(const PointLight&) const = default;
};

// The light of one view. The defaults are a warm sun from the upper left and a cool sky, balanced so that a floor
// shows its own colour.
struct Lighting {
    static constexpr std::size_t MAX_POINT_LIGHTS = 4;
    // Faces turned to the viewer get this much more, so that the fronts of characters are never dull.
    static constexpr float FRONT_FILL = 0.15f;

    // What a face is multiplied by, point lights aside. The mesh shader does the same sum.
    Vector3 Shade(const Vector3& normal, const Vector3& viewForward) const;

    Vector3 sunDirection{0.56f, -0.76f, 0.33f};
    Vector3 sun{0.46f, 0.39f, 0.26f};
    Vector3 sky{0.65f, 0.70f, 0.80f};
    Vector3 ground{0.64f, 0.57f, 0.66f};
    std::vector<PointLight> points;

    bool operator==(const Lighting&) const = default;
};

}  // namespace engine
