#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/model.h"

namespace engine {

// How the ground of a cell looks.
struct FloorSurface {
    void Describe(Fields& fields) {
        ENGINE_FIELDS(fields, color, patches, checker, stones, gap, joint, depth, bank, rim);
    }

    Color color;
    Color patches;        // the colour wanders towards this one in broad patches
    float checker = 0.f;  // how much darker every other cell, or stone, is

    int stones = 0;    // paving stones along a cell's side
    float gap = 0.6f;  // between stones
    Color joint;

    float depth = 0.f;  // below the floor, for water and pits
    Color bank;
    Color rim;  // where it meets the bank
};

// Where decor goes.
// - Cell: in the middle of each cell
// - Block: in the middle of each rectangle of such cells
// - Side: in the middle of a cell, facing each neighbour of another kind
// - Anywhere: scattered, clear of other decor and of other kinds of cell
ENGINE_ENUM(DecorPlace, Cell, Block, Side, Anywhere);

ENGINE_ENUM(DecorTurn, None, Quarters, Free, Along);

// Models that stand on the cells of one kind. They are only seen; a tile's body is what blocks.
struct Decor {
    void Describe(Fields& fields) { ENGINE_FIELDS(fields, models, place, chance, turn, scale, shade); }

    std::vector<Ref<Model>> models;  // one is picked each time
    DecorPlace place = DecorPlace::Cell;
    float chance = 1.f;
    DecorTurn turn = DecorTurn::None;
    Vector2 scale{1.f, 1.f};  // least and most
    float shade = 0.f;        // how much darker one may be than the next
};

// What one character of an area's picture stands for.
struct Tile {
    void Describe(Fields& fields) { ENGINE_OPTIONAL_FIELDS(fields, surface, decor, body, jumpable); }

    std::optional<FloorSurface> surface;  // none is the theme's floor
    std::vector<Decor> decor;
    Node body;              // an object one unit square, stretched over each rectangle of such cells
    bool jumpable = false;  // links cross it where it is narrow
};

// The look of a map: what every character of its areas' pictures is built from, and what lies beyond them.
class AreaTheme : public Asset {
public:
    static constexpr std::string_view FOLDER = "themes";
    static constexpr char FLOOR = '.';

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, floor, dunes, ground, tiles); }
    void OnLoaded(const Report& report) override;

    const Tile* FindTile(char symbol) const;
    const FloorSurface& SurfaceOf(char symbol) const;

    FloorSurface floor;
    float dunes = 0.f;                  // how high the land outside seems to rise
    Node ground;                        // the body that lies under the whole picture
    std::map<std::string, Tile> tiles;  // by their character
};

}  // namespace engine
