#pragma once

#include <vector>

#include "engine/scene/system.h"

namespace engine {

class Canvas;
class Layout;

// Readies the interface for drawing: canvases cover the screen, and then the layouts arrange.
class LayoutPass : public System {
public:
    LayoutPass() : System(Phase::Layout) {}

    void Add(Canvas& canvas) { mCanvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(mCanvases, &canvas); }
    void Add(Layout& layout) { mLayouts.push_back(&layout); }
    void Remove(Layout& layout) { std::erase(mLayouts, &layout); }

    void Update() override;

private:
    std::vector<Canvas*> mCanvases;
    std::vector<Layout*> mLayouts;
};

}  // namespace engine
