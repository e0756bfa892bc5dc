#pragma once

#include "enemies/ranged/ranger_enemy.h"

namespace Zorvan3D::inline Entity {

// A gunman whose every shot is a fan of pellets.
class Zorvan3D_ShotgunEnemy : public Zorvan3D_RangerEnemy {
public:
    void Describe(engine::Fields& fields) override;

private:
    void SpawnBullets() override;

    engine::Vector3 _offsetTarget;
};

}  // namespace Zorvan3D::inline Entity
