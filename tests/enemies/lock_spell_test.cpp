#include "engine/base/text.h"
#include "engine/render/effects/line_renderer.h"
#include "support/hero_test.h"

namespace Zorvan3D {
namespace {

// A patriarch that outlasts the hero's gun, and whose spell is due after one throw of each of the other skills; his
// damage is pinned, so that the hero lives to see the spell whatever the patriarch of the campaign deals.
class Spellbound : public HeroTest {
protected:
    void SetUp() override {
        Author(
            "config/bosses/spellbound.yaml",
            "extends: bosses/patriarch\n"
            "_listEnemyLevels: {each: {_health: {from: 9000000}, _damage: {from: 70}, _damageOverTime: {from: 20}}}");
        HeroTest::SetUp();
    }
};

TEST_F(Spellbound, TheStaffIsTiedToTheHeroForAsLongAsHisWeaponIsLocked) {
    Pack(SECOND, WeaponKind::Pistol);
    Arrive();
    StartFight();
    const auto patriarch = Spawn(
        engine::Format("{{extends: bosses/patriarch, position: [{}, 0, {}], Zorvan3D_PatriarchBoss: {{_configurations: "
                       "bosses/spellbound}}}}",
                       mHero->Object().Position().x + 40.f, mHero->Object().Position().z + 60.f));
    const auto line = patriarch->FindChild("Tether")->GetComponent<engine::LineRenderer>();
    EXPECT_FALSE(line->IsEnabled());

    for (int frame = 0; frame < 2500 && !In(SECOND)->IsLockedAttack(); ++frame) RunFrames();
    ASSERT_TRUE(In(SECOND)->IsLockedAttack());
    RunFrames(30);
    ASSERT_TRUE(line->IsEnabled());
    ASSERT_EQ(line->PointCount(), 2);
    EXPECT_NEAR(engine::Distance(line->Points().back(), mHero->GetBodyPosition()), 0.f, 0.01f);
    EXPECT_LT(engine::Distance(line->Points().front(), patriarch->Position()), 40.f);  // at the staff

    for (int frame = 0; frame < 250 && In(SECOND)->IsLockedAttack(); ++frame) RunFrames();
    EXPECT_FALSE(In(SECOND)->IsLockedAttack());
    EXPECT_FALSE(line->IsEnabled());
}

}  // namespace
}  // namespace Zorvan3D
