#pragma once

#include "engine/ui/widget.h"

namespace engine {

// Cuts everything below its object to its rectangle, for the eye and for touches. The object's own graphic is whole.
class Mask : public Widget {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, insets, radius); }

    Rect Opening() const { return insets.Inside(Rectangle().LocalRect()); }
    float CornerRadius() const { return radius; }
    bool Hides(Vector2 screenPoint) const;

private:
    Insets insets;
    float radius = 0.f;
};

}  // namespace engine
