#pragma once

#include "engine/scene/time.h"

// Configurations give distances in cells, and speeds in world units a physics step.
namespace Zorvan3D::Zorvan3D_GameUtils {

inline constexpr float CELL_SIZE = 10.f;

constexpr float GetRealDistanceFromCellDistance(float cells) {
    return cells * CELL_SIZE;
}

// World units a second.
constexpr float GetRealSpeedInWorldFromSpeedOfGameDesignDocument(float speed) {
    return speed / engine::Time::STEP;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
