/*
 * Drives the effect manager of a match in a small world and reads back the objects it shows:
 * damage numbers and notices, conditions and followers tied to a target, a cursor, lightning, a
 * range ring and markers at the screen's edge. The fixture makes a main camera, the manager and
 * one bare target, and runs a frame before the test begins. Effects are looked up in the scene by
 * type, so a test that needs the next one alone first runs time on until the last has gone. Places
 * are in world units, except for the markers, which are checked in pixels.
 */
#include "match/effects/effect_manager.h"

#include "enemies/base/base_enemy.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/effects/floating_texts.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/effects/lines/draw_circle_with_line_renderer.h"
#include "match/effects/lines/strike_vfx.h"
#include "match/effects/navigator_symbols.h"
#include "support/world_test.h"

using namespace Zorvan3D;
using engine::Color;
using engine::Vector3;

namespace {

// Holds the manager under test and an empty target at the origin, which the tests move, hide or
// destroy to see what its effects do.
class EffectManagerTest : public WorldTest {
protected:
    void SetUp() override {
        // With the camera 100 back along z, the plane z = 0 lies 100 in front of it, the depth
        // that Behind uses.
        Spawn("{position: [0, 0, -100], Camera: {main: true}}");
        mEffects = Spawn("extends: match/effect_manager")->GetComponent<Zorvan3D_EffectManager>();
        mTarget = engine::NewObject("Target");
        RunFrames();
    }

    // The point of the world that shows at a pixel.
    static Vector3 Behind(float x, float y) { return engine::Camera::Main()->ScreenToWorldPoint({x, y, 100.f}); }

