#include "support/world_test.h"
#include "ui/decor/outline_custom.h"

namespace Zorvan3D {

namespace {

using Decor = WorldTest;
using engine::Vector3;

TEST_F(Decor, EmptyPathsAndCyclesOfNoDurationLeaveItStill) {
    const auto decor = Spawn(R"(
        position: [1, 2, 3]
        Zorvan3D_MovementAnimationLoop: {_listPaths: []}
        Zorvan3D_DynamicAnimationDecorObject: {_isScaling: true, _isMoving: true, _isRotating: true})");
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
    const auto part = whole->FindChild("A")->GetComponent<engine::MeshRenderer>();
    RunFrames();
    const auto merged = whole->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(merged->SharedMesh()->TriangleCount(), 2 * part->SharedMesh()->TriangleCount());
    EXPECT_NEAR(merged->WorldBounds().Center().x, 120.f, 1.f);
    EXPECT_FALSE(part->Object().IsActive());
}

TEST_F(Decor, AnOutlineAddsItsTwoMaterialsWhileEnabled) {
    const auto crate = Spawn(R"(
        ModelRenderer: {model: desert/crate}
        Zorvan3D_OutlineCustom: {_outlineMaskMaterial: outline_mask, _outlineFillMaterial: outline_fill})");
    const auto outline = crate->GetComponent<Zorvan3D_OutlineCustom>();
    const auto& materials = crate->GetComponent<engine::MeshRenderer>()->SharedMaterials();
    outline->SetEnabled(false);
    EXPECT_EQ(materials.size(), 1u);
    outline->SetEnabled(true);
    ASSERT_EQ(materials.size(), 3u);

    outline->SetOutlineMode(OutlineStyle::SilhouetteOnly);
    outline->SetIsNeedsToUpdate(true);
    RunFrames();
    EXPECT_EQ(materials[1]->CurrentLook().depthTest, engine::DepthTest::LessEqual);
    EXPECT_EQ(materials[2]->CurrentLook().depthTest, engine::DepthTest::Greater);
    EXPECT_EQ(materials[2]->CurrentLook().outlineWidth, 0.f);
}

TEST(Outline, FacesThatMeetShareANormal) {
    const Vector3 floor[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    const Vector3 wall[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    engine::Mesh mesh;
    mesh.AddPolygon(floor, {});
    mesh.AddPolygon(wall, {});
    const auto normals = Zorvan3D_OutlineCustom::SmoothNormals(mesh);
    EXPECT_EQ(normals[0], normals[3]);
    EXPECT_NEAR(std::abs(normals[0].x), std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(normals[2], mesh.Vertices()[2].normal);
}

}  // namespace

}  // namespace Zorvan3D
