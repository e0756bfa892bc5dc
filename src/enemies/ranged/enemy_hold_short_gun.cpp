#include "enemies/base/base_enemy.h"

namespace Zorvan3D::inline Entity {

// Goes through the motions of an attack, and hurts nobody.
class Zorvan3D_EnemyHoldShortGun : public Zorvan3D_BaseEnemy {};

ENGINE_REGISTER(Zorvan3D_EnemyHoldShortGun);

}  // namespace Zorvan3D::inline Entity
