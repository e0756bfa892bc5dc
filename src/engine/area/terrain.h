#pragma once

#include "engine/area/area_theme.h"
#include "engine/area/floor_plan.h"

namespace engine {

// The ground of an area and of the land round it, made a cell at a time. It is all level, so that shadows lie on it;
// the land outside is only lit as if it rose into uneven facets.
class Terrain {
public:
    Terrain(const FloorPlan& plan, const AreaTheme& theme) : mPlan(plan), mTheme(theme) {}

    void AddCell(Mesh& mesh, Vector2Int cell) const;
    // Plain land from the edge of `covered` to farther than any camera sees.
    void AddHorizon(Mesh& mesh, const Bounds& covered) const;

private:
    using Corners = std::array<Vector3, 4>;

    // From 0 at the picture's edge, and at the edge of the land that is built, to 1 well clear of both.
    float Wildness(const Vector3& point) const;

    void AddLand(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const;
    void AddStones(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const;
    void AddBanks(Mesh& mesh, Vector2Int cell, const FloorSurface& surface) const;

    const FloorPlan& mPlan;
    const AreaTheme& mTheme;
};

// The ground lies a little under y = 0, so that whatever is drawn on the floor is clear of it.
inline constexpr float GROUND_LEVEL = -0.3f;

// Cells of land that are built round the picture: to each side, towards the camera, and away from it.
inline constexpr int SIDE_MARGIN = 8;
inline constexpr int NEAR_MARGIN = 8;
inline constexpr int FAR_MARGIN = 25;

// The picture and the land round it.
Bounds LandOf(const FloorPlan& plan);

// A colour with less light in it, by a fraction.
inline Color Darker(const Color& color, float fraction) {
    return (color * (1.f - fraction)).WithAlpha(color.a);
}

}  // namespace engine
