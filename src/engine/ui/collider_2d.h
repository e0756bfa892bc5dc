#pragma once

#include "engine/ui/widget.h"

namespace engine {

// A touch area that follows its object's rectangle and that game code asks about by itself. It has nothing to do with
// pointer events: it blocks nothing, and nothing covers it.
class Collider2D : public Widget {
public:
    struct Hit {
        Ref<Collider2D> collider;
        Vector3 point;  // in the world
    };

    // An enabled collider in these layers that covers the screen point, on a canvas of any mode.
    static Ref<Collider2D> At(Vector2 screenPoint, LayerMask layers);
    // Where the line between two world points first meets one; its start, if that lies inside.
    static std::optional<Hit> Linecast(Vector3 from, Vector3 to, LayerMask layers);

    bool Covers(Vector2 screenPoint) const;
    // The flat box round it, in the world.
    Bounds WorldBounds() const;

protected:
    virtual Rect LocalBounds() const = 0;
    // The fraction of the way from one local point to another at which the shape is entered.
    virtual std::optional<float> Entry(Vector2 from, Vector2 to) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// The whole rectangle.
class BoxCollider2D : public Collider2D {
    Rect LocalBounds() const override { return Rectangle().LocalRect(); }
    std::optional<float> Entry(Vector2 from, Vector2 to) const override;
};

// The largest circle inside the rectangle.
class CircleCollider2D : public Collider2D {
public:
    // In the object's own units.
    float Radius() const { return std::min(Rectangle().Size().x, Rectangle().Size().y) / 2.f; }

private:
    Rect LocalBounds() const override;
    std::optional<float> Entry(Vector2 from, Vector2 to) const override;
};

}  // namespace engine
