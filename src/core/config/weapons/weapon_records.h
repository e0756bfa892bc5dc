#pragma once

#include <vector>

#include "core/records/currency_info.h"
#include "core/records/hero_state.h"
#include "engine/base/math.h"

namespace Zorvan3D::inline Configuration {

// The stats of a weapon model before any upgrade or allowance.
class WeaponBaseInfo {
public:
    void Describe(engine::Fields& fields);

    int Damage() const { return _damage; }
    float AttackRange() const { return _attackRange; }
    float Cooldown() const { return _cooldown; }
    int AMMO() const { return _ammo; }
    int MultiShotsInAWave() const { return _multiShotsInAWave; }
    int MultiBulletsInAShot() const { return _multiBulletsInAShot; }
    float WaitDurationsForNextShotWave() const { return _waitDurationsForNextShotWave; }
    float WaitDurationsForNextShot() const { return _waitDurationsForNextShot; }
    float CritDamage() const { return _critDamage; }
    float CritChange() const { return _critChange; }
    float MovementSpeedOfBullet() const { return _movementSpeedOfBullet; }
    float RealizedRange() const { return _realizedRange; }
    float ForceOfFightOff() const { return _forceOfFightOff; }
    float AIMDurations() const { return _AIMDurations; }
    float Accuracy() const { return _accuracy; }
    float BulletAngle() const { return _bulletAngle; }
    int DamageOverTime() const { return _damageOverTime; }
    float ExplosionRadius() const { return _explosionRadius; }

private:
    int _damage = 0;           // of one bullet
    float _attackRange = 0.f;  // cells
    float _cooldown = 0.f;     // seconds to reload
    int _ammo = 0;
    int _multiShotsInAWave = 0;
    int _multiBulletsInAShot = 0;
    float _waitDurationsForNextShotWave = 0.f;  // seconds; 0 fires without waves
    float _waitDurationsForNextShot = 0.f;      // seconds
    float _critDamage = 0.f;                    // a factor
    float _critChange = 0.f;                    // a fraction
    float _movementSpeedOfBullet = 0.f;         // world units a physics step
    float _realizedRange = 0.f;                 // cells within which a hit alerts other enemies
    float _forceOfFightOff = 0.f;
    float _AIMDurations = 0.f;  // seconds; only sniper rifles aim
    float _accuracy = 0.f;      // 1000 is exact
    float _bulletAngle = 0.f;   // degrees between the bullets of a fan
    int _damageOverTime = 0;
    float _explosionRadius = 0.f;  // cells
};

// The largest allowances that an owned copy of a model can roll.
class AllowanceWeaponAttributes {
public:
    void Describe(engine::Fields& fields);

    float AllowanceDamage() const { return _allowanceDamage; }
    float AllowanceCritChange() const { return _allowanceCritChange; }
    float AllowanceCritDamage() const { return _allowanceCritDamage; }
    float AllowanceAccuracy() const { return _allowanceAccuracy; }
    float AllowanceExplosionRadius() const { return _allowanceExplosionRadius; }

private:
    float _allowanceDamage = 0.f;
    float _allowanceCritChange = 0.f;
    float _allowanceCritDamage = 0.f;
    float _allowanceAccuracy = 0.f;
    float _allowanceExplosionRadius = 0.f;
};

// The cost of one upgrade.
class UpgradeLevel {
public:
    void Describe(engine::Fields& fields);

    const std::vector<UpgradeCurrentcyInfo>& ListCurrenciesInfoForUpgrade() const {
        return _listCurrenciesInfoForUpgrade;
    }

private:
    std::vector<UpgradeCurrentcyInfo> _listCurrenciesInfoForUpgrade;
};

// The cost of one rank-up.
class RankingLevel {
public:
    void Describe(engine::Fields& fields);

    const std::vector<UpgradeCurrentcyInfo>& ListCurrenciesInfoForRankingLevel() const {
        return _listCurrenciesInfoForRankingLevel;
    }

private:
    std::vector<UpgradeCurrentcyInfo> _listCurrenciesInfoForRankingLevel;
};

// The cost of one limit break.
class LimitBreakLevel {
public:
    void Describe(engine::Fields& fields);

    const std::vector<UpgradeCurrentcyInfo>& ListCurrenciesInfoForLimitBreak() const {
        return _listCurrenciesInfoForLimitBreak;
    }

private:
    std::vector<UpgradeCurrentcyInfo> _listCurrenciesInfoForLimitBreak;
};

// How the hero holds the weapon in one state, and how long that state's clip is made to last.
class WeaponSetupForEachAnimationType {
public:
    void Describe(engine::Fields& fields);

    HeroState State() const { return _state; }
    bool IsChangedPosAndRotationOfWeapon() const { return _isChangedPositionAndRotationOfWeapon; }
    engine::Vector3 LocalPosition() const { return _localPosition; }
    engine::Vector3 LocalEulerAngles() const { return _localEulerAngles; }
    bool IsOverridedAnimSpeed() const { return _isOverridedAnimSpeed; }
    float AnimClipDuration() const { return _animClipDuration; }

private:
    HeroState _state = HeroState::None;
    bool _isChangedPositionAndRotationOfWeapon = true;
    engine::Vector3 _localPosition;  // under the hero's weapon holder
    engine::Vector3 _localEulerAngles;
    bool _isOverridedAnimSpeed = false;
    float _animClipDuration = 1.f;  // seconds
};

}  // namespace Zorvan3D::inline Configuration
