#pragma once

#include <vector>

#include "core/records/adverse_effect.h"
#include "core/records/enemy_kind.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// One kind of enemy: its stats at each of its levels, and what its hits leave on the hero.
class Zorvan3D_EnemyConfigurations : public engine::Asset {
public:
    class EnemyLevel {
    public:
        void Describe(engine::Fields& fields);

        int Health() const { return _health; }
        int Armor() const { return _armor; }
        int Damage() const { return _damage; }
        int DamageOverTime() const { return _damageOverTime; }
        float WaitForNextAttack() const { return _waitForNextAttack; }
        float WaitForNextAttackWave() const { return _waitForNextAttackWave; }
        float MovementSpeed() const { return _movementSpeed; }
        float RangeView() const { return _rangeView; }
        float AngleView() const { return _angleView; }
        float RangeAttack() const { return _rangeAttack; }
        float AIMDurations() const { return _AIMDurations; }
        int Accuracy() const { return _accuracy; }
        float BulletsAngle() const { return _bulletsAngle; }
        int MultiShotsInAWave() const { return _multiShotsInAWave; }
        int MultiBulletsInAShot() const { return _multiBulletsInAShot; }
        float ExplosionRadius() const { return _explosionRadius; }
        float MassToProtectFromFightOff() const { return _massToProtectFromFightOff; }

    private:
        int _health = 0;
        int _armor = 0;
        int _damage = 0;
        int _damageOverTime = 0;             // each tick
        float _waitForNextAttack = 0.f;      // seconds between the shots of a wave
        float _waitForNextAttackWave = 0.f;  // seconds
        float _movementSpeed = 0.f;          // running, in world units a physics step
        float _rangeView = 0.f;              // cells
        float _angleView = 0.f;              // degrees
        float _rangeAttack = 0.f;            // cells
        float _AIMDurations = 0.f;           // seconds
        int _accuracy = 0;                   // 1000 is exact
        float _bulletsAngle = 0.f;           // degrees between the bullets of a shot
        int _multiShotsInAWave = 0;
        int _multiBulletsInAShot = 0;
        float _explosionRadius = 0.f;            // cells
        float _massToProtectFromFightOff = 0.f;  // only the knock-back force above it pushes
    };

    void Describe(engine::Fields& fields) override;

    Zorvan3D::EnemyKind EnemyKind() const { return _enemyKind; }
    const std::vector<AdverseEffect>& AdverceEffectAffectToCharacter() const { return _adverceEffectAffectToCharacter; }

    // The nearest level that is authored; content gives at least one.
    const EnemyLevel& GetEnemyLevelInfo(int level) const;
    int GetMaxUpgradeLevel() const;
    int GetTotalLevels() const;

private:
    Zorvan3D::EnemyKind _enemyKind = EnemyKind::Knife_Enemy;
    std::vector<AdverseEffect> _adverceEffectAffectToCharacter;
    std::vector<EnemyLevel> _listEnemyLevels;
};

}  // namespace Zorvan3D::inline Configuration
