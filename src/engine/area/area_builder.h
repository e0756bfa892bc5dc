#pragma once

#include <map>

#include "engine/area/area_theme.h"
#include "engine/area/floor_plan.h"
#include "engine/content/object_builder.h"

namespace engine {

// Turns an area's picture into the children of its object.
class AreaBuilder {
public:
    AreaBuilder(ObjectBuilder& builder, SceneObject& root, const AreaTheme& theme, const Node& map);

    // Comes first: it leaves the tile that lies under each letter and mark in its place.
    void PlaceObjects(const Node& legend);
    void AddBodies();
    void AddLinks();

    const FloorPlan& Tiles() const { return mTiles; }

private:
    void AddFence(SceneObject& bodies, const Node& body);
    void Stretch(SceneObject& parent, std::string name, const Node& object, const Bounds& block);

    void Place(const Node& entry, Vector2Int cell);
    std::string NameFor(const Node& entry);
    void SetPatrol(SceneObject& object, const Node& points);
    std::optional<Vector3> PatrolPoint(const SceneObject& object, const Node& point);
    void ErrorAt(Vector2Int cell, std::string_view message);

    bool IsOpen(Vector2Int cell) const;
    bool IsJumpable(Vector2Int cell) const;

    ObjectBuilder& mBuilder;
    SceneObject& mRoot;
    const AreaTheme& mTheme;
    const Origin mOrigin;
    const FloorPlan mPicture;
    FloorPlan mTiles;
    std::map<std::string, int> mNameCounts;
};

}  // namespace engine
