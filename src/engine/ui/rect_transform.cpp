/*
 * Keeps each rectangle's size and anchor point in step with the rectangle above it. The setters
 * change the shape and call Follow, which runs Fit and, when the local rectangle has changed,
 * repeats this for the rectangles below. The anchored position is not stored but derived from the
 * object's local position and the anchor point, so whoever changes the anchor point must also move
 * the object, as Fit does.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/drawing/surface.h"

namespace engine {

ENGINE_REGISTER(RectTransform);

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> own = object.GetComponent<RectTransform>()) return *own;
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.Follow();
    return added;
}

void RectTransform::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, anchor, pivot, at, size, margin);
}

void RectTransform::OnBuild(ObjectBuilder&, const Node&) {
    mShape.anchor = anchor.value_or(size ? Anchor() : Anchor::Stretch());
    mShape.pivot = pivot.value_or(mShape.anchor).Middle();
    mShape.sizeDelta = size.value_or(Vector2());
    Vector2 position = AnchoredPosition() + at;
    for (int axis = 0; axis < 2; ++axis) {
        if (!mShape.anchor.Stretches(axis)) continue;
        mShape.sizeDelta[axis] = -margin.Total()[axis];
        // With margins of 10 and 30 in a parent 100 wide and a pivot of 0.5, the delta is -40 and
        // the position 10 - 20 = -10. The pivot lands at 40 and the rectangle, 60 wide, spans 10
        // to 70.
        position[axis] += margin.Low()[axis] - margin.Total()[axis] * mShape.pivot[axis];
    }
    // This must come before Fit, which finds the real anchor point and shifts the object so that
    // the anchored position set here holds.
    SetAnchoredPosition(position);
    Fit();
}

// The copies below have no shape yet; each fits itself in its turn.
void RectTransform::OnCopy(const Component& original, const CopyMap&) {
    mShape = static_cast<const RectTransform&>(original).mShape;
    Fit();
}

void RectTransform::OnParentChanged() {
    const Vector3 position = Object().LocalPosition();
    Follow();
    // Follow keeps the anchored position and so may move the object. Putting the local position
    // back leaves the object where it was set under its new parent, and the anchored position
    // changes instead.
    Object().SetLocalPosition(position);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({mShape.anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    mShape.sizeDelta = delta;
    Follow();
}

void RectTransform::SetLength(int axis, float length) {
    // On a stretching axis the delta is relative: a length of 80 over an anchor span of 100 gives
    // -20, so the rectangle still grows with its parent.
    mShape.sizeDelta[axis] = length - AnchorSpan()[axis];
    Follow();
}

void RectTransform::StopStretching(int axis) {
    Anchor& span = mShape.anchor;
    if (!span.Stretches(axis)) return;
    // Both ends meet at the pivot's fraction, so the anchor point stays put: 0 to 1 with a pivot
    // of 0.25 becomes 0.25. Size() below still gives the old length, since nothing has been fitted
    // yet.
    span.min[axis] = span.max[axis] = Lerp(span.min[axis], span.max[axis], mShape.pivot[axis]);
    SetLength(axis, Size()[axis]);
}

void RectTransform::SetPivot(Vector2 fractions) {
    mShape.pivot = fractions;
    // The size stays the same, but the local rectangle shifts about its origin, so those below
    // must be told to follow.
    Follow(true);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Surface surface(Object().WorldMatrix());
    const std::array<Vector2, 4> local = Corners(LocalRect());
    return {surface.ToWorld(local[0]), surface.ToWorld(local[1]), surface.ToWorld(local[2]), surface.ToWorld(local[3])};
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Inactive objects count as well, or a rectangle in a closed popup would be fitted to the
    // wrong one.
    const Ref<RectTransform> above = parent ? parent->GetComponentInParent<RectTransform>(Inactive::Include) : nullptr;
    return above ? above->LocalRect() : Rect();
}

void RectTransform::Fit() {
    const Rect parent = ParentRect();
    const Vector2 span = AnchorSpan();
    mShape.size = span + mShape.sizeDelta;

    const Vector2 anchorPoint = parent.Min() + mShape.anchor.min * parent.Size() + span * mShape.pivot;
    if (anchorPoint == mShape.anchorPoint) return;
    // Read before the anchor point changes, because it is computed from it.
    const Vector2 position = AnchoredPosition();
    mShape.anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
}

void RectTransform::Follow(bool hasReshaped) {
    const Vector2 oldSize = Size();
    Fit();
    const bool hasResized = Size() != oldSize;
    // A rectangle that only moves carries those below along through the object's own position, so
    // they need no new fit.
    if (hasResized || hasReshaped) FollowBelow(Object());
    // Raised last, so that listeners find the rectangles below already fitted.
    if (hasResized) mResized.Raise();
}

void RectTransform::FollowBelow(SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (const Ref<RectTransform> rectangle = child.GetComponent<RectTransform>()) {
            rectangle->Follow();
        } else {
            // An object without a rectangle is looked through, just as ParentRect looks past it on
            // the way up.
            FollowBelow(child);
        }
    }
}

}  // namespace engine
