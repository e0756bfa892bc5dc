#include "support/hero_test.h"

namespace Zorvan3D {
namespace {

// A target that stands still and falls to a known number of hits.
class UpgradedWeapon : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Author("config/enemies/dummy.yaml",
               "extends: enemies/brute\n_listEnemyLevels: {each: {_health: {from: 1200}}}");
        StartManagers();
    }

    // Enters the yard afresh and lets the hero fire until the target falls.
    int HitsToFell() {
        Arrive();
        StartFight();
        int hits = 0;
        int health = mDummy->CurrentHealth();
        RunUntil([&] {
            if (mDummy->CurrentHealth() < health) ++hits;
            health = mDummy->CurrentHealth();
            return mDummy->IsDeath();
        });
        return hits;
    }
};

// What the detail popup stores is what the match reads: the same weapon, levelled up, fells the same target sooner.
TEST_F(UpgradedWeapon, FellsTheSameEnemyInFewerShots) {
    const std::string id = NewWeapon(2, WeaponKind::Pistol);
    Saved().UpdateUsingWeaponForBackpackSlot(static_cast<WeaponBackpackSlot>(FIRST), 0, id, true);
    const int fresh = HitsToFell();
    const int damageFresh = In(FIRST)->TotalImmediateDamage();

    Saved().UpdateWeaponLimitBreakLevel(id, 1, COMPARE);
    Saved().UpdateWeaponRankingLevel(id, 1, COMPARE);
    Saved().UpdateWeaponUpgradeLevel(id, 14, COMPARE);
    const int upgraded = HitsToFell();

    EXPECT_GT(In(FIRST)->TotalImmediateDamage(), damageFresh * 3 / 2);
    EXPECT_GE(fresh, 10);
    EXPECT_LE(upgraded, fresh - 3);
}

}  // namespace
}  // namespace Zorvan3D
