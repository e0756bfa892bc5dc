/*
 * Hands the engine the private fields of each weapon record, one list per class. The classes
 * themselves offer only getters, so a field missing from its list would keep the default from the
 * header, such as 1 second for _animClipDuration.
 */
#include "core/config/weapons/weapon_records.h"

namespace Zorvan3D::inline Configuration {

void WeaponBaseInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _damage, _attackRange, _cooldown, _ammo, _multiShotsInAWave, _multiBulletsInAShot,
                  _waitDurationsForNextShotWave, _waitDurationsForNextShot, _critDamage, _critChange,
                  _movementSpeedOfBullet, _realizedRange, _forceOfFightOff, _AIMDurations, _accuracy, _bulletAngle,
                  _damageOverTime, _explosionRadius);
}

void AllowanceWeaponAttributes::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _allowanceDamage, _allowanceCritChange, _allowanceCritDamage, _allowanceAccuracy,
                  _allowanceExplosionRadius);
}

// The price is a list, so one upgrade can ask for several currencies at once; an empty list, which
// is the default, names none. Ranks and limit breaks follow the same pattern.
void UpgradeLevel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listCurrenciesInfoForUpgrade);
}

void RankingLevel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listCurrenciesInfoForRankingLevel);
}

void LimitBreakLevel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listCurrenciesInfoForLimitBreak);
}

void WeaponSetupForEachAnimationType::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _state, _isChangedPositionAndRotationOfWeapon, _localPosition, _localEulerAngles,
                  _isOverridedAnimSpeed, _animClipDuration);
}

}  // namespace Zorvan3D::inline Configuration
