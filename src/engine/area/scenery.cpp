/*
 * Draws the unmoving part of an area from a few merged meshes. The first Draw calls LayOut, which
 * cuts the land into patches, hands each its ornaments and makes the shadow and horizon; Merge
 * then builds a patch's mesh when the view first sees it. These results are kept in mutable
 * members, so one Scenery must not be drawn from two threads at once.
 */
#include "engine/area/scenery.h"

namespace engine {
namespace {

constexpr Vector2Int PATCH_CELLS{5, 8};
constexpr Vector2Int FIRST_CELL{-SIDE_MARGIN, -NEAR_MARGIN};

// The camera looks down and along z, so undersides and far sides never show: a third of all faces.
bool FacesAway(const Vector3& normal) {
    constexpr float NEARLY = 0.9f;
    // A far side that also leans upwards is kept, as it can be seen from above.
    return normal.y < -NEARLY || (normal.z > NEARLY && normal.y <= 0.f);
}

}  // namespace

// Must come before the first Draw, since the patches are laid out only once.
void Scenery::Show(FloorPlan plan, Ref<AreaTheme> theme) {
    mPlan = std::move(plan);
    mTheme = theme;
}

void Scenery::OnCopy(const Component& original, const CopyMap&) {
    const auto& scenery = static_cast<const Scenery&>(original);
    Show(scenery.mPlan, scenery.mTheme);
}

void Scenery::LayOut() const {
    const Vector2Int endCell = mPlan.Size() + Vector2Int(SIDE_MARGIN, FAR_MARGIN);
    // Rounds up: 12 cells in patches of 5 make (12 + 4) / 5 = 3, the last one cut to 2 cells by
    // the min below.
    const Vector2Int count = (endCell - FIRST_CELL + PATCH_CELLS - 1) / PATCH_CELLS;
    for (int index = 0; index < count.x * count.y; ++index) {
        Patch& patch = mPatches.emplace_back();
        patch.firstCell = FIRST_CELL + Vector2Int(index % count.x, index / count.x) * PATCH_CELLS;
        patch.endCell = glm::min(patch.firstCell + PATCH_CELLS, endCell);
        // A cell wider all round, for sunken ground and the uneven edges of the land.
        patch.bounds = {mPlan.CenterOf(patch.firstCell) - FloorPlan::CELL, mPlan.CenterOf(patch.endCell)};
    }

    const Decorator decorator(mPlan, *mTheme);
    std::vector<GroundShadow::Caster> casters;
    for (const Ornament& ornament : decorator.Ornaments()) {
        // Decor stays inside the margins, so the difference is never negative and the division
        // finds the right patch: an offset of (7, 9) falls in patch (1, 1).
        const Vector2Int place = (mPlan.CellAt(ornament.position) - FIRST_CELL) / PATCH_CELLS;
        Patch& patch = mPatches[place.y * count.x + place.x];
        patch.ornaments.push_back(ornament);
        // A tall model can rise out of its patch's ground and must not vanish while its top is in
        // view.
        patch.bounds.Include(ornament.mesh->LocalBounds().Transformed(ornament.Placement()));
        casters.push_back({ornament.mesh, ornament.Placement()});
    }
    mShadow.emplace(casters);
    // The horizon starts exactly where the patches end.
    Terrain(mPlan, *mTheme).AddHorizon(mHorizon, LandOf(mPlan));
}

// What stands comes first, so that the ground behind it is never shaded.
Mesh Scenery::Merge(const Patch& patch) const {
    Mesh mesh;
    for (const Ornament& ornament : patch.ornaments) mesh.Append(*ornament.mesh, ornament.Placement(), ornament.tint);
    const Terrain terrain(mPlan, *mTheme);
    for (int y = patch.firstCell.y; y < patch.endCell.y; ++y) {
        for (int x = patch.firstCell.x; x < patch.endCell.x; ++x) terrain.AddCell(mesh, {x, y});
    }
    mesh.RemoveFaces(FacesAway);
    mesh.ShrinkToFit();
    return mesh;
}

void Scenery::Draw(DrawList& list) const {
    if (mPatches.empty()) LayOut();
    for (Patch& patch : mPatches) {
        if (!list.CurrentView().Sees(patch.bounds)) continue;
        if (!patch.mesh) patch.mesh = Merge(patch);
        // The list gets the address of a mesh inside mPatches, which no longer grows after LayOut.
        list.AddMesh({.mesh = &*patch.mesh}, Matrix());
    }
    list.AddMesh({.mesh = &mHorizon}, Matrix());
    mShadow->Draw(list);
}

}  // namespace engine
