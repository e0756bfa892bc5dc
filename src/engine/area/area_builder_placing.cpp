/*
 * Puts the legend's objects where their symbols stand in the picture and gives them their patrol
 * points. PlaceObjects goes through the cells once, writing the tile under each letter or mark
 * into mTiles, while symbols are read from the unchanged mPicture. That lets an object patrol to a
 * mark whose cell has already been replaced or has not been reached yet.
 */
#include <algorithm>
#include <cctype>

#include "engine/area/area_builder.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

bool IsMark(char symbol) {
    return std::isdigit(static_cast<unsigned char>(symbol));
}

}  // namespace

void AreaBuilder::PlaceObjects(const Node& legend) {
    for (const Vector2Int& cell : mPicture.Cells()) {
        const std::string symbol{mPicture.At(cell)};
        const Node* entry = legend.Find(symbol);
        if (entry || IsMark(symbol.front())) {
            const Node* under = entry ? entry->Find("on") : nullptr;
            mTiles.Set(cell, under && !under->Text().empty() ? under->Text().front() : AreaTheme::FLOOR);
        }
        // Tested after the replacement, so a wrong 'on' tile is reported too, as is a theme
        // without a tile for the plain floor.
        if (mTiles.At(cell) != FloorPlan::OUTSIDE && !mTheme.FindTile(mTiles.At(cell))) {
            ErrorAt(cell, Format("'{}' is neither in the legend nor a tile of the theme", mTiles.At(cell)));
        }
        if (entry) Place(*entry, cell);
    }
}

void AreaBuilder::Place(const Node& entry, Vector2Int cell) {
    // These three keys are handled here and are kept out of the object's own description.
    const Node object = entry.IsMap() ? entry.Without("name").Without("on").Without("patrol").At(entry.Where()) : entry;
    const Ref<SceneObject> placed = mBuilder.AddChild(mRoot, NameFor(entry), object);
    if (!placed) return;
    placed->Move(mPicture.CenterOf(cell));
    // Comes after the move, because patrol steps are measured from where the object stands.
    if (const Node* patrol = entry.Find("patrol")) SetPatrol(*placed, *patrol);
}

// The given name, or else the template's with a number: "knife2".
std::string AreaBuilder::NameFor(const Node& entry) {
    if (const Node* name = entry.Find("name")) return name->Text();
    const Node* base = entry.Find("extends");
    const std::string& path = (base ? *base : entry).Text();
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole path.
    const std::string name = path.empty() ? "object" : path.substr(path.rfind('/') + 1);
    return name + std::to_string(++mNameCounts[name]);
}

void AreaBuilder::SetPatrol(SceneObject& object, const Node& points) {
    if (!points.IsList())
        return mBuilder.Error(points, "'patrol' is a list of marks, or of [right, up] steps in cells");
    for (int index = 0; const Node& point : points.Items()) {
        // The number advances even when a point fails: if the second of three is wrong, Patrol0
        // and Patrol2 are set.
        const std::string name = Format("Patrol{}", index++);
        const Ref<SceneObject> child = object.FindChild(name);
        if (const auto position = PatrolPoint(object, point))
            (child ? child : object.AddChild(name))->SetPosition(*position);
    }
}

std::optional<Vector3> AreaBuilder::PatrolPoint(const SceneObject& object, const Node& point) {
    if (point.IsList()) {
        Vector2 cells;
        Reader(mBuilder.Source().Problems()).Read(cells, point);
        // A step of [2, -1] leads 20 units right and 10 nearer.
        return object.Position() + OnFloor(cells) * FloorPlan::CELL;
    }
    const std::vector<Vector2Int> cells = mPicture.Cells();
    const auto isMarked = [&](Vector2Int cell) { return point.Text() == std::string{mPicture.At(cell)}; };
    // A missing mark and a repeated one both end in the error below, as neither names a single
    // place.
    if (std::ranges::count_if(cells, isMarked) == 1) return mPicture.CenterOf(*std::ranges::find_if(cells, isMarked));
    mBuilder.Error(point, Format("the map must hold the mark '{}' exactly once", point.Text()));
    return std::nullopt;
}

// The picture begins on the line after its key.
void AreaBuilder::ErrorAt(Vector2Int cell, std::string_view message) {
    // In a picture of 12 lines the top row has y = 11 and gets the key's line + 1; the bottom row
    // gets + 12.
    mBuilder.Source().Problems().Add({mOrigin.file, mOrigin.line + mPicture.Size().y - cell.y}, message);
}

}  // namespace engine
