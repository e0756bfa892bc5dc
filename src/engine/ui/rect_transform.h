#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/layout/insets.h"

namespace engine {

// Gives its object a rectangle, anchored in the nearest rectangle above it. The object's position is the pivot, and
// the anchored position is only another way to read and write it, so moving the object in any way moves the
// rectangle. Every change reaches all rectangles below at once, whether or not they are active.
class RectTransform : public Component {
public:
    // The object's rectangle. One that has none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;
    int Priority() const override { return ENGINE_PRIORITY; }

    // From the anchor to the pivot.
    Vector2 AnchoredPosition() const { return Vector2(Object().LocalPosition()) - mShape.anchorPoint; }
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const { return mShape.size; }
    void SetSize(Vector2 newSize) { SetSizeDelta(newSize - AnchorSpan()); }
    // The width for axis 0, the height for 1.
    void SetLength(int axis, float length);
    // How much larger it is than its anchor: the size itself, along an axis that does not stretch.
    Vector2 SizeDelta() const { return mShape.sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    // In fractions of the size from the bottom left. Setting it keeps the anchored position, so the rectangle moves.
    Vector2 Pivot() const { return mShape.pivot; }
    void SetPivot(Vector2 fractions);
    const Anchor& GetAnchor() const { return mShape.anchor; }
    // From now on it keeps its present length along that axis.
    void StopStretching(int axis);
    // Where anchored positions count from, in the space of the parent.
    Vector2 AnchorPoint() const { return mShape.anchorPoint; }

    // In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::Between(-Pivot() * Size(), (1.f - Pivot()) * Size()); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Event<>& Resized() { return mResized; }

private:
    struct Shape {
        Anchor anchor = Anchor::Stretch();
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta;
        Vector2 size;
        Vector2 anchorPoint;
    };

    void OnBuild(ObjectBuilder&, const Node&) override;
    void OnCopy(const Component& original, const CopyMap&) override;
    void OnCreate() override { Follow(); }
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return (mShape.anchor.max - mShape.anchor.min) * ParentRect().Size(); }
    // Takes the size and place that the parent's rectangle now calls for.
    void Fit();
    // The same, and then lets the rectangles below follow. With `hasReshaped` they do even if the size is unchanged.
    void Follow(bool hasReshaped = false);
    static void FollowBelow(SceneObject& object);

    // As authored; from then on mShape holds the truth.
    std::optional<Anchor> anchor;  // the centre when a size is given, else stretching
    std::optional<Anchor> pivot;   // the anchor's own place unless given
    Vector2 at;
    std::optional<Vector2> size;  // along the axes that do not stretch
    Insets margin;                // along those that do

    Shape mShape;
    Event<> mResized;
};

}  // namespace engine
