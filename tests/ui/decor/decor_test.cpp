/*
 * Spawns small pieces of scenery from inline text, lets them run for a known time and checks where
 * they end up. The cases are components with nothing to do, components that move their objects,
 * and a parent that merges its children's meshes.
 */
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using Decor = WorldTest;
using engine::Vector3;

TEST_F(Decor, EmptyPathsAndCyclesOfNoDurationLeaveItStill) {
    const auto decor = Spawn(R"(
        position: [1, 2, 3]
        Zorvan3D_MovementAnimationLoop: {_listPaths: []}
        Zorvan3D_DynamicAnimationDecorObject: {_isScaling: true, _isMoving: true, _isRotating: true})");
    // The comparisons are exact, and NaN equals nothing, so a division by a zero duration would
    // fail here.
    RunFrames(3);
    EXPECT_EQ(decor->Position(), Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(decor->LocalScale(), Vector3(1.f));
}

TEST_F(Decor, CurvesPathsAndGroupsMoveTheirObjects) {
    const auto decor = Spawn(R"(
        Zorvan3D_TransformEffectTrigger: {effects: [{_effects: [Cloud], _delayTime: 0.5, _movingSpeed: [1, 0, 0]}]}
        children:
          Cloud: {active: false}
          Goal: {position: [0, 0, 8]}
          Bird: {Zorvan3D_MovementAnimationLoop: {_listPaths: [Goal]}}
          Buoy:
            Zorvan3D_DynamicAnimationDecorObject:
              {_isMoving: true, _durationTimeMove: 2, _rateMove: 10, _animationCurveMoveYDirection: [[0, 0], [1, 1]]})");
    // After one second the Buoy is halfway through its 2 s cycle: the curve gives 0.5, times the
    // rate of 10 makes 5. The Cloud waits 0.5 s and covers 30 in the rest, so a speed of 1 amounts
    // to 60 units a second.
    RunSeconds(1.f);
    EXPECT_NEAR(decor->FindChild("Cloud")->Position().x, 30.f, 2.f);
    EXPECT_NEAR(decor->FindChild("Bird")->Position().z, 6.f, 0.2f);
    EXPECT_NEAR(decor->FindChild("Buoy")->Position().y, 5.f, 0.2f);
}

TEST_F(Decor, MergedPartsKeepTheirPlaces) {
    const auto whole = Spawn(R"(
        position: [100, 0, 0]
        MeshRenderer: {}
        Zorvan3D_CombineMesh: {_sharedMaterial: null}
        children:
          A: {ModelRenderer: {model: desert/crate}}
          B: {position: [40, 0, 0], ModelRenderer: {model: desert/crate}})");
    // Taken before the frames run, because merging switches the parts off.
    const auto part = whole->FindChild("A")->GetComponent<engine::MeshRenderer>();
    RunFrames();
    const auto merged = whole->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(merged->SharedMesh()->TriangleCount(), 2 * part->SharedMesh()->TriangleCount());
    // The crates stand at x 100 and 140, so the middle is 120; losing either the parent's or the
    // child's offset would shift it.
    EXPECT_NEAR(merged->WorldBounds().Center().x, 120.f, 1.f);
    EXPECT_FALSE(part->Object().IsActive());
}

}  // namespace

}  // namespace Zorvan3D
