/*
 * Paces frames against a running due time.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    if (framesPerSecond > 0) mDue += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // Drops the lateness: a frame due at 100 ms but reached at 130 counts as due at 130.
    mDue = std::max(mDue, Clock::now());
    std::this_thread::sleep_until(mDue);
    const Clock::time_point previous = std::exchange(mLastFrame, Clock::now());
    return std::chrono::duration<float>(mLastFrame - previous).count();
}

}  // namespace engine
