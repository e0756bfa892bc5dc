/*
 * Gathers and draws the passes, then waits for them, so that Shoot captures a finished frame.
 */
#include "engine/render/offscreen.h"

#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace engine {

DrawCounts Offscreen::Draw() {
    const DrawCounts counts = mRenderer.Draw(mPasses.Gather(), CurrentDevice().ScreenSize());
    mRenderer.WaitUntilDrawn();
    return counts;
}

Pixels Offscreen::Shoot() {
    Draw();
    return mRenderer.Capture();
}

}  // namespace engine
