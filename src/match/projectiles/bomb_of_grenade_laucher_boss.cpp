/*
 * Turns the end of a grenade's flight into a burst of fragments and shows a warning where it will
 * land. The marker is made once and reused: a launch shows it, and DisableGameobject hides it. The
 * fragments come from a pool that the bomb keeps for itself.
 */
#include "match/projectiles/bomb_of_grenade_laucher_boss.h"

#include "match/projectiles/projectile_effects.h"

namespace Zorvan3D::inline Entity {
namespace {

// The diagonals are longer than the rest, but Head normalizes each direction, so (1, 0, 1) flies
// as about (0.71, 0, 0.71) and all eight fragments keep the same speed.
constexpr engine::Vector3 COMPASS[] = {{0, 0, 1},  {1, 0, 1},   {1, 0, 0},  {1, 0, -1},
                                       {0, 0, -1}, {-1, 0, -1}, {-1, 0, 0}, {-1, 0, 1}};
constexpr float FRAGMENT_LIFT = 5.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_BombOfGrenadeLaucherBoss);

void Zorvan3D_BombOfGrenadeLaucherBoss::Describe(engine::Fields& fields) {
    Zorvan3D_Grenade::Describe(fields);
    ENGINE_FIELDS(fields, _prefabDirectionalSkill, _prefabForWarningPositionOfExplosionFromBomb,
                  _movementSpeedForDirectionalSkill);
    fields.Need(_prefabDirectionalSkill, _prefabForWarningPositionOfExplosionFromBomb);
}

void Zorvan3D_BombOfGrenadeLaucherBoss::OnCreate() {
    Zorvan3D_Grenade::OnCreate();
    // Each launch uses the marker without a check, so it must exist before the first one.
    mWarningPositionOfExplosionFromBomb = engine::Instantiate(_prefabForWarningPositionOfExplosionFromBomb);
    mWarningPositionOfExplosionFromBomb->SetActive(false);
}

void Zorvan3D_BombOfGrenadeLaucherBoss::OnFirstFrame() {
    // Eight to begin with, enough for one full burst.
    Zorvan3D_ObjectPooling::Init(_prefabDirectionalSkill, std::ssize(COMPASS), mListDirectionalSkills);
}

void Zorvan3D_BombOfGrenadeLaucherBoss::ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damageInfo,
                                                                      engine::Vector3 targetPosition,
                                                                      float explosionRadius) {
    Zorvan3D_Grenade::ActivateNowWithTargetPosition(damageInfo, targetPosition, explosionRadius);
    ShowAt(*mWarningPositionOfExplosionFromBomb, targetPosition + engine::UP);
}

// Stands in for the inherited version without calling it, so there is no wait for a trail: the
// bomb is switched off in this same call.
void Zorvan3D_BombOfGrenadeLaucherBoss::DisableGameobject() {
    for (const engine::Vector3& direction : COMPASS) {
        const auto fragment =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_prefabDirectionalSkill, mListDirectionalSkills, MAX_POOLED);
        if (!fragment) continue;  // every fragment is in flight at the limit
        fragment->Object().SetPosition(Object().Position() + engine::UP * FRAGMENT_LIFT);
        // BeginFlight copies the damage into each fragment, so launching the bomb again does not
        // alter those still flying.
        fragment->ActivateNowWithMovementDirection(mDamageInfo, direction, _movementSpeedForDirectionalSkill);
    }
    mWarningPositionOfExplosionFromBomb->SetActive(false);
    ShakeCamera();
    Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
