/*
 * Turns the tile picture into ground, blocking bodies and links. AddBodies stretches a theme
 * object over each rectangle of like tiles and fences the picture if the outside has a body, while
 * AddLinks looks for narrow gaps between open cells. Both read mTiles as PlaceObjects leaves it;
 * before that, letters and marks still stand in it as symbols of their own.
 */
#include "engine/area/area_builder.h"

#include "engine/navigation/navigation_surface.h"

namespace engine {
namespace {

constexpr int LONGEST_JUMP = 3;  // cells between the two ends of a link

}  // namespace

// mTiles starts as a copy of mPicture, which must therefore be declared first; mPicture then keeps
// the letters and marks that mTiles loses.
AreaBuilder::AreaBuilder(ObjectBuilder& builder, SceneObject& root, const AreaTheme& theme, const Node& map)
    : mBuilder(builder), mRoot(root), mTheme(theme), mOrigin(map.Where()), mPicture(map.Text()), mTiles(mPicture) {}

void AreaBuilder::AddBodies() {
    SceneObject& bodies = *mRoot.AddChild("Bodies");
    Stretch(bodies, "Ground", mTheme.ground, mTiles.Extent());
    for (const auto& [symbol, tile] : mTheme.tiles) {
        if (tile.body.IsNull()) continue;
        for (const Bounds& block : mTiles.Blocks(symbol.front())) Stretch(bodies, NameFor(tile.body), tile.body, block);
        if (symbol.front() == FloorPlan::OUTSIDE) AddFence(bodies, tile.body);
    }
}

// Along each side of the picture, so that a gap in its wall leads nobody off the ground.
void AreaBuilder::AddFence(SceneObject& bodies, const Node& body) {
    const Vector3 picture = mTiles.Extent().Size();
    for (const Vector2Int& side : FloorPlan::SIDES) {
        const Vector3 across = glm::abs(OnFloor(side));
        // Just outside the edge: a picture 200 deep has its far strip centred at z = (200 + 10) /
        // 2 = 105.
        const Vector3 center = OnFloor(side) * (picture + FloorPlan::CELL) / 2.f;
        Stretch(bodies, "Fence", body, Bounds::Around(center, glm::mix(picture, Vector3(FloorPlan::CELL), across)));
    }
}

void AreaBuilder::Stretch(SceneObject& parent, std::string name, const Node& object, const Bounds& block) {
    const Ref<SceneObject> child = mBuilder.AddChild(parent, std::move(name), object);
    if (!child) return;
    child->SetPosition(block.Center());
    child->SetLocalScale(WithY(block.Size(), 1.f));
}

void AreaBuilder::AddLinks() {
    SceneObject& links = *mRoot.AddChild("Links");
    for (const Vector2Int& start : mTiles.Cells()) {
        if (!IsOpen(start)) continue;
        // Only right and up, so that a pair of cells is tried from one end.
        for (const Vector2Int& step : {Vector2Int(1, 0), Vector2Int(0, 1)}) {
            int width = 0;
            while (IsJumpable(start + step * (width + 1))) ++width;
            // With two jumpable cells between, width is 2 and the end is three steps away. The
            // count stops at the picture's edge, since all beyond is OUTSIDE.
            const Vector2Int end = start + step * (width + 1);
            if (width == 0 || width > LONGEST_JUMP || !IsOpen(end)) continue;

            SceneObject& link = *links.AddChild("Link");
            link.SetPosition(mTiles.CenterOf(start));
            link.AddComponent<NavigationLink>()->SetEnd(mTiles.CenterOf(end) - mTiles.CenterOf(start));
        }
    }
}

bool AreaBuilder::IsOpen(Vector2Int cell) const {
    const Tile* tile = mTheme.FindTile(mTiles.At(cell));
    return mTiles.At(cell) != FloorPlan::OUTSIDE && tile && tile->body.IsNull();
}

bool AreaBuilder::IsJumpable(Vector2Int cell) const {
    const Tile* tile = mTheme.FindTile(mTiles.At(cell));
    return mTiles.At(cell) != FloorPlan::OUTSIDE && tile && tile->jumpable;
}

}  // namespace engine
