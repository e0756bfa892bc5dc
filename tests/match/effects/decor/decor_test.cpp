/*
 * Checks the decorative effects of a match by what they leave behind: the scale of a popping
 * object, the materials of an outlined model, the corners of a particle drawn on a canvas, and the
 * normals that an outline is built from. Most tests spawn an object from an inline description,
 * run some frames and read its components or a draw list. The last one needs no world and smooths
 * the normals of a mesh made by hand.
 */
#include <cmath>

#include "engine/base/text.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "match/effects/decor/object_animation.h"
#include "match/effects/decor/outline_custom.h"
#include "match/effects/decor/particle_system_ui.h"
#include "support/screen_test.h"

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
    // Held by reference, so the sizes and entries read below follow each switch of the outline.
    const auto& materials = crate->GetComponent<engine::MeshRenderer>()->SharedMaterials();
    outline->SetEnabled(false);
    EXPECT_EQ(materials.size(), 1u);
    outline->SetEnabled(true);
    // One material of the model's own at index 0, then the outline's two at 1 and 2.
    ASSERT_EQ(materials.size(), 3u);

    outline->SetOutlineMode(OutlineStyle::SilhouetteOnly);
    outline->SetIsNeedsToUpdate(true);
    RunFrames();
    EXPECT_EQ(materials[1]->CurrentLook().depthTest, engine::DepthTest::LessEqual);
    EXPECT_EQ(materials[2]->CurrentLook().depthTest, engine::DepthTest::Greater);
    EXPECT_EQ(materials[2]->CurrentLook().outlineWidth, 0.f);
}

using CanvasParticles = ScreenTest;

// A glint over a button: a square of its size, turned by its angle, which lets the touches through to what is below.
TEST_F(CanvasParticles, AGlintIsASquareOfItsSizeTurnedByItsAngleAndTakesNoTouches) {
    int clicks = 0;
    // A square turned by 90 degrees fills the same box as one not turned, so the size alone cannot
    // show the turn; the place of the first corner does.
    for (const float angle : {0.f, 90.f}) {
        Show(engine::Format(R"(
          Key: {{RectTransform: {{size: 300}}, Image: {{}}, Button: {{}}}}
          Glint:
            ParticleSystem: {{local: true, burst: 1, life: 9, size: 40, angle: {}, speed: 0}}
            Zorvan3D_ParticleSystemUIForCanvasOverlay: {{hit: true}})",
                            angle));
        const auto key = At("Key").GetComponent<engine::Button>();
        key->OnClick().Add(key, [&clicks] { ++clicks; });
        RunFrames();

        engine::DrawList list;
        list.Begin(engine::View::Overlay(2.f * CENTER));
        for (const auto& canvas : engine::FindAll<engine::Canvas>()) canvas->Draw(list);
        list.Finish();
        // The key is drawn first, and the glint over it.
        ASSERT_EQ(list.FlatVertices().size(), 8u);
        const std::span glint(list.FlatVertices().end() - 4, list.FlatVertices().end());
        engine::Bounds box;
        for (const auto& vertex : glint) box.Include(vertex.position);
        EXPECT_NEAR(box.max.x - box.min.x, 40.f, 0.01f) << angle;
        EXPECT_NEAR(box.max.y - box.min.y, 40.f, 0.01f) << angle;
        // The first corner is the bottom left of the square, which a quarter turn clockwise takes to the top left.
        const engine::Vector3 first = glint.front().position;
        EXPECT_NEAR(first.y, angle == 0.f ? box.min.y : box.max.y, 0.01f) << angle;
        EXPECT_NEAR(first.x, box.min.x, 0.01f) << angle;

        // One click is due from each pass, which gives the 2 at the end only if the glint, though
        // described with hit: true, lets the tap through.
        Tap(CENTER);
        // The screen goes before the next pass shows its own, or the next draw list would hold
        // more than eight vertices.
        mScreen->Destroy();
        RunFrames();
    }
    EXPECT_EQ(clicks, 2);
}

TEST(Outline, FacesThatMeetShareANormal) {
    // The floor lies in y = 0 and the wall in x = 0, so a normal shared by both has two equal
    // parts of sqrt(0.5), about 0.707. Vertices 0 to 2 are the floor's and 3 to 5 the wall's: 0
    // and 3 are the same point, while 2, at (1, 0, 0), belongs to the floor alone and keeps its
    // normal.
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
