/*
 * Supplies two parts that a machine owns: a gun that draws bullets and flashes from two pools, and
 * the wreckage of its death. The owner calls Prepare to fill the pools, then Fire and Flash
 * separately for a shot. HideEffects belongs at creation and Burst at death.
 */
#include "enemies/machines/machine_parts.h"

#include "core/utils/units.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D::inline Entity {

namespace {

constexpr int MAX_POOLED = Zorvan3D_BaseBullet::MAX_POOLED;

// Each axis is drawn on its own: with the default forces, x falls in -50 to 50 and y in 0 to 20,
// so no piece is thrown downward.
engine::Vector3 RandomBetween(engine::Vector3 least, engine::Vector3 most) {
    engine::RandomStream& random = EffectRandom();
    return {random.Range(least.x, most.x), random.Range(least.y, most.y), random.Range(least.z, most.z)};
}

}  // namespace

void MountedGun::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _templateBullet, _templateShootEffect, _amountInitBullets, _existDurationForShootEffect,
                  _movementSpeedOfBullet_CellsInSecond);
    fields.Need(_templateBullet, _templateShootEffect);
}

void MountedGun::Prepare() {
    Zorvan3D_ObjectPooling::Init(_templateBullet, _amountInitBullets, mListBullets);
    Zorvan3D_ObjectPooling::Init(_templateShootEffect, _amountInitBullets, mListShootEffects);
}

engine::Ref<Zorvan3D_NormalBullet> MountedGun::Fire(const engine::SceneObject& muzzle, engine::Vector3 direction,
                                                    const Zorvan3D_DamageInfo& damageInfo) {
    const auto bullet = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateBullet, mListBullets, MAX_POOLED);
    // With no bullet to be had the shot is dropped; Flash draws from its own pool and is not
    // affected.
    if (!bullet) return nullptr;
    bullet->Object().SetPosition(muzzle.Position());
    bullet->ActivateNowWithMovementDirection(
        damageInfo, direction,
        Zorvan3D_GameUtils::GetRealSpeedInWorldFromSpeedOfGameDesignDocument(_movementSpeedOfBullet_CellsInSecond));
    return bullet;
}

void MountedGun::Flash(engine::SceneObject& muzzle, engine::Vector3 direction) {
    const auto flash = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateShootEffect, mListShootEffects, MAX_POOLED);
    if (!flash) return;
    flash->Object().SetPosition(muzzle.Position());
    flash->Object().SetForward(direction);
    // The muzzle is passed with a zero offset, so the flash keeps to the barrel while it lasts,
    // 0.25 seconds by default.
    flash->Setup(&muzzle, _existDurationForShootEffect, engine::ZERO);
}

void Wreckage::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listChildRigidbodies, _listDealthEffects, _minForce, _maxForce, _minTorque, _maxTorque);
}

void Wreckage::HideEffects() const {
    for (const auto& effect : _listDealthEffects) effect->Object().SetActive(false);
}

void Wreckage::Burst() const {
    for (const auto& effect : _listDealthEffects) {
        // HideEffects left the effects inactive, so each is switched on before it is replayed.
        effect->Object().SetActive(true);
        effect->Replay();
    }
    for (const auto& piece : _listChildRigidbodies) {
        piece->AddImpulse(RandomBetween(_minForce, _maxForce));
        piece->AddAngularImpulse(RandomBetween(_minTorque, _maxTorque));
    }
}

}  // namespace Zorvan3D::inline Entity
