#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Places the active children that have rectangles, in their order, as one block aligned inside its padding. A child
// is moved only when its place changes, so that in between it is free to be animated.
class LayoutGroup : public Layout {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, padding, align, fit); }

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& insets) { padding = insets; }

    void Arrange() final;

protected:
    // The children's rectangles, from the top left corner of the block and with y running down.
    struct Block {
        Vector2 size;
        std::vector<Vector2> corners;
    };

    using Children = std::span<RectTransform* const>;

    virtual Block Pack(Children children) const = 0;
    // The axis along which the block grows with every child.
    virtual int GrowthAxis() const = 0;

    Vector2 Room() const { return Rectangle().Size() - padding.Total(); }
    // From the top left.
    Vector2 Alignment() const { return {align.Middle().x, 1.f - align.Middle().y}; }

private:
    struct Place {
        bool operator==(const Place&) const = default;

        Ref<RectTransform> child;
        Vector2 anchoredPosition;
    };

    Insets padding;
    Anchor align;
    bool fit = false;  // its own rectangle grows and shrinks with the block

    std::vector<Place> mPlaces;
};

// Children one after another along an axis, each with its own size. One that stretches across fills the room.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return spacing; }

private:
    Block Pack(Children children) const override;

    float spacing = 0.f;
};

// Left to right.
class RowLayout : public LineLayout {
    int GrowthAxis() const override { return 0; }
};

// Top to bottom.
class ColumnLayout : public LineLayout {
    int GrowthAxis() const override { return 1; }
};

// Children in rows of equal cells, each given the cell's size.
class GridLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vector2 CellSize() const { return cell; }
    void SetCellSize(Vector2 size) { cell = size; }
    // Between neighbouring cells.
    Vector2 Spacing() const { return spacing; }

private:
    Block Pack(Children children) const override;
    int GrowthAxis() const override { return 1; }

    Vector2 cell{100.f, 100.f};
    Vector2 spacing;
    int columns = 0;  // 0 for as many as there is room for
};

}  // namespace engine
