#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Asks the world's drawables what each camera, and then the overlay, shows now. It needs no GPU, and keeps its lists'
// memory from frame to frame.
class FramePasses {
public:
    // Good until the next call, or until the world's next frame.
    std::span<const Pass> Gather();

private:
    void GatherOnce();

    std::vector<Pass> mPasses;
};

}  // namespace engine