    engine::Ref<Zorvan3D_EffectManager> mEffects;
    engine::Ref<engine::SceneObject> mTarget;
};

// A manager starts with fifteen numbers, so the sixteenth makes the pool grow, while sixteen
// notices leave just four on show.
TEST_F(EffectManagerTest, NumbersOutgrowTheirPoolWhileNoticesStopAtFour) {
    for (int i = 0; i < 16; ++i) {
        mEffects->SpawnHealthBeLossEffect({}, 120, i == 0);
        mEffects->SpawnNotificationTextEffect({}, "NO AMMO", Color::RED);
    }
    const auto numbers = engine::FindAll<Zorvan3D_HealthBeLossEffect>();
    ASSERT_EQ(numbers.size(), 16u);
    EXPECT_EQ(engine::FindAll<Zorvan3D_NotificationEffect>().size(), 4u);
    // Only the first number is critical, hence red. Its label is kept, to be read again after it
    // has been reused.
    const auto critical = numbers[0]->Object().GetComponentInChildren<engine::Text>();
    EXPECT_EQ(critical->GetText(), "120");
    EXPECT_EQ(critical->GetColor(), Color::RED);

    RunSeconds(1.5f);
    EXPECT_FALSE(engine::Find<FloatingText>());
    // With all numbers gone, this plain hit takes the object that was critical before. It has to
    // turn white again, or a reused number would keep the colour of its last use.
    mEffects->SpawnHealthBeLossEffect({}, 7, false);
    RunFrames(3);
    EXPECT_EQ(critical->GetColor(), Color::WHITE);
}

// Quick hits on one target land apart from one another, and above its bar; another target's first one does not move.
TEST_F(EffectManagerTest, NumbersOfOneTargetFanOutAndANoticeRidesWithTheHero) {
    const auto drawnAt = [](const engine::Ref<Zorvan3D_HealthBeLossEffect>& number) {
        return number->Object().GetComponentInChildren<engine::Text>()->Object().Position();
    };
    // Three heads within a few units of each other stand for one target that moves a little
    // between hits.
    for (const Vector3& head : {Vector3(0.f, 20.f, 0.f), Vector3(2.f, 21.f, 1.f), Vector3(-1.f, 19.f, 0.f)}) {
        mEffects->SpawnHealthBeLossEffect(head, 31, false);
    }
    // At 60 units away this counts as another target, so its number keeps its own x.
    mEffects->SpawnHealthBeLossEffect({60.f, 20.f, 0.f}, 31, false);
    const auto numbers = engine::FindAll<Zorvan3D_HealthBeLossEffect>();
    ASSERT_EQ(numbers.size(), 4u);
    for (std::size_t a = 0; a < 3; ++a) {
        EXPECT_GT(drawnAt(numbers[a]).y, numbers[a]->Object().Position().y + 10.f) << "clear of the bar";
        // Each pair is compared once, as b starts after a. The fourth number is left out, being
        // far from the rest.
        for (std::size_t b = a + 1; b < 3; ++b)
            EXPECT_GT(engine::Distance(drawnAt(numbers[a]), drawnAt(numbers[b])), 10.f);
    }
    EXPECT_EQ(drawnAt(numbers[3]).x, 60.f);

    // A volley scattered round one head, as a hit scatters it, with no figure over another (this camera looks along z).
    RunSeconds(1.f);
    const Vector3 head(0.f, 20.f, 0.f);
    for (const Vector3& scatter : {Vector3(-0.1f, 3.7f, -2.2f), Vector3(3.1f, 3.7f, -5.f), Vector3(-4.f, -4.f, 1.f),
                                   Vector3(4.2f, -1.2f, 3.1f), Vector3(-2.f, 1.f, 4.f), Vector3(1.f, -3.f, -3.f)}) {
        mEffects->SpawnHealthBeLossEffect(head + scatter, 78, false);
    }
    RunFrames();
    const auto volley = engine::FindAll<Zorvan3D_HealthBeLossEffect>();
    // Just the six of the volley: the four numbers before it ended in the second that was run.
    ASSERT_EQ(volley.size(), 6u);
    for (std::size_t a = 0; a < volley.size(); ++a) {
        for (std::size_t b = a + 1; b < volley.size(); ++b) {
            const Vector3 apart = drawnAt(volley[a]) - drawnAt(volley[b]);
            // Enough room in one direction will do, as a figure is wider than it is high. Two that
            // are 10 apart across and level pass; two that are 8 across and 4 up count as covering
            // each other.
            EXPECT_TRUE(std::abs(apart.x) >= 9.f || std::abs(apart.y) >= 5.f) << a << " covers " << b;
        }
    }

    // The notice keeps its offset from the target: spawned at (0, 20, 0) with the target at the
    // origin, it stands at (30, 20, 0) once the target is at (30, 0, 0). No frame runs between the
    // move and the check.
    mEffects->SpawnNotificationTextEffect({0.f, 20.f, 0.f}, "NO AMMO", Color::RED, mTarget);
    mTarget->SetPosition({30.f, 0.f, 0.f});
    EXPECT_EQ(engine::Find<Zorvan3D_NotificationEffect>()->Object().Position(), Vector3(30.f, 20.f, 0.f));
}

// The figures of a hit are scattered round the head by the effects' own stream: the rolls of the fight that follow, its
// critical hits and its drops, come out the same whether or not a figure was shown.
TEST_F(EffectManagerTest, AScatteredFigureLeavesTheLuckOfTheFightAlone) {
    engine::Random().Seed(7);
    const float unshown = engine::Random().Value();
    // The same seed again, so the next roll must equal the one above. Had the figure drawn from
    // this generator, the roll after it would be a later one of the sequence.
    engine::Random().Seed(7);
    mEffects->SpawnHealthBeLossEffectNear({0.f, 20.f, 0.f}, 31, true);
    // Without a figure on show, the equal rolls below would prove nothing.
    ASSERT_TRUE(engine::Find<Zorvan3D_HealthBeLossEffect>());
    EXPECT_EQ(engine::Random().Value(), unshown);
}

// A number whose place above the bar lies under a part of the interface, such as the boss's bar, or over a pickup's
// label ("115" over "+1 Explosive Token"), fans out to a place clear of it, where both can be read.
TEST_F(EffectManagerTest, ANumberUnderTheInterfaceOrOverAPickupsLabelFansOutFromIt) {
    const auto drawnAt = [](const engine::Ref<Zorvan3D_HealthBeLossEffect>& number) {
        return number->Object().GetComponentInChildren<engine::Text>()->Object().Position();
    };
    // Both kinds of obstacle get the same trial: a first number finds the usual place, a part is
    // laid over it, and a second number must land elsewhere.
    for (const std::string marker : {"KeepsLabelsOut", "ClearOfOtherLabels"}) {
        mEffects->SpawnHealthBeLossEffect({0.f, 20.f, 0.f}, 31, false);
        const Vector3 above = drawnAt(engine::Find<Zorvan3D_HealthBeLossEffect>());
        // The first number has to end, or Find could return it in place of the second.
        RunSeconds(1.5f);

        // Ten world units across and four high, over that place: the places beside it are clear.
        const auto part =
            Spawn(engine::Format("{{extends: kit/world_canvas, position: [{}, {}, {}], size: [100, 40], {}: {{}}}}",
                                 above.x, above.y, above.z, marker));
        RunFrames();
        mEffects->SpawnHealthBeLossEffect({0.f, 20.f, 0.f}, 31, false);
        const Vector3 moved = drawnAt(engine::Find<Zorvan3D_HealthBeLossEffect>());
        // Measured from the centre of the part, which reaches 5 to each side and 2 up and down;
        // the rest of the 9 or 6 is room for the figure itself.
        EXPECT_TRUE(std::abs(moved.x - above.x) >= 9.f || std::abs(moved.y - above.y) >= 6.f)
            << marker << ": " << moved.x << "," << moved.y;
        part->Destroy();
        // The second number ends as well, so the next marker starts with an empty field.
        RunSeconds(1.5f);
    }
}

// A boss's bar over the field a little above a tall boss's head: the number that a hit knocks out of him would start
// clear of it and rise into it. It starts where its whole rise stays clear, on the head's side of the bar.
TEST_F(EffectManagerTest, ANumberRisesNeitherIntoTheInterfaceAboveItNorPastIt) {
    // Looks the number up anew at each call and needs one on show, which is why the loop below
    // asks for it before calling.
    const auto label = [] {
        return engine::Find<Zorvan3D_HealthBeLossEffect>()->Object().GetComponentInChildren<engine::Text>();
    };
    const Vector3 head{0.f, 20.f, 0.f};
    mEffects->SpawnHealthBeLossEffect(head, 31, false);
    // Where a number starts with nothing above it; the bar is placed from this.
    const Vector3 start = label()->Object().Position();
    RunSeconds(1.5f);

    // Ten world units across and four high, from a little above where the number would start.
    const Vector3 bar = start + Vector3{0.f, 12.f, 0.f};
    // The centre of the bar is 12 above the usual start and its lower edge 10 above, so that the
    // start itself is clear and only the rise would meet the bar.
    const auto part = Spawn(
        engine::Format("{{extends: kit/world_canvas, position: [{}, {}, {}], size: [100, 40], KeepsLabelsOut: {{}}}}",
                       bar.x, bar.y, bar.z));
    RunFrames();
    mEffects->SpawnHealthBeLossEffect(head, 31, false);
    // Watches the rise frame by frame, since a check at the end alone would miss a number that
    // passed through the bar. It stops early if the number ends first.
    for (int frame = 0; frame < 40 && engine::Find<Zorvan3D_HealthBeLossEffect>(); ++frame) {
        const Vector3 at = label()->Object().Position();
        EXPECT_FALSE(std::abs(at.x - bar.x) < 9.5f && std::abs(at.y - bar.y) < 4.5f) << frame << ": " << at.y;
        // Staying below the centre of the bar also rules out a number that slips past its side and
        // goes on above it.
        EXPECT_LT(at.y, bar.y) << frame;
        RunFrames();
    }
    part->Destroy();
}

// At a tenth of their sizes the bars are 15 by 2.6 and 12 by 2.2 units. Their centres are 6 apart
// across, less than 13.5, and 2 apart in height, less than 2.4, so they overlap and the enemy's
// rises by its lift of 10, from 27 to 37. At x = 40 they are clear of each other and it comes back
// to 27.
TEST_F(EffectManagerTest, AnEnemysBarRisesOverTheHerosWhileTheyWouldOverlap) {
    Spawn("{tag: Player, children: {HealthBar: {extends: kit/world_canvas, position: [0, 29, 0], size: [150, 26]}}}");
    const auto enemy = Spawn(R"({position: [6, 0, 0], children: {Bar: {extends: kit/world_canvas, position: [0, 27, 0],
                                size: [120, 22], ClearOfHeroBar: {_lift: 10}}}})");
    RunFrames(2);
    EXPECT_EQ(enemy->FindChild("Bar")->Position().y, 37.f);
    enemy->SetPosition({40.f, 0.f, 0.f});
    RunFrames(2);
    EXPECT_EQ(enemy->FindChild("Bar")->Position().y, 27.f);
}

