/*
 * Keeps the picture as rows of equal length, nearest first, and converts between cells and points
 * of the floor. CenterOf is the base of the geometry: Between, Extent, CellAt and Blocks all
 * derive from it, so they agree on where a cell lies.
 */
#include "engine/area/floor_plan.h"

#include <algorithm>

namespace engine {

FloorPlan::FloorPlan(std::string_view picture) {
    while (!picture.empty()) {
        const std::string_view line = picture.substr(0, picture.find('\n'));
        mRows.emplace(mRows.begin(), line);
        mSize = {std::max(mSize.x, static_cast<int>(line.size())), mSize.y + 1};
        // The last line may have no newline, hence the min. A newline at the very end adds no
        // empty row.
        picture.remove_prefix(std::min(line.size() + 1, picture.size()));
    }
    for (std::string& row : mRows) row.resize(mSize.x, OUTSIDE);
}

char FloorPlan::At(Vector2Int cell) const {
    const bool inPicture = cell.x >= 0 && cell.y >= 0 && cell.x < mSize.x && cell.y < mSize.y;
    // Any cell may be asked for, so callers look at neighbours without testing for the edge.
    return inPicture ? mRows[cell.y][cell.x] : OUTSIDE;
}

void FloorPlan::Set(Vector2Int cell, char symbol) {
    // Unlike At, this throws for a cell beyond the picture.
    mRows.at(cell.y).at(cell.x) = symbol;
}

std::vector<Vector2Int> FloorPlan::Cells() const {
    std::vector<Vector2Int> cells;
    for (int y = mSize.y - 1; y >= 0; --y) {
        for (int x = 0; x < mSize.x; ++x) cells.emplace_back(x, y);
    }
    return cells;
}

std::vector<Bounds> FloorPlan::Blocks(char symbol) const {
    std::vector<Bounds> blocks;
    std::vector<std::string> left = mRows;
    for (int y = 0; y < mSize.y; ++y) {
        for (std::size_t x = left[y].find(symbol); x != std::string::npos; x = left[y].find(symbol)) {
            // Takes the first run in the nearest row and extends it upwards while the same columns
            // hold it. With "##." below "###" that gives a block of 2 by 2, then a single cell.
            const std::string run = left[y].substr(x, left[y].find_first_not_of(symbol, x) - x);
            int top = y;
            for (; top < mSize.y && left[top].compare(x, run.size(), run) == 0; ++top) {
                // Marks the cells as used, with a character that no row holds because the picture
                // was split at it.
                left[top].replace(x, run.size(), run.size(), '\n');
            }
            blocks.push_back(Between({x, y}, {x + run.size() - 1, top - 1}));
        }
    }
    return blocks;
}

Vector3 FloorPlan::CenterOf(Vector2Int cell) const {
    // Four cells across have centres at -15, -5, 5 and 15.
    return OnFloor(Vector2(2 * cell + 1 - mSize) * (CELL / 2.f));
}

Vector2Int FloorPlan::CellAt(const Vector3& point) const {
    const Vector3 offset = (point - Extent().min) / CELL;
    return {FloorToInt(offset.x), FloorToInt(offset.z)};
}

Bounds FloorPlan::Extent() const {
    return Between({0, 0}, mSize - 1);
}

Bounds FloorPlan::Between(Vector2Int first, Vector2Int last) const {
    const Vector3 half = OnFloor(Vector2(CELL / 2.f));
    return {CenterOf(first) - half, CenterOf(last) + half};
}

}  // namespace engine
