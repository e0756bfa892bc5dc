/*
 * Scrolls its content by dragging, then lets it glide to rest and spring back from past its ends.
 * A drag places the content from where it was gripped, while OnAfterFrame measures the speed; once
 * the grip is gone, the same method spends that speed through Glide. RangeAlong gives the anchored
 * positions between which the content covers the view, and the other methods work from it.
 * `mLastOffset` must hold the content's place at the end of each frame, since it serves both to
 * measure speed and to notice moves made elsewhere.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.135f;
constexpr float RESTING_SPEED = 5.f;      // canvas units a second
constexpr float RESTING_DISTANCE = 0.1f;  // canvas units
// Rates a second.
constexpr float SPRING_RATE = 14.f;
constexpr float BRAKING_RATE = 30.f;
constexpr float SPEED_TRACKING_RATE = 15.f;
// How much of the finger's movement the content follows just past an end.
constexpr float GIVE = 0.55f;

// Never as far as `limit`, however hard the pull.
float Stretched(float pull, float limit) {
    // A pull of 100 with a limit of 200 gives 55 * 200 / 255, about 43. Zero is answered apart, as
    // it would be 0 / 0 when the limit is zero too.
    return pull == 0.f ? 0.f : pull * GIVE * limit / (std::abs(pull) * GIVE + limit);
}

}  // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Check(const Report& report) const {
    report.Require(content && content->Object().IsInside(Object()), "a scroll view's content must lie below it");
}

ScrollView::Range ScrollView::RangeAlong(int axis) const {
    // By local poses, which stay meaningful while a popup that holds the view is scaled to nothing.
    Vector2 min = content->LocalRect().Min();
    Vector2 max = content->LocalRect().Max();
    // Carries the corners up from the content's space to the view's, one parent at a time.
    for (const SceneObject* at = &content->Object(); at && at != &Object(); at = at->Parent().Get()) {
        for (Vector2* corner : {&min, &max})
            *corner = *corner * Vector2(at->LocalScale()) + Vector2(at->LocalPosition());
    }
    const Rect view = Rectangle().LocalRect();
    const float offset = content->AnchoredPosition()[axis];
    // At `low` the upper edges of content and view meet, at `high` the lower ones. A view from 0
    // to 100 and content from 0 to 300, at offset 0, give -200 to 0.
    const Range range{offset + (view.Max() - max)[axis], offset + (view.Min() - min)[axis]};
    if (range.low <= range.high) return range;
    // Content smaller than the view rests where its pivot says.
    const float rest = Lerp(range.high, range.low, content->Pivot()[axis]);
    return {rest, rest};
}

float ScrollView::Position(int axis) const {
    const Range range = RangeAlong(axis);
    // With nothing to scroll the division below would be by zero.
    if (range.high == range.low) return content->Pivot()[axis];
    // 0 is the left or bottom end and 1 the right or top: in a range from -200 to 0, an offset of
    // -50 is 0.25.
    return (range.high - content->AnchoredPosition()[axis]) / (range.high - range.low);
}

float ScrollView::VerticalTravel() const {
    // Laid out first, so that the range is measured on the content's current size.
    Layout::RebuildNow(content->Object());
    const Range range = RangeAlong(1);
    return range.high - range.low;
}

void ScrollView::SetPosition(int axis, float fraction) {
    Layout::RebuildNow(content->Object());
    const Range range = RangeAlong(axis);
    Vector2 offset = content->AnchoredPosition();
    // A fraction outside 0 to 1 is let through and puts the content past its end; OnAfterFrame
    // then brings it back.
    offset[axis] = LerpUnclamped(range.high, range.low, fraction);
    content->SetAnchoredPosition(offset);
    mVelocity[axis] = 0.f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = ScreenToLocal(event.position);
    if (pointer && IsRunning()) mGrip = Grip{*pointer, content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = ScreenToLocal(event.position);
    if (!pointer || !mGrip) return;
    Vector2 offset = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        // Counted from the grip and not from the last frame, so the resistance past an end does
        // not add up and a returning finger finds the content where it left it.
        const float wanted = (mGrip->offset + *pointer - mGrip->pointer)[axis];
        const float overshoot = RangeAlong(axis).Overshoot(wanted);
        offset[axis] = wanted - overshoot + (elastic ? Stretched(overshoot, Rectangle().Size()[axis]) : 0.f);
    }
    content->SetAnchoredPosition(offset);
}

// The finger's last movement can come in the frame of its release, and must not pass for someone else's.
void ScrollView::OnEndDrag(const PointerEvent&) {
    // Otherwise OnAfterFrame would take a move of more than RESTING_DISTANCE for an outside one
    // and stop the glide before it starts.
    if (mGrip) mLastOffset = content->AnchoredPosition();
    mGrip.reset();
}

void ScrollView::OnDisable() {
    mGrip.reset();
    StopMovement();
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0.f) return;
    Vector2 offset = content->AnchoredPosition();
    if (mGrip) {
        // Blended over several frames, so that one jerk does not set the speed: at 60 frames a
        // second each new reading weighs a quarter.
        if (inertia) mVelocity = Lerp(mVelocity, (offset - mLastOffset) / seconds, SPEED_TRACKING_RATE * seconds);
    } else {
        // The view's own moves are already in `mLastOffset`, so a larger difference means that
        // something else has placed the content, and the old speed no longer applies.
        if (Distance(offset, mLastOffset) > RESTING_DISTANCE) StopMovement();
        for (int axis = 0; axis < 2; ++axis) {
            if (Scrolls(axis)) offset[axis] = Glide(axis, offset[axis], seconds);
        }
        if (offset != content->AnchoredPosition()) content->SetAnchoredPosition(offset);
    }
    mLastOffset = offset;
}

float ScrollView::Glide(int axis, float offset, float seconds) {
    float& speed = mVelocity[axis];
    // The power makes the slowing independent of the frame rate: two frames of half a second leave
    // as much speed as one of a whole second.
    speed *= std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
    // Decay alone would not bring the speed to zero.
    if (std::abs(speed) < RESTING_SPEED) speed = 0.f;
    offset += speed * seconds;

    const float overshoot = RangeAlong(axis).Overshoot(offset);
    if (overshoot == 0.f) return offset;
    speed = elastic ? speed * std::exp(-BRAKING_RATE * seconds) : 0.f;
    const bool springs = elastic && std::abs(overshoot) > RESTING_DISTANCE;
    // An overshoot of 40 shrinks to about 20 in 0.05 seconds, and one within RESTING_DISTANCE
    // snaps to the end. Without `elastic` the content stops at the end at once.
    return offset - overshoot + (springs ? overshoot * std::exp(-SPRING_RATE * seconds) : 0.f);
}

}  // namespace engine
