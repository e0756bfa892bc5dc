#pragma once

#include <vector>

#include "engine/area/terrain.h"
#include "engine/base/random.h"

namespace engine {

// A model and where it stands.
struct Ornament {
    const Mesh* mesh = nullptr;
    Vector3 position;
    float yaw = 0.f;
    float scale = 1.f;
    Color tint;

    Matrix Placement() const { return ComposeMatrix(position, AngleAxis(yaw, UP), Vector3(scale)); }
    // How far it spreads from its foot.
    float Reach() const;
};

// Chooses the models of an area by its theme's rules. The same picture always gets the same ones.
class Decorator {
public:
    Decorator(const FloorPlan& plan, const AreaTheme& theme);

    const std::vector<Ornament>& Ornaments() const { return mOrnaments; }

private:
    void Decorate(char symbol, const Tile& tile);
    std::vector<Vector2Int> CellsOf(char symbol) const;
    void DecorateCell(const Decor& decor, Vector2Int cell);
    std::optional<Ornament> Roll(const Decor& decor, const Vector3& position, float yawAlong);
    void Add(const std::optional<Ornament>& ornament);
    void Scatter(const Decor& decor, Vector2Int cell);

    const FloorPlan& mPlan;
    const AreaTheme& mTheme;
    RandomStream mRandom;
    std::vector<Ornament> mOrnaments;
    std::vector<std::pair<Vector3, float>> mTaken;  // the foot and reach of all that is scattered
};

}  // namespace engine
