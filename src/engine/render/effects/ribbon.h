#pragma once

#include "engine/base/curve.h"
#include "engine/render/drawable.h"

namespace engine {

class Material;
class Sprite;

// A band through points in the world, turned towards the camera, whose width and colour change from its start to its
// end. A sprite is stretched over its whole length. A material tints it, and the x of its texture scale is how many
// dashes a `dashed` one has in a world unit.
class Ribbon : public Drawable {
public:
    void Describe(Fields& fields) override;

    float StartWidth() const { return startWidth; }
    void SetStartWidth(float width) { startWidth = width; }
    void SetEndWidth(float width) { endWidth = width; }
    // The width from start (0) to end (1), in place of those two.
    void SetWidthCurve(Curve curve) { widthCurve = std::move(curve); }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color color) { startColor = color; }
    void SetEndColor(Color color) { endColor = color; }
    void SetMaterial(Ref<Material> newMaterial) { material = newMaterial; }
    // Rounds both ends with that many corners; 0 cuts them square.
    void SetCapVertices(int count) { capVertices = count; }

protected:
    void DrawThrough(DrawList& list, std::span<const Vector3> points) const;

private:
    struct Rung;

    float WidthAt(float fraction) const;
    void AddCap(DrawList& list, const Paint& paint, const Rung& rung, const Vector3& outwards) const;

    float startWidth = 1.f;  // world units, whatever the object's scale
    float endWidth = 1.f;
    Curve widthCurve;
    Color startColor;
    Color endColor;
    int capVertices = 0;
    bool flat = false;  // it lies level, as on the floor, instead of turning to the camera
    bool dashed = false;
    Ref<Sprite> sprite;
    Ref<Material> material;
    bool additive = false;
    int order = -5;  // under particles
};

}  // namespace engine
