#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the mouse while its button is held. Positions are pixels from the bottom left.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int index = 0;  // the same for its whole life: the lowest that was free when it began
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;  // since the last frame
};

// What the player does in this frame. It stays the same throughout the frame, whatever the time scale.
namespace Input {

// Oldest first. A touch is listed for the last time in the frame in which it is over.
std::span<const Touch> Touches();
std::optional<Touch> FirstTouch();
// The first touch's movement in this frame, 0.1 for each pixel.
Vector2 PointerAxis();
bool WasBackPressed();

// An Interruption cancels the touches above, and withholds new ones and the back key. The interface still gets them.
std::span<const Touch> AllTouches();
bool WasBackWithheld();

// For the window, or whatever stands in for it. These take effect from the next frame on, and no phase is ever
// skipped: a press and a release between two frames are spread over two. `finger` is any number that tells the
// fingers apart.
void Press(int finger, Vector2 position);
void Move(int finger, Vector2 position);
void Release(int finger);
void Cancel(int finger);
void PressBack();

}  // namespace Input
}  // namespace engine
