/*
 * Works out every ornament of an area in the constructor, tile by tile in the order of the theme's
 * map. Each decor rule picks its spots, Roll draws the model, turn, size and tint for a spot, and
 * Add keeps what was drawn. All draws come from one random stream, so an added, dropped or
 * reordered draw changes every ornament after it.
 */
#include "engine/area/decorator.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float QUARTER_TURN = 90.f;
constexpr float FULL_TURN = 360.f;
constexpr float ALLOWED_OVERLAP = 0.85f;  // reach is measured to a model's farthest twig

}  // namespace

float Ornament::Reach() const {
    // The foot is the mesh's origin, so the farther side counts on each axis: x from -2 to 3 and z
    // from -4 to 1 give 3 and 4, and a reach of 4 times the scale.
    const Vector3 farthest = glm::max(-mesh->LocalBounds().min, mesh->LocalBounds().max);
    return std::max(farthest.x, farthest.z) * scale;
}

Decorator::Decorator(const FloorPlan& plan, const AreaTheme& theme) : mPlan(plan), mTheme(theme) {
    for (const auto& [symbol, tile] : theme.tiles) Decorate(symbol.front(), tile);
}

void Decorator::Decorate(char symbol, const Tile& tile) {
    const std::vector<Vector2Int> cells = CellsOf(symbol);
    for (const Decor& decor : tile.decor) {
        if (decor.place != DecorPlace::Block) {
            for (const Vector2Int& cell : cells) DecorateCell(decor, cell);
            continue;
        }
        // Blocks stay within the picture, whereas CellsOf also takes in the land around it.
        for (const Bounds& block : mPlan.Blocks(symbol)) {
            Add(Roll(decor, block.Center(), block.Size().z > block.Size().x ? QUARTER_TURN : 0.f));
        }
    }
}

std::vector<Vector2Int> Decorator::CellsOf(char symbol) const {
    std::vector<Vector2Int> cells;
    // Covers the margins of land but for their outermost ring. Beyond the picture every cell is
    // OUTSIDE, so only that tile's decor gets there.
    for (int y = -NEAR_MARGIN + 1; y < mPlan.Size().y + FAR_MARGIN - 1; ++y) {
        for (int x = -SIDE_MARGIN + 1; x < mPlan.Size().x + SIDE_MARGIN - 1; ++x) {
            if (mPlan.At({x, y}) == symbol) cells.emplace_back(x, y);
        }
    }
    return cells;
}

void Decorator::DecorateCell(const Decor& decor, Vector2Int cell) {
    if (decor.place == DecorPlace::Anywhere) return Scatter(decor, cell);

    const auto isAlike = [&](std::size_t side) { return mPlan.At(cell + FloorPlan::SIDES[side]) == mPlan.At(cell); };
    if (decor.place == DecorPlace::Cell) {
        // A wall with its own kind before and behind but not beside it counts 2 > 0 and is turned;
        // a lone cell or a crossing ties and is not.
        const bool runsAlongZ = isAlike(0) + isAlike(2) > isAlike(1) + isAlike(3);
        return Add(Roll(decor, mPlan.CenterOf(cell), runsAlongZ ? QUARTER_TURN : 0.f));
    }
    for (std::size_t side = 0; side < FloorPlan::SIDES.size(); ++side) {
        // SIDES goes round in quarter turns from +z, so its index gives the yaw. A corner cell may
        // get one ornament for each open side.
        if (!isAlike(side)) Add(Roll(decor, mPlan.CenterOf(cell), QUARTER_TURN * static_cast<float>(side)));
    }
}

std::optional<Ornament> Decorator::Roll(const Decor& decor, const Vector3& position, float yawAlong) {
    if (decor.models.empty() || mRandom.Value() > decor.chance) return std::nullopt;

    const float depth = mTheme.SurfaceOf(mPlan.At(mPlan.CellAt(position))).depth;
    Ornament ornament{mRandom.Pick(decor.models)->SharedMesh().get(), WithY(position, GROUND_LEVEL - depth)};
    // Quarters and Free come later and replace this yaw, even for decor placed by Side.
    if (decor.turn == DecorTurn::Along || decor.place == DecorPlace::Side) ornament.yaw = yawAlong;
    if (decor.turn == DecorTurn::Quarters) ornament.yaw = QUARTER_TURN * static_cast<float>(mRandom.Range(0, 4));
    if (decor.turn == DecorTurn::Free) ornament.yaw = mRandom.Range(0.f, FULL_TURN);
    ornament.scale = mRandom.Range(decor.scale.x, decor.scale.y);
    ornament.tint = Darker(Color::WHITE, decor.shade * mRandom.Value());
    return ornament;
}

void Decorator::Add(const std::optional<Ornament>& ornament) {
    if (ornament) mOrnaments.push_back(*ornament);
}

void Decorator::Scatter(const Decor& decor, Vector2Int cell) {
    const Vector3 spot = mPlan.CenterOf(cell) + OnFloor(mRandom.InsideUnitCircle()) * (FloorPlan::CELL / 2.f);
    // Rolled before the room is tested, since the reach depends on the model and scale drawn. A
    // spot that fails is not tried again.
    const std::optional<Ornament> ornament = Roll(decor, spot, 0.f);
    if (!ornament) return;

    const float reach = ornament->Reach();
    const bool strays = std::ranges::any_of(FloorPlan::SIDES, [&](Vector2Int side) {
        return mPlan.At(mPlan.CellAt(spot + OnFloor(side) * reach)) != mPlan.At(cell);
    });
    const bool crowds = std::ranges::any_of(mTaken, [&](const auto& taken) {
        // Reaches of 3 and 2 need (3 + 2) * 0.85 = 4.25 between the feet. mTaken serves the whole
        // area, so earlier rules get the first choice of room.
        return Distance(taken.first, spot) < (taken.second + reach) * ALLOWED_OVERLAP;
    });
    if (strays || crowds) return;
    mTaken.emplace_back(spot, reach);
    Add(ornament);
}

}  // namespace engine
