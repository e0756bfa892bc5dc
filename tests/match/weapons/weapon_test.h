#pragma once

#include "core/utils/managers.h"
#include "engine/base/text.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/base_bullet.h"
#include "match/weapons/gun.h"
#include "support/config_test.h"

namespace Zorvan3D {

// A projectile that goes nowhere, and notes how it was launched.
class NotedBullet : public Zorvan3D_BaseBullet {
public:
    struct Launch {
        Zorvan3D_DamageInfo damage;
        engine::Vector3 towards;  // a direction, or the point to land on
        float speedOrRadius;
    };

    static inline std::vector<Launch> sLaunches;

    void Describe(engine::Fields&) override {}
    void ActivateNowWithMovementDirection(const Zorvan3D_DamageInfo& damage, engine::Vector3 direction,
                                          float speed) override {
        sLaunches.push_back({damage, direction, speed});
    }
    void ActivateNowWithTargetPosition(const Zorvan3D_DamageInfo& damage, engine::Vector3 target,
                                       float radius) override {
        sLaunches.push_back({damage, target, radius});
    }
};

// A hero with no level round it, and a weapon at the origin with just the stats and bonuses that a test gives it.
class WeaponTest : public ConfigTest {
protected:
    using Condition = ConditionToAffectForAbility;
    using Save = Zorvan3D_SaveAndLoadDataManager;

    struct Bonus {
        std::string type;
        std::string condition;
        float value;
        float affect = 0.f;
    };

    struct Kit {
        std::string kind = "Pistol";
        std::string stats = "_damage: 55, _ammo: 3, _cooldown: 2";
        std::vector<Bonus> weapon = {};
        std::vector<Bonus> gear = {};
        std::vector<Bonus> hero = {};
        float damageBonusOfHeroLevel = 0.f;
    };

    void StartArea();
    void Arm(const Kit& kit);
    void Shoot(int times = 1);
    static const Zorvan3D_DamageInfo& LastShot() { return NotedBullet::sLaunches.back().damage; }

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_BaseWeapon> mWeapon;

private:
    void AuthorBonuses(const Kit& kit);
    void AuthorHero(const Kit& kit);
    static void WearGear(int bonusCount);
};

}  // namespace Zorvan3D
