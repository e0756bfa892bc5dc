/*
 * Keeps rectangles fitted to their contents, neighbours or canvas. An enabled layout is on the
 * LayoutPass's list, and the pass calls its Arrange each frame, deepest objects first; RebuildNow
 * runs a subtree at once instead. Arrange works from the geometry of the moment, so running it
 * again on a settled tree changes nothing of note. Layouts that look at rectangles elsewhere in
 * the hierarchy compare world corners and use a scale to convert to or from their own units.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(FitText);
ENGINE_REGISTER(ShownWhileEmpty);
ENGINE_REGISTER(FitHeightTo);
ENGINE_REGISTER(Below);
ENGINE_REGISTER(FillCanvas);
ENGINE_REGISTER(ShrinkToFit);

void Layout::RebuildNow(SceneObject& object) {
    const std::vector<Ref<Layout>> layouts = object.GetComponentsInChildren<Layout>();
    // Backwards, so that children are arranged before the parents that measure them.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if ((*layout)->IsEnabled()) (*layout)->Arrange();
    }
}

void Layout::OnEnable() {
    World::Get<LayoutPass>().Add(*this);
}

// The pass keeps a bare pointer, so a layout must leave the list before it goes away.
void Layout::OnDisable() {
    World::Get<LayoutPass>().Remove(*this);
}

void FitText::Check(const Report& report) const {
    RequireBeside<Text>(report, "FitText needs a Text on its object");
}

void FitText::Arrange() {
    // Check demands the Text, so it is used here without a test.
    const Text& text = *GetComponent<Text>();
    const Vector2 preferred = text.PreferredSize();
    if (!text.Wraps()) Rectangle().SetLength(0, preferred.x);
    Rectangle().SetLength(1, preferred.y);
}

void ShrinkToFit::Arrange() {
    const Vector2 room = Rectangle().Size();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = *Object().Child(i);
        const Ref<RectTransform> rectangle = child.GetComponent<RectTransform>();
        if (!child.IsActive() || !rectangle) continue;
        const Vector2 size = rectangle->Size();
        // Starting from 1 rules out enlarging. In a room of 100 by 50, a child of 200 by 60 gets
        // min(0.5, 0.83) = 0.5 on both axes, and returns to 1 once it fits.
        float scale = 1.f;
        for (const int axis : {0, 1}) {
            if (size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
        }
        const Vector3 wanted(scale, scale, 1.f);
        if (child.LocalScale() != wanted) child.SetLocalScale(wanted);
    }
}

void ShownWhileEmpty::Arrange() {
    const auto counts = [this](const Ref<SceneObject>& row) { return !activeOnly || row->IsActive(); };
    // A null list counts as empty, and with no lists at all the notes are shown. Whether a list
    // itself is active makes no difference.
    const bool isEmpty = std::ranges::none_of(
        lists, [&](const Ref<SceneObject>& list) { return list && std::ranges::any_of(list->Children(), counts); });
    // This decides the active state of every child, so a child switched on or off by other code is
    // set back at the next Arrange.
    for (const Ref<SceneObject>& note : Object().Children()) {
        if (note->IsActive() != isEmpty) note->SetActive(isEmpty);
    }
}

void FitHeightTo::Arrange() {
    if (!content) return;
    // A most below least gives way to it, since std::clamp needs its bounds in order.
    float tallest = std::max(least, most);
    if (floor) {
        // Corners run bottom left, top left, top right, bottom right; the width gives the scale at any height.
        const std::array<Vector3, 4> mine = Rectangle().WorldCorners();
        const float width = Rectangle().Size().x;
        const float scale = width > 0.f ? (mine[2].x - mine[1].x) / width : 1.f;
        // With the top edge at 900, the floor's bottom at 100, a scale of 2 and a clearance of 50,
        // the room is 800 / 2 - 50 = 350.
        const float room = (mine[1].y - floor->WorldCorners()[0].y) / scale - clearance;
        tallest = std::max(least, std::min(tallest, room));
    }
    Rectangle().SetLength(1, std::clamp(content->Size().y + extra, least, tallest));
}

void Below::Arrange() {
    // While the rectangle above is hidden, this one stays where it was last put.
    if (!above || !above->Object().IsActiveInHierarchy()) return;
    const std::array<Vector3, 4> mine = Rectangle().WorldCorners();
    const float height = Rectangle().Size().y;
    // Corners run bottom left, top left, top right, bottom right.
    const float scale = height > 0.f ? (mine[1].y - mine[0].y) / height : 1.f;
    // World units, with the gap scaled to match: a bottom edge at 300, a gap of 10 at scale 2 and
    // a top edge at 250 give 300 - 20 - 250 = 30 upwards.
    const float shift = above->WorldCorners()[0].y - gap * scale - mine[1].y;
    if (shift != 0.f) Object().SetPosition(Object().Position() + UP * shift);
}

void FillCanvas::Arrange() {
    Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    while (canvas) {
        // Searching on from the canvas's parent moves strictly upwards, so the loop ends at the
        // outermost canvas.
        const Ref<SceneObject> above = canvas->Object().Parent();
        const Ref<Canvas> outer = above ? above->GetComponentInParent<Canvas>() : nullptr;
        if (!outer) break;
        canvas = outer;
    }
    if (!canvas) return;  // not yet placed on a canvas
    // Corners run bottom left, top left, top right, bottom right; a popup popping in scales the units of its children,
    // and one scaled to nothing is not seen.
    const std::array<Vector3, 4> screen = RectTransform::Of(canvas->Object()).WorldCorners();
    const Vector3 scale = Object().WorldScale();
    if (scale.x <= 0.f || scale.y <= 0.f) return;
    const Vector2 size = Rectangle().Size();
    // A screen 1000 wide in the world needs a width of 2000 at scale 0.5.
    const Vector2 wanted{(screen[2].x - screen[1].x) / scale.x, (screen[1].y - screen[0].y) / scale.y};
    constexpr float CLOSE = 0.01f;  // in its own units: nearer than this, a frame's rounding is no change
    if (std::abs(wanted.x - size.x) > CLOSE || std::abs(wanted.y - size.y) > CLOSE) Rectangle().SetSize(wanted);
    // Measured only after the resize, which can itself move the corners.
    const Vector3 shift = screen[0] - Rectangle().WorldCorners()[0];
    // The shift is in world units, so the tolerance is scaled to them.
    if (std::abs(shift.x) > CLOSE * scale.x || std::abs(shift.y) > CLOSE * scale.y) {
        Object().SetPosition(Object().Position() + shift);
    }
}

}  // namespace engine
