#include "enemies/base/base_enemy.h"
#include "match/flow/gameplay_manager.h"
#include "match/weapons/weapon_test.h"

namespace Zorvan3D {
namespace {

using testing::ElementsAre;

class Firing : public WeaponTest {
protected:
    // In whole degrees to the right of +z.
    static std::vector<int> Bearings() {
        // Taking x before z in atan2 puts zero on +z and makes right positive; rounding hides
        // float error.
        std::vector<int> bearings;
        for (const auto& launch : NotedBullet::sLaunches) {
            bearings.push_back(
                engine::RoundToInt(std::atan2(launch.towards.x, launch.towards.z) * engine::RADIANS_TO_DEGREES));
        }
        return bearings;
    }

    engine::Ref<Zorvan3D_BaseEnemy> EnemyAhead(float distance) {
        const auto enemy = Spawn("extends: enemies/knife")->GetComponent<Zorvan3D_BaseEnemy>();
        RunFrames();
        // The move comes after the frames have run, so the enemy is at exactly this distance when
        // the test fires. Distance is measured from where the hero casts his ray, with the enemy
        // on the ground.
        enemy->Object().SetPosition(engine::WithY(mHero->GetPositionToCastARay(), 0.f) + engine::FORWARD * distance);
        return enemy;
    }
};

TEST_F(Firing, AShotgunFansItsPelletsForOneRound) {
    Arm({.kind = "Shotgun",
         .stats = "_ammo: 3, _multiBulletsInAShot: 4, _bulletAngle: 8, _accuracy: 1000",
         .weapon = {{"BulletsAngle", "AffectImmediate", 0.25f}}});
    Shoot();
    // The bonus narrows the angle from 8 to 8 * 0.75 = 6. Four pellets start two steps to the
    // left, at -12, so an even count leans left of the aim.
    EXPECT_THAT(Bearings(), ElementsAre(-12, -6, 0, 6));
    EXPECT_EQ(mWeapon->RemainingAMMO(), 2);
}

TEST_F(Firing, AnotherGunFiresOneBulletAndExactAimLeadsTheTarget) {
    Arm({.stats = "_ammo: 3, _multiBulletsInAShot: 3, _accuracy: 1000, _movementSpeedOfBullet: 2"});
    // A configured speed of 2 is 100 units a second, so 50 units take 0.5 seconds. The target
    // moves 50 to the right in that time, and aiming at (50, 0, 50) gives 45 degrees.
    mWeapon.As<Zorvan3D_Gun>()->Damaging({0.f, 0.f, 50.f}, 0.f, {100.f, 0.f, 0.f});
    ASSERT_THAT(Bearings(), ElementsAre(45));
    EXPECT_FLOAT_EQ(NotedBullet::sLaunches[0].speedOrRadius, 100.f);
}

TEST_F(Firing, LesserAimDoesNotLead) {
    Arm({.stats = "_ammo: 3, _accuracy: 900, _movementSpeedOfBullet: 2"});
    mWeapon.As<Zorvan3D_Gun>()->Damaging({0.f, 0.f, 50.f}, 0.f, {100.f, 0.f, 0.f});
    EXPECT_THAT(Bearings(), ElementsAre(0));
}

TEST_F(Firing, AtPointBlankEveryPelletHitsWithoutABullet) {
    Arm({.kind = "Shotgun", .stats = "_damage: 4, _ammo: 2, _multiBulletsInAShot: 6"});
    // The two distances, 14.9 and 15.1, straddle the point-blank limit. Below it the six pellets
    // of 4 damage land at once, 24 in all.
    const auto near = EnemyAhead(14.9f);
    const int health = near->CurrentHealth();
    mWeapon->FireAt(near);
    EXPECT_EQ(health - near->CurrentHealth(), 24);
    EXPECT_TRUE(NotedBullet::sLaunches.empty());

    mWeapon->FireAt(EnemyAhead(15.1f));
    EXPECT_EQ(NotedBullet::sLaunches.size(), 6u);
    // The second shot took the last of two rounds, so the cooldown has begun.
    EXPECT_TRUE(mWeapon->IsWaitingForCooldownState());
}

TEST_F(Firing, AGrenadeIsThrownAtTheFeetHoweverNear) {
    Arm({.kind = "Explosive",
         .stats = "_ammo: 1, _explosionRadius: 2",
         .weapon = {{"ExplosionRadius", "AffectImmediate", 0.5f}}});
    const auto enemy = EnemyAhead(10.f);
    mWeapon->FireAt(enemy);
    // The magazine holds one grenade, so this second call launches nothing.
    mWeapon->FireAt(enemy);
    ASSERT_EQ(NotedBullet::sLaunches.size(), 1u);
    EXPECT_EQ(NotedBullet::sLaunches[0].towards, enemy->Object().Position());
    // The radius is 2 * 1.5 = 3 in configured units, which the launch receives as 30.
    EXPECT_EQ(NotedBullet::sLaunches[0].speedOrRadius, 30.f);
}

TEST_F(Firing, OnlyTheLastBulletCarriesItsBonusesAndEveryOneTheHerosPoison) {
    Arm({.weapon = {{"Damage", "LastBullet", 1.f}, {"Freeze", "LastBullet", 0.5f}},
         .hero = {{"PoisonTouch", "AffectImmediate", 0.5f, 0.1f}, {"PoisonTouch", "AffectImmediate", 0.5f, 0.5f}}});
    Shoot(2);
    EXPECT_EQ(LastShot().mImmediateDamage, 55);
    EXPECT_EQ(LastShot().mFreezeRatio, 0.f);
    // Two poison bonuses make a single effect, with 27 as half of 55 rounded down.
    EXPECT_THAT(LastShot().mListAdverseEffects, ElementsAre(AdverseEffect{AdverseEffectKind::PoisonTouch, 3.f, 27.f}));
    Shoot();
    EXPECT_EQ(LastShot().mImmediateDamage, 110);
    EXPECT_EQ(LastShot().mFreezeRatio, 0.5f);
    EXPECT_EQ(LastShot().mShootedFromWeapon, mWeapon);
}

TEST_F(Firing, GearsPayForAMissOnceAndForARest) {
    Arm({.gear = {{"Damage", "MissedShot", 0.2f}, {"Damage", "BasedOnNonAttackStateOfHero", 1.f, 1.f}}});
    Zorvan3D_GameplayManager::Instance->SetIsHeroMissedForDamaging(true);
    Shoot();
    EXPECT_EQ(LastShot().mImmediateDamage, 66);
    Shoot();
    // The miss paid 11 extra on one shot and is spent. No time passes between these shots, so the
    // rest bonus, which needs one second, stays out until the wait below.
    EXPECT_EQ(LastShot().mImmediateDamage, 55);
    RunSeconds(3.f);
    Shoot();
    EXPECT_EQ(LastShot().mImmediateDamage, 110);
}

}  // namespace
}  // namespace Zorvan3D