TEST_F(EffectManagerTest, ASecondManagerStaysBesideTheFirstWithPoolsOfItsOwn) {
    const auto second = Spawn("extends: match/effect_manager")->GetComponent<Zorvan3D_EffectManager>();
    RunFrames();
    ASSERT_TRUE(second);
    // The shared instance stays the first manager, although the second is alive and works.
    EXPECT_EQ(Zorvan3D_EffectManager::Instance, mEffects);
    constexpr std::size_t NUMBERS_OF_EACH = 15;
    // Numbers waiting in a pool are inactive, so they are counted only with Inactive::Include: 15
    // for each manager, 30 in all.
    EXPECT_EQ(engine::FindAll<Zorvan3D_HealthBeLossEffect>(engine::Inactive::Include).size(), 2 * NUMBERS_OF_EACH);
    second->SpawnHealthBeLossEffect({}, 5, false);
    EXPECT_EQ(engine::FindAll<Zorvan3D_HealthBeLossEffect>().size(), 1u);
}

// A condition needs a carrier and ends by whichever comes first: its time runs out, or its carrier
// is hidden or destroyed.
TEST_F(EffectManagerTest, AConditionEndsWithItsTimeOrItsCarrier) {
    EXPECT_FALSE(mEffects->SpawnAndGetStunEffect(nullptr, 1.f, {}));
    const auto stun = mEffects->SpawnAndGetStunEffect(mTarget, 1.f, engine::UP);
    mTarget->Move(engine::RIGHT);
    // The offset of one up is kept as the target moves one to the right, with no frame in between.
    EXPECT_EQ(stun->Position(), Vector3(1.f, 1.f, 0.f));
    RunSeconds(1.1f);
    EXPECT_FALSE(stun->IsActive());

    // The stun that has just ended is handed out again, so the same object serves all three
    // carriers here.
    ASSERT_EQ(mEffects->SpawnAndGetStunEffect(mTarget, 1.f, {}), stun);
    mTarget->SetActive(false);
    // Hiding the carrier ends the condition at once, without waiting for a frame.
    EXPECT_FALSE(stun->IsActive());

    const auto other = engine::NewObject("Other");
    ASSERT_EQ(mEffects->SpawnAndGetStunEffect(other, 1.f, {}), stun);
    EXPECT_TRUE(stun->IsActiveInHierarchy());
    // The stun is in use on this carrier when it is destroyed. The manager must still be able to
    // give out a stun afterwards, whatever became of that one.
    other->Destroy();
    RunFrames();
    mTarget->SetActive(true);
    EXPECT_TRUE(mEffects->SpawnAndGetStunEffect(mTarget, 1.f, {}));
}

