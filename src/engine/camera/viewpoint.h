#pragma once

#include "engine/scene/component.h"

namespace engine {

// Where a camera stands, and how it looks.
struct Shot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 0.f;
};

// Something that a rig can look through. It draws nothing itself.
class Viewpoint : public Component {
public:
    // The shot for a frame that is `seconds` of game time long.
    virtual Shot Advance(float seconds) = 0;
};

}  // namespace engine
