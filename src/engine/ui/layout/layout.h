#pragma once

#include "engine/ui/widget.h"

namespace engine {

// Places its object's children or sizes its object, late in every frame for as long as it is enabled. Layouts further
// down go first, so one can count on the sizes of its children.
class Layout : public Widget {
public:
    // Does at once what the layouts on and below the object would do at the end of the frame.
    static void RebuildNow(SceneObject& object);

    virtual void Arrange() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Gives a text's rectangle the size of the text: only the height, if the text wraps.
class FitText : public Layout {
public:
    void Check(const Report& report) const override;
    void Arrange() override;
};

// Shows its object's children while none of the watched lists has a child of its own, active or not: the note of an
// empty list, which hides as soon as something is put in, before it is revealed.
class ShownWhileEmpty : public Layout {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, lists, activeOnly); }
    void Arrange() override;

private:
    std::vector<Ref<SceneObject>> lists;
    bool activeOnly = false;  // for a list of pooled rows, hidden while unused: only active rows count
};

// Gives its object the height of another rectangle, such as a list's content, and some more for its own frame, within a
// least and a most height. With its pivot at the top, its top edge stays where it is.
class FitHeightTo : public Layout {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, content, extra, least, most, floor, clearance); }
    void Arrange() override;

private:
    Ref<RectTransform> content;
    float extra = 0.f;
    float least = 0.f;
    float most = 10000.f;
    // On a short screen the bottom edge stops this far above the floor's bottom edge, leaving room for what follows.
    Ref<RectTransform> floor;
    float clearance = 0.f;  // in its own rectangle's units
};

// Moves its object up or down so that its top edge lies a gap below the bottom edge of another rectangle, wherever
// that one is in the hierarchy: a row that follows a panel whose height changes.
class Below : public Layout {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, above, gap); }
    void Arrange() override;

private:
    Ref<RectTransform> above;
    float gap = 0.f;  // in its own rectangle's units
};

// Gives its object the rectangle of the outermost canvas that it is drawn on, whatever its parent's: the corners of the
// screen for a page inside a popup no larger than its panel. It stays its parent's child, drawn and touched as one.
class FillCanvas : public Layout {
public:
    void Arrange() override;
};

// Scales each of its children down, about the child's pivot, until the child fits inside this rectangle: a row of
// amounts that grow with their numbers stays within its button. It never scales up.
class ShrinkToFit : public Layout {
public:
    void Arrange() override;
};

}  // namespace engine
