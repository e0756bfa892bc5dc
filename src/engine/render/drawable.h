#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// A component that shows. While it is enabled and active, it is asked to draw by every camera whose mask holds its
// object's layer, or else once by the overlay, after all cameras.
class Drawable : public Component {
public:
    // Drawing only reads, and may never happen. What `list.CurrentView()` does not see is best left out.
    virtual void Draw(DrawList& list) const = 0;

    virtual bool IsOverlay() const { return false; }
    int Priority() const override { return ENGINE_PRIORITY; }
};

}  // namespace engine
