#include "engine/area/scenery.h"

#include "engine/area/decorator.h"

namespace engine {
namespace {

constexpr int ROWS_PER_STRIP = 8;

std::size_t StripOf(int row) {
    return static_cast<std::size_t>((row + NEAR_MARGIN) / ROWS_PER_STRIP);
}

}  // namespace

Scenery::Scenery(const FloorPlan& plan, const AreaTheme& theme) : mStrips(StripOf(plan.Size().y + FAR_MARGIN - 1) + 1) {
    const Terrain terrain(plan, theme);
    for (int y = -NEAR_MARGIN; y < plan.Size().y + FAR_MARGIN; ++y) {
        for (int x = -SIDE_MARGIN; x < plan.Size().x + SIDE_MARGIN; ++x) {
            terrain.AddCell(mStrips[StripOf(y)].ground, {x, y});
        }
    }
    terrain.AddHorizon(mHorizon, LandOf(plan));

    const Decorator decorator(plan, theme);
    for (const Ornament& ornament : decorator.Ornaments()) {
        const Matrix placement = ComposeMatrix(ornament.position, AngleAxis(ornament.yaw, UP), Vector3(ornament.scale));
        mStrips[StripOf(plan.CellAt(ornament.position).y)].ornaments.Append(*ornament.mesh, placement, ornament.tint);
    }

    Mesh everything;
    for (const Strip& strip : mStrips) everything.Append(strip.ornaments, Matrix());
    mShadow.emplace(everything, Matrix());
}

void Scenery::Draw(DrawList& list) const {
    const auto draw = [&](const Mesh& mesh) {
        if (mesh.TriangleCount() > 0 && list.CurrentView().Sees(mesh.LocalBounds())) {
            list.AddMesh({.mesh = &mesh}, Matrix());
        }
    };
    // What stands comes first, so that the ground behind it is never shaded.
    for (const Strip& strip : mStrips) draw(strip.ornaments);
    for (const Strip& strip : mStrips) draw(strip.ground);
    draw(mHorizon);
    mShadow->Draw(list);
}

}  // namespace engine
