#pragma once

#include <chrono>

namespace engine {

// Holds a loop to a frame rate by the machine's own clock. A late frame is not made up for.
class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last one. A rate of 0 never sleeps.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point mLastFrame = Clock::now();
    Clock::time_point mDue = mLastFrame;
};

}  // namespace engine
