#pragma once

#include "engine/base/math.h"

namespace Zorvan3D::inline Tools {

// The bot's fingers: the thumb on the joystick and another for the buttons, the only ways in which it acts on the game.
class Thumb {
public:
    ~Thumb() { Lift(); }

    // Once a frame, with a direction on the ground. Zero lets go.
    void Steer(engine::Vector3 direction);
    void Lift();
    // A press in this frame and a release in the next; the point is in the engine's screen pixels.
    void Tap(engine::Vector2 point);

private:
    bool mIsDown = false;
    bool mIsTapping = false;
    int mFramesUnheeded = 0;  // since the press, while the joystick has not shown
};

}  // namespace Zorvan3D::inline Tools
