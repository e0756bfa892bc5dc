/*
 * Builds the ground as coloured polygons. AddCell sends OUTSIDE cells to AddLand, which makes
 * uneven facets, and gives the others a flat square with stones on top and banks around it as
 * their surface asks. AddHorizon surrounds the land with four large faces. Random numbers are
 * seeded by place, not by order, so cells can be built patch by patch and still fit their
 * neighbours. Corners run clockwise as seen from the visible side, and new faces must keep to
 * that.
 */
#include "engine/area/terrain.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/base/random.h"
#include "engine/render/lighting.h"

namespace engine {
namespace {

constexpr float CELL = FloorPlan::CELL;
constexpr float OVERLAY_RISE = 0.15f;  // of stones above their joints, and of a rim above its water
constexpr float PATCH_SIZE = 47.f;
constexpr float DUNE_SIZE = 38.f;
constexpr float WILD_DISTANCE = 25.f;
constexpr float FACET_JITTER = 3.f;
constexpr float STONE_CORNER = 0.16f;  // of a stone's width, cut off
constexpr float RIM_WIDTH = 1.3f;
constexpr float BANK_FOOT_SHADE = 0.25f;
constexpr float HORIZON = 1500.f;

// Smooth, from 0 to 1.
float Noise(const Vector3& point, float size) {
    // Noise of 0 gives the middle, 0.5; anything beyond about 0.56 either way is cut off at 0 or
    // 1.
    return Clamp01(0.5f + 0.9f * glm::perlin(Vector2(point.x, point.z) / size));
}

// The same numbers whenever the same place asks.
RandomStream RandomAt(const Vector3& point) {
    // Rounding lets cells that share a corner get the same seed in spite of small float
    // differences. Negative coordinates wrap round in the unsigned type, which is well defined.
    return RandomStream(static_cast<std::uint64_t>(RoundToInt(point.x)) * 73856093u +
                        static_cast<std::uint64_t>(RoundToInt(point.z)) * 19349663u);
}

// Clockwise from above.
std::array<Vector3, 4> CornersOf(const Bounds& box) {
    return {box.min, WithZ(box.min, box.max.z), box.max, WithX(box.min, box.max.x)};
}

std::array<Vector3, 4> Square(const Vector3& center, float width) {
    return CornersOf(Bounds::Around(center, {width, 0.f, width}));
}

Color ColorAt(const FloorSurface& surface, const Vector3& point) {
    return Lerp(surface.color, surface.patches, Noise(point, PATCH_SIZE));
}

// How much more light a facet would get if it lay on the dunes.
float DuneLight(std::array<Vector3, 3> facet, float dunes) {
    // The facet is a copy: the dunes tilt it for the light alone, and the ground itself stays
    // flat.
    for (Vector3& corner : facet) corner.y += dunes * Noise(corner, DUNE_SIZE);
    const Vector3 normal = Normalized(Cross(facet[1] - facet[0], facet[2] - facet[0]));
    const Lighting lighting;
    // A facet with 1.2 times the light of level ground gives 0.2, and without dunes the result is
    // 0.
    return Length(lighting.Shade(normal, ZERO)) / Length(lighting.Shade(UP, ZERO)) - 1.f;
}

// The colour is asked for at every corner, so it can change across the face; AddPolygon with a
// single colour keeps a face even.
void AddFace(Mesh& mesh, std::span<const Vector3> corners, auto colorAt) {
    std::vector<MeshVertex> vertices;
    for (const Vector3& corner : corners) {
        vertices.push_back({.position = corner, .color = Pack(colorAt(corner))});
    }
    mesh.AddPolygon(vertices);
}

}  // namespace

Bounds LandOf(const FloorPlan& plan) {
    const Bounds picture = plan.Extent();
    return {picture.min - OnFloor({SIDE_MARGIN, NEAR_MARGIN}) * CELL,
            picture.max + OnFloor({SIDE_MARGIN, FAR_MARGIN}) * CELL};
}

// How freely the land's corners may move: 0 along the picture and along the land's outer edge, 1
// from 25 units away from both. The two edges have to stay straight, or gaps would open towards
// the picture's cells and the horizon.
float Terrain::Wildness(const Vector3& point) const {
    const Vector3 flat = WithY(point, 0.f);
    const Bounds land = LandOf(mPlan);
    const Vector3 toEdge = glm::min(flat - land.min, land.max - flat);
    // A point 10 units from the picture and far from the edge gets 10 / 25 = 0.4, and so moves by
    // at most 3 * 0.4 = 1.2.
    return Clamp01(std::min({Distance(flat, mPlan.Extent().ClosestPoint(flat)), toEdge.x, toEdge.z}) / WILD_DISTANCE);
}

void Terrain::AddCell(Mesh& mesh, Vector2Int cell) const {
    const FloorSurface& surface = mTheme.SurfaceOf(mPlan.At(cell));
    if (mPlan.At(cell) == FloorPlan::OUTSIDE) return AddLand(mesh, cell, surface);

    const float shade = (cell.x + cell.y) % 2 != 0 ? surface.checker : 0.f;
    AddFace(mesh, Square(WithY(mPlan.CenterOf(cell), GROUND_LEVEL - surface.depth), CELL), [&](const Vector3& corner) {
        // Under stones the square shows only as their joints; the checker then shades each stone
        // in AddStones.
        return surface.stones > 0 ? surface.joint : Darker(ColorAt(surface, corner), shade);
    });
    if (surface.stones > 0) AddStones(mesh, cell, surface);
    if (surface.depth > 0.f) AddBanks(mesh, cell, surface);
}

void Terrain::AddLand(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const {
    Corners corners = Square(WithY(mPlan.CenterOf(cell), GROUND_LEVEL), CELL);
    for (Vector3& corner : corners) {
        // Seeded by the corner's own place, so the cells that meet there all move it alike and the
        // land has no cracks.
        corner += OnFloor(RandomAt(corner).InsideUnitCircle()) * (FACET_JITTER * Wildness(corner));
    }
    RandomStream random = RandomAt(mPlan.CenterOf(cell));
    // Starting from the next corner splits the square along its other diagonal, which breaks up
    // the pattern of the grid.
    std::ranges::rotate(corners, corners.begin() + random.Range(0, 2));
    for (const auto& facet :
         {std::array{corners[0], corners[1], corners[2]}, std::array{corners[0], corners[2], corners[3]}}) {
        // The light is subtracted because the value is an amount of darkening: a facet turned to
        // the light gets less of it.
        const float shade = surface.checker * random.Value() - DuneLight(facet, mTheme.dunes);
        mesh.AddPolygon(facet, Darker(ColorAt(surface, facet[1]), shade));
    }
}

void Terrain::AddStones(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const {
    // Needs at least one stone, which AddCell makes sure of, and a gap smaller than the pitch, or
    // the squares turn inside out. Four stones give a pitch of 2.5, centres at 3.75 and 1.25 to
    // either side of the middle, and with a gap of 0.6 a width of 1.9.
    const float pitch = CELL / static_cast<float>(surface.stones);
    const Vector3 first = mPlan.CenterOf(cell) - OnFloor(Vector2((CELL - pitch) / 2.f));
    RandomStream random = RandomAt(first);
    for (int index = 0; index < surface.stones * surface.stones; ++index) {
        const Vector3 center = first + OnFloor({index % surface.stones, index / surface.stones}) * pitch;
        const Corners square = Square(WithY(center, GROUND_LEVEL - surface.depth + OVERLAY_RISE), pitch - surface.gap);
        std::vector<Vector3> outline;
        for (std::size_t corner = 0; corner < square.size(); ++corner) {
            const float cut = STONE_CORNER * random.Range(0.4f, 1.4f);
            // Each corner becomes two points, one towards the previous corner and one towards the
            // next, so the outline has eight and stays clockwise. A cut is at most 0.16 * 1.4 =
            // 0.224 of the side, so the cuts from its two ends cannot meet.
            outline.push_back(Lerp(square[corner], square[(corner + 3) % 4], cut));
            outline.push_back(Lerp(square[corner], square[(corner + 1) % 4], cut));
        }
        mesh.AddPolygon(outline, Darker(ColorAt(surface, center), surface.checker * random.Value()));
    }
}

void Terrain::AddBanks(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const {
    const Vector3 center = mPlan.CenterOf(cell);
    const float bottom = GROUND_LEVEL - surface.depth;
    for (const Vector2Int& side : FloorPlan::SIDES) {
        const float top = GROUND_LEVEL - mTheme.SurfaceOf(mPlan.At(cell + side)).depth;
        // Only the deeper of two cells builds the bank between them. Depth 3 beside depth 1 gets
        // one from 3 to 1 below the ground, and equal depths get none.
        if (top <= bottom) continue;
        const Vector3 outward = OnFloor(side);
        // Left and right are as seen from the middle of the cell looking outward, so the bank
        // faces into the cell.
        const Vector3 left = center + (outward - Cross(UP, outward)) * (CELL / 2.f);
        const Vector3 right = left + Cross(UP, outward) * CELL;
        AddFace(mesh, Corners{WithY(left, bottom), WithY(left, top), WithY(right, top), WithY(right, bottom)},
                [&](const Vector3& corner) { return Darker(surface.bank, corner.y < top ? BANK_FOOT_SHADE : 0.f); });

        // The points left and right lie at height 0, so adding this puts the rim just above the
        // sunken surface.
        const Vector3 rise = UP * (bottom + OVERLAY_RISE);
        const Vector3 inset = rise - outward * RIM_WIDTH;
        mesh.AddPolygon(Corners{left + inset, left + rise, right + rise, right + inset}, surface.rim);
    }
}

void Terrain::AddHorizon(Mesh& mesh, const Bounds& covered) const {
    const Vector3 level = UP * GROUND_LEVEL;
    const Vector3 reach = OnFloor(Vector2(HORIZON));
    const Corners inner = CornersOf({covered.min + level, covered.max + level});
    const Corners outer = CornersOf({covered.min + level - reach, covered.max + level + reach});
    const FloorSurface& surface = mTheme.SurfaceOf(FloorPlan::OUTSIDE);
    for (std::size_t side = 0; side < inner.size(); ++side) {
        const std::size_t next = (side + 1) % inner.size();
        // The corners are too far apart to follow the patches, so the face takes the colour
        // halfway, the middle of what Noise gives the land.
        mesh.AddPolygon(Corners{outer[side], outer[next], inner[next], inner[side]},
                        Lerp(surface.color, surface.patches, 0.5f));
    }
}

}  // namespace engine