// The effect lasts 0.5 seconds whether or not its target does: at about 0.4 it is still there, at
// the last place it followed to, and at about 0.6 it has gone.
TEST_F(EffectManagerTest, AFollowerOutlivesItsTarget) {
    mEffects->SpawnPoisonTouchEffect(mTarget, 0.5f, engine::UP);
    const auto poison = engine::Find<Zorvan3D_FollowTargetGameobject>();
    mTarget->Move(engine::RIGHT);
    // A frame lets the follower reach the new place before the target is destroyed.
    RunFrames();
    mTarget->Destroy();
    RunSeconds(0.4f);
    EXPECT_TRUE(poison->Object().IsActive());
    EXPECT_EQ(poison->Object().Position(), Vector3(1.f, 1.f, 0.f));
    RunSeconds(0.2f);
    EXPECT_FALSE(poison->Object().IsActive());
}

TEST_F(EffectManagerTest, TheCursorPopsOntoItsEnemyAndStaysAwayOnceHidden) {
    // The enemy is spawned inactive, so it plays no part of its own; it only gives the cursor a
    // parent and a size.
    const auto enemy = Spawn("{extends: enemies/knife, _sizeCursorEnemy: 2, active: false}");
    const auto mark = [&](bool isShow) {
        mEffects->ShowOrHideCursolSymbolWhenDetectAnEnemy(isShow, enemy->GetComponent<Zorvan3D_BaseEnemy>(),
                                                          Color::RED);
    };
    mark(true);
    // The cursor is hung on the enemy as its newest child.
    const auto cursor = enemy->Children().back();
    RunSeconds(0.6f);
    EXPECT_EQ(cursor->LocalScale(), Vector3(3.f, 1.4f, 3.f));

    // Hide, show and hide again within a frame or so, each cutting into the animation of the one
    // before. The last call has to win: the cursor ends with no parent and at zero scale, and the
    // show in the middle does not bring it back.
    mark(false);
    mark(true);
    RunFrames();
    mark(false);
    RunSeconds(0.6f);
    EXPECT_FALSE(cursor->Parent());
    EXPECT_EQ(cursor->LocalScale(), engine::ZERO);
}

