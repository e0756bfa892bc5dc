/*
 * Moves the hero about scenery, or leaves it to run by itself, and checks what a player would see:
 * pads that send him, tents that hide him, a vulture's flight, turning objects and logs of varied
 * look. The fixture places the hero directly and then runs the world, so a prop notices him only
 * during the seconds that follow. Several tests depend on that order, since stepping off a pad for
 * a tenth of a second is what resets it.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/image.h"
#include "match/effects/decor/outline_custom.h"
#include "support/enemy_test.h"

namespace {

using namespace Zorvan3D;
using engine::Vector3;

class Props : public EnemyTest {
protected:
    // Puts the hero down at once, with no walk between, so he touches nothing on the way. The time
    // then run is what lets triggers and countdowns react.
    void StandAt(float z, float seconds) {
        mHero->Object().SetPosition({0.f, 0.f, z});
        RunSeconds(seconds);
    }
    float HeroZ() const { return mHero->Object().Position().z; }
};

TEST_F(Props, PadsSendAfterAnUnbrokenStayAndNotBackUntilTheHeroHasSteppedOff) {
    Spawn(
        "children: {A: {extends: props/pad, _endPoint: B}, B: {extends: props/pad, position: [0, 0, 60], "
        "_endPoint: A}}");
    StandAt(0.f, 1.7f);
    StandAt(20.f, 0.1f);
    // The two stays add up to 3.4 seconds, more than a sending needs, yet he must still be at 0:
    // stepping off at 20 threw the first 1.7 away.
    StandAt(0.f, 1.7f);
    EXPECT_NEAR(HeroZ(), 0.f, 1.f);
    // Long enough to finish the count and then stand on B for longer than a whole further count.
    // He must still be at 60, as arriving does not start B's own count.
    RunSeconds(5.f);
    EXPECT_NEAR(HeroZ(), 60.f, 1.f);
    StandAt(40.f, 0.1f);
    // Having stepped off to 40, he is sent back by a stay of 2 seconds. With the 1.7 above that
    // fell short, this puts the count between the two.
    StandAt(60.f, 2.f);
    EXPECT_NEAR(HeroZ(), 0.f, 1.f);
}

TEST_F(Props, APadThatHasJustSentOrReceivedTheHeroShowsItsRingEmptyUntilHeStepsOff) {
    const auto pads = Spawn(
        "children: {A: {extends: props/pad, _endPoint: B}, B: {extends: props/pad, position: [0, 0, 60], "
        "_endPoint: A}}");
    const auto ring = [&](const char* pad) {
        return pads->FindChild(engine::Format("{}/Countdown/Ring", pad))->GetComponent<engine::Image>();
    };
    StandAt(0.f, 2.f);
    ASSERT_NEAR(HeroZ(), 60.f, 1.f);
    // Checked over three seconds, longer than a full count, so a ring that began to fill late
    // would be caught too.
    for (int second = 0; second < 3; ++second) {
        RunSeconds(1.f);
        EXPECT_TRUE(ring("B")->Object().IsActive());
        EXPECT_EQ(ring("B")->FillAmount(), 0.f);
        EXPECT_FALSE(pads->FindChild("B/Charge")->IsActive());
        EXPECT_FALSE(ring("A")->Object().IsActive());
    }
    StandAt(40.f, 0.1f);
    EXPECT_FALSE(ring("B")->Object().IsActive());
}

TEST_F(Props, APadsChargeThatBurnsOutStartsOverUntilTheHeroIsSent) {
    // A charge of 0.2 seconds that does not loop burns out well before the count ends, so it has
    // to be started again several times.
    const auto pad = Spawn("{extends: props/pad, children: {Charge: {loop: false, duration: 0.2, life: 0.2}}}");
    const auto charge = pad->FindChild("Charge")->GetComponent<engine::ParticleSystem>();
    StandAt(0.f, 0.6f);
    int idleFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        if (!charge->IsPlaying()) ++idleFrames;
    }
    // A few idle frames are allowed for the moments between one burst's end and the next start.
    EXPECT_LE(idleFrames, 4);
}

// The shipped tent stays solid and shows the hidden hero's outline through it; one with a see-through material turns
// see-through instead. It hides him up to 20 units from its middle, as far out as his body touches its foot.
TEST_F(Props, TentHidesTheHeroAndShowsHimThroughItUntilHeLeaves) {
    const auto outline = mHero->GetComponent<Zorvan3D_OutlineCustom>();
    ASSERT_TRUE(outline);
    const auto solid = Spawn("{extends: props/tent, position: [0, 0, 40]}")->GetComponent<engine::MeshRenderer>();
    const auto material = solid->SharedMaterials().front();
    for (const float before : {20.f, 12.f}) {
        SCOPED_TRACE(before);
        // The tent's middle is at 40, so these stand him at 20, the very edge of hiding, and at
        // 28. The later 19.5 is 20.5 away, just outside.
        StandAt(40.f - before, 0.1f);
        EXPECT_TRUE(mHero->IsInvisibling());
        EXPECT_TRUE(outline->IsEnabled());
        EXPECT_EQ(solid->SharedMaterials().front(), material);
    }
    StandAt(19.5f, 0.1f);
    EXPECT_FALSE(mHero->IsInvisibling());
    EXPECT_FALSE(outline->IsEnabled());
}

TEST_F(Props, ASeeThroughTentTurnsSeeThroughWhileItHidesTheHero) {
    const auto canvas =
        Spawn("{extends: props/tent, position: [0, 0, 40], Zorvan3D_TribeTent: {_isUsingTransparentMaterial: true}}")
            ->GetComponent<engine::MeshRenderer>();
    StandAt(26.f, 0.1f);
    EXPECT_TRUE(mHero->IsInvisibling());
    EXPECT_FALSE(mHero->GetComponent<Zorvan3D_OutlineCustom>()->IsEnabled());
    // Taken while he is hidden and compared after he leaves, so the test needs no knowledge of
    // which materials the tent uses.
    const auto seeThrough = canvas->SharedMaterials().front();
    StandAt(19.5f, 0.1f);
    EXPECT_FALSE(mHero->IsInvisibling());
    EXPECT_NE(canvas->SharedMaterials().front(), seeThrough);
}

TEST_F(Props, VultureClimbsGlidesAndSettlesWhereItBegan) {
    const auto bird = Spawn("{extends: props/vulture, position: [30, 0, -20]}")->FindChild("Bird");
    const Vector3 perch = bird->Position();
    // Each wait begins where the last one ended, so the states must come in this order and not
    // merely occur.
    for (const char* state : {"fly", "hover", "idle"}) {
        EXPECT_TRUE(Within(10.f, [&] { return bird->GetComponent<engine::Animator>()->StateName() == state; }))
            << state;
    }
    EXPECT_LE(engine::Distance(bird->Position(), perch), 0.5f);
}

// A vulture perches in the cell beside a wall, whose face is half a cell away and whose top is 14.3 high. As it rises,
// circles and lands, no feather of it may pass the face below the top.
TEST_F(Props, VultureKeepsItsWingsOutOfTheWallBesideItsRock) {
    constexpr float WALL_TOP = 14.3f;
    constexpr float HALF_CELL = 5.f;
    for (const auto& [kind, side] : {std::pair{"props/vulture", 1.f}, {"props/vulture_west", -1.f}}) {
        const auto prop = Spawn(engine::Format("{{extends: {}, position: [30, 0, -20]}}", kind));
        const auto bird = prop->FindChild("Bird")->GetComponent<engine::ModelRenderer>();
        // The wall stands on the side the bird's kind is made for: its face is at x = 35 for the
        // first kind and at 25 for the second.
        const float face = 30.f + side * HALF_CELL;
        float deepest = -HALF_CELL;  // how far past the face it reaches, below the top
        for (float time = 0.f; time < 12.f; time += FRAME) {
            RunFrames();
            const auto pose = bird->CurrentPose();
            for (const engine::MeshVertex& vertex : bird->SharedMesh()->Vertices()) {
                // Each vertex is moved by its bone's matrix in the current pose, so the wings are
                // measured as they are drawn and not as they were modelled.
                const Vector3 point = engine::TransformPoint(pose[vertex.bone], vertex.position);
                // Multiplying by side makes a positive number mean inside the wall for both kinds:
                // for the second, a feather at x = 24 gives -1 * (24 - 25) = 1. Points above the
                // top are free to pass over.
                if (point.y < WALL_TOP) deepest = std::max(deepest, side * (point.x - face));
            }
        }
        EXPECT_LE(deepest, 0.f) << kind;
        prop->Destroy();
    }
}

TEST_F(Props, RotatorsTurnAboutTheWorldsAxisOrRestBetweenBursts) {
    const auto tilted = Spawn("{rotation: [90, 0, 0], Zorvan3D_RotateObjectWorld: {_ratationSpeed: [0, 1, 0]}}");
    const auto bursts = Spawn("Zorvan3D_RotateObjectWithDelay: {_ratationSpeed: [0, 1, 0], _delay: 2}");
    RunSeconds(1.5f);
    // The tilt lays its up axis along world Z. A quarter turn about the world's Y brings that axis
    // to X, whereas a turn about its own Y would leave it where it was.
    EXPECT_NEAR(tilted->Up().x, 1.f, 0.01f);
    // At 1.5 seconds the delay of 2 has not passed, so it has hardly turned.
    EXPECT_LT(bursts->EulerAngles().y, 2.f);
    RunSeconds(3.f);
    EXPECT_NEAR(bursts->EulerAngles().y, 62.f, 3.f);
}

TEST_F(Props, CopiesOfALogDifferInLook) {
    const auto look = [this] {
        const auto log = Spawn("extends: props/log");
        return log->GetComponentInChildren<engine::MeshRenderer>()->SharedMaterials().front()->MainColor();
    };
    const engine::Color first = look();
    bool differs = false;
    // The look is drawn by chance, so one pair may match. Up to 30 further copies are tried,
    // stopping at the first that differs.
    for (int copy = 0; copy < 30 && !differs; ++copy) differs = look() != first;
    EXPECT_TRUE(differs);
}

}  // namespace
