/*
 * Places a group's children in two steps. Pack, supplied by the line and grid layouts, sizes the
 * children and lists their corners from the block's top left with y down; Arrange then aligns the
 * block within the padding and converts each corner to an anchored position. Resizing a child
 * rebuilds the layouts below it, so sizes are final only once Pack returns. The group remembers
 * the places it gave, not where the children are now.
 */
#include "engine/ui/layout/layout_group.h"

#include <utility>

namespace engine {
namespace {

// The child's own layouts have had their turn, at its old size.
void Resize(RectTransform& child, Vector2 size) {
    constexpr float NEGLIGIBLE = 0.01f;
    if (Distance(child.Size(), size) < NEGLIGIBLE) return;
    child.SetSize(size);
    Layout::RebuildNow(child.Object());
}

}  // namespace

ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout);

void LayoutGroup::Arrange() {
    std::vector<RectTransform*> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = *Object().Child(i);
        // A doomed child gives up its place at once, and its neighbours close the gap.
        if (!child.IsActive() || child.IsDoomed()) continue;
        if (const Ref<RectTransform> rectangle = child.GetComponent<RectTransform>()) children.push_back(&*rectangle);
    }
    const Block block = Pack(children);
    // A fitting group with nothing in it takes no room, padding included, so that an empty section of a list leaves
    // no gap.
    if (fit) Rectangle().SetLength(GrowthAxis(), children.empty() ? 0.f : (block.size + padding.Total())[GrowthAxis()]);

    // Read after the group has fitted itself, since both this and Room() depend on its new size.
    const Rect inside = padding.Inside(Rectangle().LocalRect());
    // Spare room is shared out by alignment: 100 to spare, centred, puts 50 before the block. A
    // block larger than the room gets a negative corner and sticks out.
    const Vector2 blockCorner = (Room() - block.size) * Alignment();
    mPlaces.resize(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Vector2 corner = blockCorner + block.corners[i];
        // Flips y: with the inside's top at 100, a corner 30 down and a height of 20, the bottom
        // is at 50.
        const Vector2 bottomLeft(inside.x + corner.x, inside.Max().y - corner.y - child.Size().y);
        const Place place{&child, bottomLeft - child.LocalRect().Min() - child.AnchorPoint()};
        // Compared with the last place given, so a child moved by an animation is left alone. A
        // new child or a changed order differs from what is stored and is placed afresh.
        if (std::exchange(mPlaces[i], place) != place) child.SetAnchoredPosition(place.anchoredPosition);
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    ENGINE_FIELDS(fields, spacing);
}

LayoutGroup::Block LineLayout::Pack(Children children) const {
    const int along = GrowthAxis();
    const int across = 1 - along;
    Block block;
    // The block takes the whole room across, so Arrange adds no offset there and each child is
    // aligned by itself.
    block.size[across] = Room()[across];
    for (RectTransform* child : children) {
        // Or a fitting group would grow without end.
        child->StopStretching(along);
        Vector2 size = child->Size();
        if (child->GetAnchor().Stretches(across)) size[across] = Room()[across];
        Resize(*child, size);
        // What has no length, such as an empty fitting group, is not spaced from its neighbours either.
        if (block.size[along] > 0.f && child->Size()[along] > 0.f) block.size[along] += spacing;
        Vector2& corner = block.corners.emplace_back();
        corner[along] = block.size[along];
        corner[across] = ((Room() - child->Size()) * Alignment())[across];
        // The size is read again because the child's own layouts may have changed it in Resize.
        // Lengths 50, 0 and 30 with spacing 10 start at 0, 50 and 60 and total 90.
        block.size[along] += child->Size()[along];
    }
    return block;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    ENGINE_FIELDS(fields, cell, spacing, columns);
}

LayoutGroup::Block GridLayout::Pack(Children children) const {
    constexpr float TOLERANCE = 0.01f;
    const Vector2 pitch = cell + spacing;
    // The last cell has no gap after it, hence the extra spacing: cells of 100 and gaps of 10 in a
    // room of 320 give 330 / 110 = 3. The tolerance keeps rounding from losing a column, and a
    // narrow room still gets one.
    const int perRow = columns > 0 ? columns : std::max(1, FloorToInt((Room().x + spacing.x + TOLERANCE) / pitch.x));
    Block block;
    for (RectTransform* child : children) {
        const int index = static_cast<int>(block.corners.size());
        for (const int axis : {0, 1}) child->StopStretching(axis);
        Resize(*child, cell);
        // With three to a row, index 4 is column 1 of row 1.
        block.corners.push_back(Vector2(index % perRow, index / perRow) * pitch);
        block.size = glm::max(block.size, block.corners.back() + cell);
    }
    return block;
}

}  // namespace engine
