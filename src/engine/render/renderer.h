#pragma once

#include <memory>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace engine {

// One camera's, or the overlay's, share of a frame.
struct Pass {
    DrawList list;
    Lighting lighting;
    std::optional<Color> background;  // none keeps what is there
    const Texture* target = nullptr;  // none is the screen
};

struct DrawCounts {
    int draws = 0;
    int triangles = 0;
};

// Draws passes with the GPU. A pass into a texture that already holds what the pass shows is left out, and counts
// nothing. A Window must outlive it.
class Renderer {
public:
    enum class Edges { Smooth, SmoothIfAffordable };

    explicit Renderer(Edges edges);
    ~Renderer();

    DrawCounts Draw(std::span<const Pass> passes, Vector2Int screenSize);

    // These three take the picture that was drawn last.
    void Present(Vector2Int cornerInWindow) const;
    Pixels Capture() const;
    void WaitUntilDrawn() const;

private:
    struct Gpu;

    std::unique_ptr<Gpu> mGpu;
};

}  // namespace engine
