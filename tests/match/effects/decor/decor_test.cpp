#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "match/effects/decor/object_animation.h"
#include "match/effects/decor/outline_custom.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using MatchDecor = WorldTest;
using engine::Vector3;

TEST_F(MatchDecor, APopInterruptedByAnotherEndsAtRest) {
    const auto object = Spawn("{scale: 2, Zorvan3D_ObjectAnimation: {_isUsingScaleObject: true, _startScale: 3}}");
    const auto pop = object->GetComponent<Zorvan3D_ObjectAnimation>();
    pop->SetValueChangeAnimation();
    pop->PlayAnimation();
    RunFrames(4);
    EXPECT_GT(object->LocalScale().x, 2.5f);
    pop->PlayAnimation();
    RunSeconds(0.3f);
    EXPECT_EQ(object->LocalScale().x, 2.f);
}

TEST_F(MatchDecor, AnOutlineAddsItsTwoMaterialsWhileEnabled) {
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
