#pragma once

#include "engine/render/lighting.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

// A lamp that fades out at its range, or a sun that shines along its object's forward direction in place of the
// standard one. It lights what the cameras that see its layer draw, and casts no shadow.
class Light : public Component {
public:
    ENGINE_NESTED_ENUM(Kind, Point, Sun);

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, kind, color, intensity, range); }

    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

    void AddTo(Lighting& lighting, const View& view) const;

private:
    Kind kind = Kind::Point;
    Color color;
    float intensity = 1.f;
    float range = 30.f;
};

}  // namespace engine
