/*
 * Checks a loaded theme and finds tiles and surfaces by picture character, falling back to the
 * theme's floor where a tile is unknown or has no surface.
 */
#include "engine/area/area_theme.h"

#include "engine/base/text.h"

namespace engine {

ENGINE_REGISTER_FOLDER(AreaTheme);

void AreaTheme::OnLoaded(const Report& report) {
    report.Require(!ground.IsNull(), "a theme needs a 'ground'");
    for (const auto& [symbol, tile] : tiles) {
        // FindTile looks up one-character strings, so a longer name would never be found.
        report.Require(symbol.size() == 1, Format("the tile '{}' must be named by one character", symbol));
    }
}

const Tile* AreaTheme::FindTile(char symbol) const {
    const auto found = tiles.find({symbol});
    return found == tiles.end() ? nullptr : &found->second;
}

const FloorSurface& AreaTheme::SurfaceOf(char symbol) const {
    const Tile* tile = FindTile(symbol);
    return tile && tile->surface ? *tile->surface : floor;
}

}  // namespace engine
