/*
 * Checks how clips and their tracks turn keys into values: sampling between keys, looping,
 * mirroring, the reach of a path and the properties of interface objects. The track tests sample
 * directly, while the others spawn a body with an animator and read the results from its children
 * after some time has run.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using ClipTest = WorldTest;

TEST(TrackTest, SmoothKeysAreMetAndNeverOvershot) {
    // A steep rise followed by a nearly flat one is where a smooth curve tends to swing past its
    // keys. The loop below demands that it never falls.
    const Track track({{0.f, Vector4(0.f)}, {0.1f, Vector4(9.f)}, {1.f, Vector4(10.f)}});
    EXPECT_EQ(track.Sample(0.1f).x, 9.f);
    for (float at = 0.f; at < 1.f; at += 0.01f) EXPECT_LE(track.Sample(at).x, track.Sample(at + 0.01f).x) << at;
}

TEST(TrackTest, ALoopRunsOnFromItsLastKeyToItsFirst) {
    // From the key at 0.75 round to the one at 1.25 is half a pass, falling from 8 to 0. Time 1 is
    // halfway, giving 4; 0.125 is three quarters of the way, giving 2.
    const Track track({{0.25f, Vector4(0.f)}, {0.75f, Vector4(8.f)}}, Interpolation::Linear, true);
    EXPECT_EQ(track.Sample(1.f).x, 4.f);
    EXPECT_EQ(track.Sample(0.125f).x, 2.f);
}

TEST_F(ClipTest, AMirroredLimbFollowsHalfAPassLaterOnTheOtherSide) {
    const Ref<SceneObject> body = Spawn(R"(
Animator:
  machine:
    states: [{name: run, clip: {loop: true, mirror: {L: R}, turn: {R: [0.1: [40, 0, 10], 0.3: 0, 0.6: [-40, 0, 0]]}}}]
children: {L: {}, R: {}}
)");
    RunSeconds(0.6f);
    EXPECT_LT(Angle(body->FindChild("R")->LocalRotation(), FromEuler(-40.f, 0.f, 0.f)), 0.1f);
    // At 0.6 the left limb shows what the right one did at 0.1, which is (40, 0, 10), with the
    // roll's sign turned for the other side.
    EXPECT_LT(Angle(body->FindChild("L")->LocalRotation(), FromEuler(40.f, 0.f, -10.f)), 0.1f);
}

// What a caller keeps clear of the path, such as a rising number's, it learns without playing the clip.
TEST_F(ClipTest, ItsReachHoldsTheWholePathOfATargetAndNothingOfOneItDoesNotMove) {
    const Ref<SceneObject> body = Spawn(R"(
Animator: {machine: {states: [{name: rise, clip: {move: {Label: [0: [0, 30, 0], 0.2: [-4, 130, 0], 1: [0, 175, 0]]}, turn: {Other: [0: 0, 1: [0, 90, 0]]}}}]}}
children: {Label: {}, Other: {}}
)");
    const AnimationClip& clip = *body->GetComponent<Animator>()->ClipForState("rise");
    const Bounds reach = clip.Reach("Label");
    // Each corner gathers its extremes from different keys: x = -4 comes from the middle one and y
    // = 30 from the first.
    EXPECT_EQ(reach.min, Vector3(-4.f, 30.f, 0.f));
    EXPECT_EQ(reach.max, Vector3(0.f, 175.f, 0.f));
    EXPECT_TRUE(clip.Reach("Other").IsEmpty());
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const Vector3 at = body->FindChild("Label")->LocalPosition();
        // The box is widened by a thousandth, so rounding at its faces does not count as leaving
        // it.
        EXPECT_TRUE(Bounds::Around(reach.Center(), reach.Size() + Vector3(0.001f)).Contains(at)) << frame;
    }
}

TEST_F(ClipTest, ItDrivesInterfaceObjectsAndHoldsItsLastPose) {
    const Ref<SceneObject> card = Spawn(R"(
Animator:
  machine:
    states:
      - name: open
        clip:
          move: {Bar: [0: 0, 1: [0, 30, 0]]}
          size: {Bar: [0: 0, 1: [50, 0]]}
          color: {Bar: [0: white, 1: "#FF0000"]}
          alpha: {Bar: [0: 1, 1: 0.5]}
          fill: {Bar: [0: 0, 1: 0.75]}
          active: {Star: [0: false, 0.5: true]}
children:
  Bar: {RectTransform: {at: [10, 10], size: [100, 20]}, Image: {sprite: null}}
  Star: {}
)");
    RunSeconds(0.4f);
    EXPECT_FALSE(card->FindChild("Star")->IsActive());
    // Well past the clip's end, so what follows is the held last pose.
    RunSeconds(2.f);
    EXPECT_TRUE(card->FindChild("Star")->IsActive());

    const Ref<RectTransform> rect = card->GetComponentInChildren<RectTransform>();
    // Move and size add to what the object was authored with: 10 + 30 = 40 in height and 100 + 50
    // = 150 in width. Colour, alpha and fill are set outright.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10.f, 40.f));
    EXPECT_EQ(rect->Size(), Vector2(150.f, 20.f));
    EXPECT_EQ(rect->GetComponent<Image>()->GetColor(), Color::RED.WithAlpha(0.5f));
    EXPECT_EQ(rect->GetComponent<Image>()->FillAmount(), 0.75f);
}

}  // namespace
