#include "engine/area/scenery.h"

#include "engine/area/decorator.h"

namespace engine {
namespace {

constexpr int ROWS_PER_STRIP = 8;

std::size_t StripOf(int row) {
    return static_cast<std::size_t>((row + NEAR_MARGIN) / ROWS_PER_STRIP);
}

}  // namespace

Scenery::Meshes::Meshes(const FloorPlan& plan, const AreaTheme& theme) : strips(StripOf(plan.Size().y + FAR_MARGIN - 1) + 1) {
    const Terrain terrain(plan, theme);
    for (int y = -NEAR_MARGIN; y < plan.Size().y + FAR_MARGIN; ++y) {
        for (int x = -SIDE_MARGIN; x < plan.Size().x + SIDE_MARGIN; ++x) {
            terrain.AddCell(strips[StripOf(y)].ground, {x, y});
        }
    }
    terrain.AddHorizon(horizon, LandOf(plan));

    const Decorator decorator(plan, theme);
    for (const Ornament& ornament : decorator.Ornaments()) {
        const Matrix placement = ComposeMatrix(ornament.position, AngleAxis(ornament.yaw, UP), Vector3(ornament.scale));
        strips[StripOf(plan.CellAt(ornament.position).y)].ornaments.Append(*ornament.mesh, placement, ornament.tint);
    }

    Mesh everything;
    for (const Strip& strip : strips) everything.Append(strip.ornaments, Matrix());
    shadow.emplace(everything, Matrix());
}

void Scenery::Show(FloorPlan plan, Ref<AreaTheme> theme) {
    mPlan = std::move(plan);
    mTheme = theme;
    mMeshes.reset();
}

void Scenery::OnCopy(const Component& original, const CopyMap&) {
    const auto& scenery = static_cast<const Scenery&>(original);
    Show(scenery.mPlan, scenery.mTheme);
}

void Scenery::Draw(DrawList& list) const {
    if (!mMeshes) mMeshes.emplace(mPlan, *mTheme);
    const auto draw = [&](const Mesh& mesh) {
        if (mesh.TriangleCount() > 0 && list.CurrentView().Sees(mesh.LocalBounds())) {
            list.AddMesh({.mesh = &mesh}, Matrix());
        }
    };
    // What stands comes first, so that the ground behind it is never shaded.
    for (const Strip& strip : mMeshes->strips) draw(strip.ornaments);
    for (const Strip& strip : mMeshes->strips) draw(strip.ground);
    draw(mMeshes->horizon);
    mMeshes->shadow->Draw(list);
}

}  // namespace engine