// Each end of the line is an object's position plus an offset of its own: the origin plus one up,
// and (50, 0, 0) plus two up, which gives (50, 2, 0). The far end moves after the spawn, so the
// line must be following it.
TEST_F(EffectManagerTest, LightningJoinsItsEndsAsTheyMove) {
    const auto end = engine::NewObject("End");
    mEffects->SpawnStrikeVFXOfHero(mTarget, end, engine::UP, engine::UP * 2.f);
    end->SetPosition({50.f, 0.f, 0.f});
    RunFrames();
    const auto line = engine::Find<Zorvan3D_StrikeVFX>()->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->Points().front(), engine::UP);
    EXPECT_EQ(line->Points().back(), Vector3(50.f, 2.f, 0.f));
    RunSeconds(0.4f);
    EXPECT_FALSE(line->Object().IsActive());
}

TEST_F(EffectManagerTest, TheRangeRingEasesToItsRadiusOnTheGround) {
    // The target is 30 above the ground, but the ring takes only its x and z and lies at a height
    // of 0.1.
    mTarget->SetPosition({5.f, 30.f, 7.f});
    // The number of points grows with the radius, and a radius of 0.1 is too small to draw, which
    // leaves none.
    for (const auto& [radius, points] : {std::pair{2.f, 11}, {20.f, 33}, {50.f, 51}, {0.1f, 0}}) {
        mEffects->SetupForAttackRangeSymbol(true, false, mTarget, radius, Color::RED, Color::RED);
        // The radius is eased, so the points are counted only after it has had time to arrive.
        RunSeconds(0.6f);
        const auto line = engine::Find<Zorvan3D_DrawCircleWithLineRenderer>()->GetComponent<engine::LineRenderer>();
        EXPECT_EQ(line->PointCount(), points) << radius;
        EXPECT_EQ(line->Object().Position(), Vector3(5.f, 0.1f, 7.f));
    }
}

TEST_F(EffectManagerTest, MarkersSitOnTheEdgeAndFadeInWithDistance) {
    const auto item = mEffects->InitAndGetNavigatorSymbolForItem();
    // This point is on the screen, where no marker is needed.
    item->PointAt(Behind(300.f, 500.f));
    EXPECT_FALSE(item->Object().IsActive());

    // A point 27 pixels past the right edge, at 540. The marker stands 6 pixels inside that edge,
    // at 534, and is still partly transparent so near to it.
    item->PointAt(Behind(540.f + 27.f, 600.f));
    ASSERT_TRUE(item->Object().IsActive());
    EXPECT_NEAR(item->Object().Position().x, 534.f, 0.1f);
    EXPECT_EQ(item->GetComponent<engine::RectTransform>()->Pivot(), engine::Vector2(1.f, 1.f));
    EXPECT_NEAR(item->GetComponent<engine::Image>()->Alpha(), 0.4f, 0.01f);

    const auto enemy = mEffects->InitAndGetNavigatorSymbolForEnemy();
    // Far above the top of the screen: the marker turns by 90 degrees, and the kind chosen
    // switches on its matching child.
    enemy->PointAt(Behind(270.f, 2000.f), NavigatorSymbolKindForEnemy::AttackingHero);
    EXPECT_NEAR(enemy->Object().EulerAngles().z, 90.f, 0.1f);
    EXPECT_TRUE(enemy->Object().FindChild("Attack")->IsActive());

    // The camera is at z = -100, so this point is 50 behind it. Projecting such a point mirrors
    // it, which would send a low one to the top edge; the marker has to show at the bottom, 6
    // pixels up.
    const Vector3 belowAndBehindTheCamera{0.f, -50.f, -150.f};
    enemy->PointAt(belowAndBehindTheCamera, NavigatorSymbolKindForEnemy::ChasingHero);
    EXPECT_NEAR(enemy->Object().Position().y, 6.f, 0.1f);
}

}  // namespace
