/*
 * Tells which collider covers a screen point and which one a line enters first. Enabled colliders
 * list themselves in one system of the world, and both queries walk that list, filter by layer and
 * ask each shape's Entry in its local plane. Entry returns how far along the segment, from 0 to 1,
 * the shape is entered, or nothing.
 */
#include "engine/ui/collider_2d.h"

#include "engine/scene/world.h"
#include "engine/ui/drawing/surface.h"

namespace engine {
namespace {

// Plain pointers that own nothing: OnDisable must take a collider out before it is destroyed.
struct EnabledColliders : System {
    std::vector<Collider2D*> all;
};

std::vector<Collider2D*>& Enabled() {
    return World::Get<EnabledColliders>().all;
}

}  // namespace

ENGINE_REGISTER(BoxCollider2D);
ENGINE_REGISTER(CircleCollider2D);

void Collider2D::OnEnable() {
    Enabled().push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Enabled(), this);
}

Ref<Collider2D> Collider2D::At(Vector2 screenPoint, LayerMask layers) {
    for (Collider2D* collider : Enabled()) {
        // Where colliders overlap, the one enabled earliest wins; neither depth nor drawing order
        // counts.
        if (layers.Has(collider->Object().GetLayer()) && collider->Covers(screenPoint)) return collider;
    }
    return nullptr;
}

std::optional<Collider2D::Hit> Collider2D::Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    std::optional<Hit> hit;
    float nearest = INFINITE;
    for (Collider2D* collider : Enabled()) {
        const Surface surface(collider->Object().WorldMatrix());
        if (!layers.Has(collider->Object().GetLayer()) || surface.IsCollapsed()) continue;
        const std::optional<float> entry = collider->Entry(surface.ToLocal(from), surface.ToLocal(to));
        // On a tie the collider enabled earlier stays.
        if (!entry || *entry >= nearest) continue;
        nearest = *entry;
        hit = Hit{collider, Lerp(from, to, nearest)};
    }
    return hit;
}

bool Collider2D::Covers(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    // A point is a segment of no length. What counts is whether there is an entry, since its value
    // is 0 for a point inside.
    return point && Entry(*point, *point);
}

Bounds Collider2D::WorldBounds() const {
    const Rect local = LocalBounds();
    return Bounds{{local.Min(), 0.f}, {local.Max(), 0.f}}.Transformed(Object().WorldMatrix());
}

std::optional<float> BoxCollider2D::Entry(Vector2 from, Vector2 to) const {
    const Rect box = LocalBounds();
    float enter = 0.f;
    float leave = 1.f;
    for (int axis = 0; axis < 2; ++axis) {
        const float toLow = (box.Min() - from)[axis];
        const float toHigh = (box.Max() - from)[axis];
        const float travel = (to - from)[axis];
        // Without travel on this axis the divisions below would be by zero; the start is either
        // between the two sides all along or never.
        if (travel == 0.f) {
            if (toLow > 0.f || toHigh < 0.f) return std::nullopt;
            continue;
        }
        // The segment is inside the box while it is between the sides on both axes. From -5 to 15
        // across a box from 0 to 10, it enters at 5/20 = 0.25 and leaves at 15/20 = 0.75. The
        // inner min and max make the direction of travel irrelevant.
        enter = std::max(enter, std::min(toLow / travel, toHigh / travel));
        leave = std::min(leave, std::max(toLow / travel, toHigh / travel));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Rect CircleCollider2D::LocalBounds() const {
    const Vector2 center = Rectangle().LocalRect().Center();
    return Rect::Between(center - Radius(), center + Radius());
}

std::optional<float> CircleCollider2D::Entry(Vector2 from, Vector2 to) const {
    const Vector2 toCenter = LocalBounds().Center() - from;
    // A start inside counts as entered at once, which also settles points within the circle before
    // a direction is needed.
    if (Length(toCenter) <= Radius()) return 0.f;
    const float closest = Dot(toCenter, Normalized(to - from));
    // By Pythagoras: with radius 5 and a centre 10 ahead and 3 aside, this is 25 - (109 - 100) =
    // 16. The entry is then 10 - 4 = 6 along, or 0.5 of a segment of 12.
    const float squaredHalfChord = Radius() * Radius() - (LengthSquared(toCenter) - closest * closest);
    // Either the centre is not ahead of the start, or the line passes the circle by.
    if (closest <= 0.f || squaredHalfChord < 0.f) return std::nullopt;
    const float entry = (closest - std::sqrt(squaredHalfChord)) / Distance(from, to);
    // Above 1 the circle lies beyond the segment's end.
    return entry <= 1.f ? std::optional(entry) : std::nullopt;
}

}  // namespace engine
