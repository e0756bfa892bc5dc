#pragma once

#include "engine/base/math.h"

namespace Zorvan3D::inline Tools {

// The bot's finger on the joystick: the only way in which it acts on the game.
class Thumb {
public:
    ~Thumb() { Lift(); }

    // Once a frame, with a direction on the ground. Zero lets go.
    void Steer(engine::Vector3 direction);
    void Lift();

private:
    bool mIsDown = false;
};

}  // namespace Zorvan3D::inline Tools
