#include <algorithm>
#include <cmath>

#include "enemies/bosses/rolling_skill.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/time.h"
#include "match/effects/decor/outline_custom.h"
#include "support/enemy_test.h"

using namespace Zorvan3D;

namespace {

// How deep the deepest point of the thing's body, as it stands, lies inside the hero's capsule; 0 when none does. A
// blow or a weapon swung at him may reach into him, and is left out.
float DepthInto(const engine::CapsuleCollider& hero, const engine::SceneObject& thing) {
    const engine::Vector3 feet = hero.Object().Position() + engine::UP * hero.Radius();
    const float length = hero.Height() - 2.f * hero.Radius();
    float deepest = 0.f;
    for (const auto& model : thing.GetComponentsInChildren<engine::ModelRenderer>()) {
        if (!model->Object().IsActiveInHierarchy() || !model->RootBone()) continue;
        const engine::Matrix standing = model->Object().WorldMatrix();
        for (const engine::MeshVertex& vertex : model->SharedMesh()->Vertices()) {
            const engine::Vector3 point = engine::Vector3(standing * engine::Vector4(vertex.position, 1.f));
            const float along = std::clamp(engine::Dot(point - feet, engine::UP), 0.f, length);
            deepest = std::max(deepest, hero.Radius() - engine::Distance(point, feet + engine::UP * along));
        }
    }
    return deepest;
}

class Boss : public EnemyTest {
protected:
    // A boss drops its rewards through the level's loot manager.
    void SetUp() override {
        EnemyTest::SetUp();
        Spawn("extends: match/loot_manager");
        Spawn("children: {Weapons: managers/weapons, Gears: managers/gears}");  // what the drops are drawn from
    }

    static AdverseEffect Effect(AdverseEffectKind kind, float seconds = 3.f) {
        AdverseEffect effect;
        effect._adverseEffectKind = kind;
        effect._existDurations = seconds;
        effect._affectValue = 10.f;
        return effect;
    }

