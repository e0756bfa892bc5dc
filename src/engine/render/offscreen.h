#pragma once

#include "engine/platform/window.h"
#include "engine/render/frame_passes.h"
#include "engine/scene/system.h"

namespace engine {

// Draws the world into memory, with no display: for screenshots, tests and benchmarks.
class Offscreen : public System {
public:
    explicit Offscreen(Renderer::Edges edges = Renderer::Edges::Smooth) : mRenderer(edges) {}

    // Draws the present frame at the device's screen size, and waits until that is finished.
    DrawCounts Draw();
    Pixels Shoot();

private:
    Window mWindow;
    Renderer mRenderer;
    FramePasses mPasses;
};

}  // namespace engine
