#include "engine/ui/image.h"

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/painter.h"

namespace engine {
namespace {

// A 200 by 100 rectangle with proportions 50 by 50 gives the factor min(4, 2) = 2, so a centred
// 100 by 100.
Rect LargestInside(const Rect& rect, Vector2 proportions) {
    const Vector2 size = proportions * std::min(rect.width / proportions.x, rect.height / proportions.y);
    return Rect::Between(rect.Center() - size / 2.f, rect.Center() + size / 2.f);
}

// By how much, along each axis, a border must shrink to find room in `size`.
Vector2 Squeeze(Vector2 border, Vector2 size) {
    // A border that fits gives 1; one of 40 in a size of 20 gives 0.5.
    return size / glm::max(border, size);
}

}  // namespace

ENGINE_REGISTER(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    ENGINE_OPTIONAL_FIELDS(fields, sprite, stretch, borderScale, fill, fillAmount);
}

void Image::AddQuads(Painter& painter) const {
    Rect rect = Rectangle().LocalRect();
    // SetFillAmount clamps the amount and turns NaN into 0, so exact tests against 0 and 1 catch
    // both ends.
    if (rect.width <= 0.f || rect.height <= 0.f || fillAmount == 0.f) return;
    if (Shown() && !IsSliced() && !stretch) rect = LargestInside(rect, Shown()->Size());

    if (fillAmount == 1.f) {
        AddWhole(painter, rect);
    } else if (fill == FillDirection::Clockwise || fill == FillDirection::Anticlockwise) {
        AddRadialFill(painter, rect);
    } else {
        AddLinearFill(painter, rect);
    }
}

void Image::AddWhole(Painter& painter, const Rect& rect) const {
    if (!Shown()) return painter.AddPicture(Atlas::Shared().White(), rect, GetColor());
    if (IsSliced()) return AddSlices(painter, rect);
    // The axis enlarged more sets the resolution asked for: at scales 2 and 4 with 2 pixels per
    // unit, that is 8.
    const Vector2 scale = rect.Size() / Shown()->Size();
    painter.AddPicture(Shown()->PictureAt(painter.PixelsPerUnit() * std::max(scale.x, scale.y)), rect, GetColor());
}

void Image::AddSlices(Painter& painter, const Rect& rect) const {
    const Insets border = Shown()->Border();
    // Corners stay round in a small rectangle. Only a fill that leaves still less room flattens them.
    const Vector2 room = Squeeze(border.Total() * borderScale, Rectangle().Size());
    const float cornerScale = borderScale * std::min(room.x, room.y);
    // With a border totalling 40 by 40 in a 100 by 20 rectangle, cornerScale is 0.5. A fill 10
    // wide then halves only the horizontal scale, to 0.25.
    const Vector2 scale = cornerScale * Squeeze(border.Total() * cornerScale, rect.Size());

    const Vector2 size = Shown()->Size();
    const Vector2 cuts[] = {rect.Min(), rect.Min() + border.Low() * scale, rect.Max() - border.High() * scale,
                            rect.Max()};
    // The same cuts as fractions of the sprite, so that cell can pair each slice with its part of
    // the picture.
    const Vector2 parts[] = {Vector2(0.f), border.Low() / size, 1.f - border.High() / size, Vector2(1.f)};
    const auto cell = [](const Vector2* lines, int column, int row) {
        return Rect::Between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
    };
    const Picture picture = Shown()->PictureAt(painter.PixelsPerUnit() * cornerScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = cell(cuts, column, row);
            // A side without a border has an empty row or column, as has the middle once the
            // borders use up the rectangle.
            if (slice.width <= 0.f || slice.height <= 0.f) continue;
            painter.AddPicture(picture, slice, GetColor(), cell(parts, column, row));
        }
    }
}

void Image::AddLinearFill(Painter& painter, const Rect& rect) const {
    // The fill is named after its direction of growth, so the empty part lies at that end: Right
    // at 0.25 of 200 leaves 150 empty on the right.
    const Vector2 empty = rect.Size() * (1.f - fillAmount);
    Insets insets;
    if (fill == FillDirection::Right) insets.right = empty.x;
    if (fill == FillDirection::Left) insets.left = empty.x;
    if (fill == FillDirection::Up) insets.top = empty.y;
    if (fill == FillDirection::Down) insets.bottom = empty.y;

    // A sliced bar gets shorter instead of being cut, and so keeps both of its ends.
    const Rect filled = insets.Inside(rect);
    if (filled.width <= 0.f || filled.height <= 0.f) return;
    if (IsSliced()) return AddSlices(painter, filled);
    Painter::Clip clip(painter);
    clip.KeepInside(filled);
    AddWhole(painter, rect);
}

// A clip is convex, so each half of the dial is painted by itself.
void Image::AddRadialFill(Painter& painter, const Rect& rect) const {
    const float turn = fill == FillDirection::Clockwise ? 1.f : -1.f;
    // The direction in which the hand moves at this amount: clockwise, that is right at 0 and down
    // at 0.25.
    const auto onward = [turn](float amount) {
        return Vector2(turn * std::cos(2.f * PI * amount), -std::sin(2.f * PI * amount));
    };
    for (const float start : {0.f, 0.5f}) {
        if (fillAmount <= start) return;
        Painter::Clip clip(painter);
        clip.KeepSide(rect.Center(), onward(start));
        // The first half holds what lies onward from twelve o'clock, the second what lies onward
        // from six. At 0.75 the first is whole, and the second is cut at nine o'clock.
        if (fillAmount < start + 0.5f) clip.KeepSide(rect.Center(), -onward(fillAmount));
        AddWhole(painter, rect);
    }
}

}  // namespace engine