    Enemy Summon(std::string_view kind) {
        const auto object = Spawn(engine::Format("{{extends: bosses/{}, position: [0, 0, 70]}}", kind));
        RunFrames();
        return object->GetComponent<Zorvan3D_BaseEnemy>();
    }
};

TEST_F(Boss, EachKindHurtsTheHeroAndResumesAfterHisRevival) {
    for (const char* kind : {"warlord", "sumo", "dancer", "patriarch"}) {
        const Enemy boss = Summon(kind);
        EXPECT_TRUE(IsHeroHurtWithin(20.f)) << kind;
        mHero->BeingAttacked(Hit(10'000'000));
        RunSeconds(8.f);
        mHero->ActionIfReviveSuccesfully();
        EXPECT_TRUE(IsHeroHurtWithin(20.f)) << kind;
        boss->Object().SetActive(false);
        RunSeconds(5.f);
    }
}

TEST_F(Boss, SummonsEachWaveOnceAndTakesItsSummonsWithIt) {
    const Enemy boss = Summon("warlord");
    const int tenth = boss->CurrentHealth() / 10;
    for (const auto& [tenths, alive] : {std::pair{3, 1}, {1, 3}, {1, 3}, {2, 5}}) {
        boss->BeingDamaged(tenths * tenth);
        RunSeconds(4.f);
        EXPECT_EQ(mRegistry->AmountRemainingEnemiesAlive(), alive);
    }
    boss->BeingDamaged(boss->CurrentHealth());
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    EXPECT_FALSE(mRegistry->HasAliveEnemyInTheMatch());
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    RunSeconds(3.2f);
    EXPECT_EQ(engine::Time::Scale(), 1.f);
}

TEST_F(Boss, ShrugsOffStunAndFreezeTakesOnePoisonTickLessAndRegainsItsHeight) {
    using enum AdverseEffectKind;
    const Enemy boss = Summon("patriarch");
    const float height = boss->Object().LocalScale().y;
    boss->BeingAttacked(Hit(1, {Effect(Stun), Effect(Freeze), Effect(PoisonTouch)}));
    const int health = boss->CurrentHealth();
    RunSeconds(4.f);
    EXPECT_EQ(boss->CurrentHealth(), health - 2 * 10);
    EXPECT_NEAR(boss->Object().LocalScale().y, height, 0.001f);

    boss->BeingAttacked(Hit(1, {Effect(Stun, 60.f), Effect(Freeze, 60.f)}));
    RunSeconds(8.f);
    EXPECT_TRUE(IsHeroHurtWithin(20.f));
}

TEST_F(Boss, ASumoKilledInMidRollStaysDead) {
    const Enemy sumo = Summon("sumo");
    ASSERT_TRUE(Within(20.f, [] { return static_cast<bool>(engine::Find<Zorvan3D_RollingSkill>()); }));
    RunSeconds(0.3f);
    sumo->BeingDamaged(sumo->CurrentHealth());
    RunSeconds(8.f);
    EXPECT_EQ(sumo->GetComponent<engine::Animator>()->StateName(), "death");
}

// Death ends the roll at once: a ball rolling on would bring the aura back at its end, and could still hit the hero.
TEST_F(Boss, ASumoKilledInMidRollLeavesNoBallAndNoAura) {
    const Enemy sumo = Summon("sumo");
    ASSERT_TRUE(Within(20.f, [] { return static_cast<bool>(engine::Find<Zorvan3D_RollingSkill>()); }));
    sumo->BeingDamaged(sumo->CurrentHealth());
    const int health = mHero->CurrentHealth();
    RunSeconds(4.f);
    EXPECT_FALSE(engine::Find<Zorvan3D_RollingSkill>());
    EXPECT_FALSE(sumo->Object().FindChild("Aura")->IsActive());
    EXPECT_GE(mHero->CurrentHealth(), health) << "a health pickup among its drops may heal him, but nothing hurts him";
}

// A hero who walks straight at a boss is stopped by its body, as by any enemy's, and stands clear of it, whatever the
// boss does meanwhile: a body that is slimmer than it looks lets him into its belly or its skirt. The sumo's belly
// takes him in a little, on purpose (docs/bosses.md).
TEST_F(Boss, KeepsAHeroWhoWalksIntoItOutOfItsBody) {
    const auto heroBody = mHero->GetComponent<engine::CapsuleCollider>();
    for (const auto& [kind, SKIN] :
         {std::pair{"warlord", 0.5f}, {"sumo", 4.5f}, {"dancer", 0.5f}, {"patriarch", 0.5f}}) {
        mHero->Object().SetPosition(engine::ZERO);
        const Enemy boss = Summon(kind);
        mHub->ChangeHeroSpeed(1.f);
        mHub->UpdateHeroMovementDirection({0.f, 1.f});
        float deepest = 0.f;
        for (float time = 0.f; time < 8.f; time += FRAME) {
            RunFrames();
            deepest = std::max(deepest, DepthInto(*heroBody, boss->Object()));
        }
        mHub->ChangeHeroSpeed(0.f);
        EXPECT_LT(deepest, SKIN) << kind;
        EXPECT_GT(mHero->Object().Position().z, 20.f) << kind << " is never reached";
        boss->Object().SetActive(false);
        RunSeconds(1.f);
    }
}

// A boss between the camera and the hero hides him whole: while it does, the hero's figure shows through its body, as
// through a tent; in front of it he shows as he is. What a tent asks for outlasts what the boss does.
TEST_F(Boss, AHeroBehindABossShowsThroughItsBody) {
    const auto outline = mHero->GetComponent<Zorvan3D_OutlineCustom>();
    const Enemy sumo = Summon("sumo");
    RunSeconds(6.f);  // it has come in, and the camera follows the hero again
    const auto stand = [&](float fromTheBoss) {
        mHero->Object().SetPosition(engine::WithY(sumo->Object().Position(), 0.f) +
                                    engine::Vector3{0.f, 0.f, fromTheBoss});
    };
    stand(-40.f);
    for (float time = 0.f; time < 2.f; time += FRAME) {
        RunFrames();
        ASSERT_FALSE(outline->IsEnabled()) << "in front of the boss at " << time;
    }
    stand(14.f);
    EXPECT_TRUE(Within(3.f, [&] { return outline->IsEnabled(); }));

    mHero->SetEnableForOutlineOfRenderer(true);
    stand(-40.f);
    RunSeconds(1.f);
    EXPECT_TRUE(outline->IsEnabled());
    mHero->SetEnableForOutlineOfRenderer(false);
    EXPECT_FALSE(outline->IsEnabled());
}

// The ball rolls where the boss faces, so it must keep turning to the hero until it curls up; meanwhile the ground
// shows where it will go.
TEST_F(Boss, TheSumoWindsUpItsRollFacingTheHero) {
    const Enemy sumo = Summon("sumo");
    const auto animator = sumo->GetComponent<engine::Animator>();
    ASSERT_TRUE(Within(20.f, [&] { return animator->StateName() == "skill_2"; }));
    mHero->Object().SetPosition({45.f, 0.f, 45.f});
    RunFrames();
    EXPECT_TRUE(sumo->Object().FindChild("RollPath")->IsActive());
    ASSERT_TRUE(Within(3.f, [] { return static_cast<bool>(engine::Find<Zorvan3D_RollingSkill>()); }));
    EXPECT_FALSE(sumo->Object().FindChild("RollPath")->IsActive());
    const engine::Vector3 toHero = mHero->Object().Position() - sumo->Object().Position();
    EXPECT_LT(engine::Angle(engine::Vector3{sumo->Object().Forward().x, 0.f, sumo->Object().Forward().z},
                            engine::Vector3{toHero.x, 0.f, toHero.z}),
              15.f);
}

// Its hidden body rides with the ball. Where the ball stops against a wall with the hero in between, that body must not
// press him into the wall, where he could no longer move, nor get up inside him, no deeper in his belly than a hero
// who walks into him; it meets him again once he has stepped clear.
TEST_F(Boss, TheSumosRollLeavesAHeroAtAWallOutOfItAndOutOfItsBody) {
    constexpr float BELLY = 4.5f;  // as far as a hero who walks into him stands in his belly (docs/bosses.md)
    constexpr float WALL_FACE = 95.f;
    constexpr float HERO_RADIUS = 4.f;
    mHero->Object().SetPosition({0.f, 0.f, 90.f});
    const Enemy sumo = Spawn("{extends: bosses/sumo, position: [0, 0, 40]}")->GetComponent<Zorvan3D_BaseEnemy>();
    const auto rolling = [] { return static_cast<bool>(engine::Find<Zorvan3D_RollingSkill>()); };
    ASSERT_TRUE(Within(20.f, rolling));
    float deepest = -engine::INFINITE;
    float deepestIntoHim = 0.f;
    Within(4.f, [&] {
        deepest = std::max(deepest, mHero->Object().Position().z + HERO_RADIUS);
        deepestIntoHim =
            std::max(deepestIntoHim, DepthInto(*mHero->GetComponent<engine::CapsuleCollider>(), sumo->Object()));
        return !rolling() && engine::Distance(sumo->Object().Position(), mHero->Object().Position()) > 30.f;
    });
    EXPECT_LT(deepest, WALL_FACE + 0.5f);
    EXPECT_LT(deepestIntoHim, BELLY);

    mHero->Object().SetPosition(engine::ZERO);
    RunSeconds(0.5f);
    EXPECT_TRUE(sumo->GetComponent<engine::Rigidbody>()->DetectsCollisions());
}

TEST_F(Boss, WavesDueAtItsDeathBringNobody) {
    const Enemy boss = Summon("dancer");
    boss->BeingDamaged(boss->CurrentHealth());
    RunSeconds(8.f);
    EXPECT_FALSE(mRegistry->HasAliveEnemyInTheMatch());
}

TEST_F(Boss, TheSumoFinishesItsRollEvenIfTheHeroHides) {
    const Enemy sumo = Summon("sumo");
    ASSERT_TRUE(Within(20.f, [] { return static_cast<bool>(engine::Find<Zorvan3D_RollingSkill>()); }));
    const engine::Vector3 start = sumo->Object().Position();
    EXPECT_TRUE(IsHeroHurtWithin(1.5f));
    mHero->SetIsInvisibling(true);
    RunSeconds(3.f);
    EXPECT_GT(engine::Distance(sumo->Object().Position(), start), 40.f);
    EXPECT_NEAR(sumo->Object().Position().y, 0.f, 1.f);

    mHero->SetIsInvisibling(false);
    EXPECT_TRUE(IsHeroHurtWithin(15.f));
}

struct ZeroCase {
    const char* kind;
    const char* component;
    const char* skills;  // its configuration's own records, all zero
};

// Every count, range and radius that a boss divides by or repeats over is zero.
class BossWithZeros : public Boss, public testing::WithParamInterface<ZeroCase> {
protected:
    void SetUp() override {
        Author("config/bosses/zeros.yaml",
               engine::Format("extends: bosses/{}\n{}\n_listEnemyLevels: {{each: {{_rangeAttack: 0, "
                              "_multiShotsInAWave: 0, _multiBulletsInAShot: 0, _explosionRadius: 0}}}}\n",
                              GetParam().kind, GetParam().skills));
        Boss::SetUp();
    }

