#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// A text picture of an area seen from above, one character a cell. The picture is centred on the origin with its
// first line farthest along z, so cell (0, 0) is the first character of the last line.
class FloorPlan {
public:
    static constexpr float CELL = 10.f;   // world units
    static constexpr char OUTSIDE = ' ';  // also everything beyond the picture
    static constexpr std::array<Vector2Int, 4> SIDES{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

    explicit FloorPlan(std::string_view picture = {});

    Vector2Int Size() const { return mSize; }
    char At(Vector2Int cell) const;
    void Set(Vector2Int cell, char symbol);

    // The cells of the picture, in reading order.
    std::vector<Vector2Int> Cells() const;
    // Few rectangles that together cover the cells of one symbol, at floor level.
    std::vector<Bounds> Blocks(char symbol) const;

    Vector3 CenterOf(Vector2Int cell) const;
    Vector2Int CellAt(const Vector3& point) const;
    // The whole picture, at floor level.
    Bounds Extent() const;

private:
    Bounds Between(Vector2Int first, Vector2Int last) const;

    std::vector<std::string> mRows;  // nearest first, all of one length
    Vector2Int mSize;
};

// A step between cells as a direction on the floor.
inline Vector3 OnFloor(Vector2 step) {
    return {step.x, 0.f, step.y};
}

}  // namespace engine
