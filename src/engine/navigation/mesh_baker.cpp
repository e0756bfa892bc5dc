/*
 * Bakes rectangles of floor and obstacle into a Detour mesh of one tile. BakeMesh drives the
 * steps: Voxelise marks the grid columns that are floor and not obstacle, Polygonise shrinks that
 * area by the clearance and outlines it as polygons, and Assemble adds the links and packs it all
 * for Detour. A plan without floors, or whose floor is all blocked or eroded away, gives null,
 * while a failing library call ends in Require.
 */
#include "engine/navigation/mesh_baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/base/failure.h"

namespace engine {
namespace {

constexpr float VOXEL = 2.f;          // world units; an area's cell is a whole number of them
constexpr int HEADROOM = 3;           // voxels; nothing is ever overhead, and this is the least that Recast takes
constexpr int CLIMB = 1;              // voxels
constexpr float EDGE_ERROR = 0.9f;    // voxels by which an outline may be straightened
constexpr float LINK_REACH = 5.f;     // how far a link's end may lie from the mesh
constexpr unsigned short GROUND = 0;  // the one height in the voxel field

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) Fail("The navigation mesh could not be baked");
}

Bounds Enclose(const std::vector<Bounds>& floors) {
    Bounds all;
    for (const Bounds& floor : floors) all.Include(floor);
    // The box is flattened at the highest floor top, which becomes the height of the whole mesh,
    // since the spans all lie at voxel 0.
    all.min.y = all.max.y;
    return all;
}

// Visits the voxel columns whose middles lie in a patch.
void ForColumns(const rcHeightfield& field, const Bounds& patch, auto visit) {
    // Rounding picks columns by their middles: offsets 3.4 to 8.4 become 2 and 4, so columns 2 and
    // 3 are visited, with middles at 5 and 7. The clamp keeps an obstacle that sticks out beyond
    // the floors from indexing past the grid.
    const auto column = [](float offset, int count) { return std::clamp(RoundToInt(offset / VOXEL), 0, count); };
    const int left = column(patch.min.x - field.bmin[0], field.width);
    const int right = column(patch.max.x - field.bmin[0], field.width);
    const int near = column(patch.min.z - field.bmin[2], field.height);
    const int far = column(patch.max.z - field.bmin[2], field.height);
    for (int z = near; z < far; ++z) {
        for (int x = left; x < right; ++x) visit(x, z);
    }
}

Owned<rcHeightfield> Voxelise(rcContext& context, const MeshPlan& plan) {
    const Bounds bounds = Enclose(plan.floors);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, VOXEL, &width, &depth);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, VOXEL, VOXEL));

    // Obstacles are marked before any span is added, because the floor loop skips the blocked
    // columns.
    std::vector<bool> blocked(static_cast<size_t>(width * depth));
    for (const Bounds& obstacle : plan.obstacles) {
        ForColumns(*field, obstacle, [&](int x, int z) { blocked[z * width + x] = true; });
    }
    for (const Bounds& floor : plan.floors) {
        ForColumns(*field, floor, [&](int x, int z) {
            if (!blocked[z * width + x]) rcAddSpan(&context, *field, x, z, GROUND, GROUND, RC_WALKABLE_AREA, CLIMB);
        });
    }
    return field;
}

Owned<rcPolyMesh> Polygonise(rcContext& context, rcHeightfield& field, float clearance) {
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, HEADROOM, CLIMB, field, *open));
    // Erosion counts whole voxels, rounded up: a clearance of 4 gives 2 voxels, and 5 gives 3. It
    // works inward from the outer edges of the floor as well as from obstacles.
    Require(rcErodeWalkableArea(&context, CeilToInt(clearance / VOXEL), *open));
    Require(rcBuildRegionsMonotone(&context, *open, 0, 0, 0));

    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, EDGE_ERROR, 0, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // When everything is eroded there are no outlines; the mesh then stays empty and BakeMesh
    // answers null.
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

std::shared_ptr<dtNavMesh> Assemble(rcPolyMesh& polygons, const std::vector<MeshPlan::Link>& links) {
    // Recast leaves the flags for its caller to fill, and a Detour filter passes over polygons
    // that have none.
    std::fill_n(polygons.flags, polygons.npolys, GROUND_POLYGON);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.cs = tile.ch = VOXEL;
    tile.walkableClimb = CLIMB * VOXEL;
    tile.buildBvTree = true;

    // Detour reads each link as six floats in a row, start and then end, so Link may hold nothing
    // else.
    static_assert(sizeof(MeshPlan::Link) == 6 * sizeof(float));
    // These arrays have to last until dtCreateNavMeshData returns, which copies them into the
    // tile's data.
    const std::vector<float> reaches(links.size(), LINK_REACH);
    const std::vector<unsigned short> flags(links.size(), LINK_POLYGON);
    const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);
    const std::vector<unsigned char> ways(links.size(), DT_OFFMESH_CON_BIDIR);
    tile.offMeshConVerts = reinterpret_cast<const float*>(links.data());
    tile.offMeshConRad = reaches.data();
    tile.offMeshConFlags = flags.data();
    tile.offMeshConAreas = areas.data();
    tile.offMeshConDir = ways.data();
    tile.offMeshConCount = static_cast<int>(links.size());

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it along with the tile.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

}  // namespace

std::shared_ptr<dtNavMesh> BakeMesh(const MeshPlan& plan) {
    if (plan.floors.empty()) return nullptr;
    rcContext context(false);
    const Owned<rcPolyMesh> polygons = Polygonise(context, *Voxelise(context, plan), plan.clearance);
    return polygons->npolys > 0 ? Assemble(*polygons, plan.links) : nullptr;
}

}  // namespace engine