    static bool IsFinite(engine::Vector3 point) {
        return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    }
};

TEST_P(BossWithZeros, FightsSummonsAndDiesWithoutANaN) {
    const auto object =
        Spawn(engine::Format("{{extends: bosses/{}, position: [0, 0, 40], {}: {{_configurations: bosses/zeros}}}}",
                             GetParam().kind, GetParam().component));
    const Enemy boss = object->GetComponent<Zorvan3D_BaseEnemy>();
    RunSeconds(8.f);
    boss->BeingDamaged(boss->CurrentHealth() * 3 / 4);
    RunSeconds(6.f);
    for (const auto& enemy : mRegistry->ListEnemies()) EXPECT_TRUE(IsFinite(enemy->Object().Position()));
    EXPECT_TRUE(IsFinite(mHero->Object().Position()));
    EXPECT_GT(mHero->CurrentHealth(), 0);
    boss->BeingDamaged(boss->CurrentHealth());
    EXPECT_EQ(mHub->MatchResult(), MatchResult::Win);
    RunSeconds(4.f);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossWithZeros,
    testing::Values(
        ZeroCase{"warlord", "Zorvan3D_GrenadeLaucherBoss", ""},
        ZeroCase{"sumo", "Zorvan3D_SumoBoss",
                 "_stompingSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}\n"
                 "_rollingSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}\n_maxRangeOfRollingSkill: 0"},
        ZeroCase{"dancer", "Zorvan3D_DancerBoss",
                 "_shootAround360DegreesSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}\n"
                 "_shootPoisonGrenadeSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}"},
        ZeroCase{"patriarch", "Zorvan3D_PatriarchBoss",
                 "_fireRainSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}\n"
                 "_poisonBushSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}\n"
                 "_lockSpellSkill: {_rangeAttack: 0, _amountOfTimesToPerformSkill: 0}"}),
    [](const auto& zeros) { return std::string(zeros.param.kind); });

// Without skill records of its own it fights on the range and waves of its level.
TEST_F(Boss, APatriarchWithoutSkillsFightsAsItsLevelSays) {
    const auto object = Spawn(
        "{extends: bosses/patriarch, position: [0, 0, 70], Zorvan3D_PatriarchBoss: {_configurations: bosses/warlord}}");
    RunFrames();
    EXPECT_TRUE(IsHeroHurtWithin(20.f));
    EXPECT_GT(engine::Distance(object->Position(), mHero->Object().Position()), 40.f);
}

}  // namespace

// Where a boss drops its coins and fires its ring from hangs on the height of its body, so a new look must keep it:
// the ring has to meet the hero, and the coins have to fall where the fight leaves them in reach.
TEST_F(Boss, StandsTwiceTheHerosHeightWhereItsLootAndBulletsWereTuned) {
    const float hero = mHero->GetHeadPosition().y - mHero->Object().Position().y;
    for (const auto& [kind, least, most] : {std::tuple{"warlord", 1.95f, 2.2f},
                                            {"sumo", 1.95f, 2.2f},
                                            {"patriarch", 2.3f, 2.45f},
                                            {"dancer", 1.5f, 1.6f}}) {
        const Enemy boss = Summon(kind);
        const float height = (boss->GetHeadPosition() - boss->Object().Position()).y;
        EXPECT_GE(height, least * hero) << kind;
        EXPECT_LE(height, most * hero) << kind;
        boss->Object().SetActive(false);
        RunSeconds(1.f);
    }
}
