#pragma once

#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

// Lets a finger slide `content`, a rectangle below it, about within its own rectangle. It glides on after a release,
// in real time, until something else moves the content. The drag operations are public so that drags can be handed on
// to it: they may come twice, or without a beginning.
class ScrollView : public Widget, public DragHandler {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, content, horizontal, vertical, elastic, inertia); }
    void Check(const Report& report) const override;

    Ref<RectTransform> Content() const { return content; }
    void SetVertical(bool scrolls) { vertical = scrolls; }
    void SetElastic(bool isElastic) { elastic = isElastic; }
    bool IsVertical() const { return vertical; }

    // 0 shows the content's left end and 1 its right end.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float fraction) { SetPosition(0, fraction); }
    // 0 shows the content's bottom and 1 its top.
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float fraction) { SetPosition(1, fraction); }
    // How far the content can move up and down; 0 when it fits in the view.
    float VerticalTravel() const;
    void StopMovement() { mVelocity = {}; }

    void OnPossibleDrag() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    // Where the finger and the content were when the drag began.
    struct Grip {
        Vector2 pointer;
        Vector2 offset;
    };

    // The offsets between which the content leaves no gap in the view.
    struct Range {
        float Overshoot(float offset) const { return offset - Clamp(offset, low, high); }

        float low;
        float high;
    };

    void OnDisable() override;
    void OnAfterFrame() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Range RangeAlong(int axis) const;
    float Position(int axis) const;
    void SetPosition(int axis, float fraction);
    float Glide(int axis, float offset, float seconds);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  // else it stops dead at the ends
    bool inertia = true;

    // An offset is the content's anchored position.
    std::optional<Grip> mGrip;
    Vector2 mLastOffset;
    Vector2 mVelocity;
};

}  // namespace engine
