#pragma once

#include "engine/content/asset.h"
#include "engine/ui/drawing/picture.h"
#include "engine/ui/layout/insets.h"

namespace engine {

// A flat picture that can be shown at any size: as a rule, an SVG file of content/sprites.
class Sprite : public Asset {
public:
    static constexpr std::string_view FOLDER = "sprites";

    // Its natural size in canvas units.
    virtual Vector2 Size() const = 0;
    // The frame that keeps its thickness when the sprite is stretched.
    virtual Insets Border() const { return {}; }
    // Sharp enough for one of its own units to cover that many pixels. The first call for a size does the work.
    virtual Picture PictureAt(float pixelsPerUnit) const = 0;
};

}  // namespace engine
