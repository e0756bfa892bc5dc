/*
 * Draws small scenes offscreen and judges them by single pixels and by the number of draws. The
 * fixture fixes the screen at 100 by 100 and AddCamera shows 100 units of height on it, so a world
 * position in front of that camera is also a pixel offset from the middle. Poster lays a texture
 * over the screen, which makes a camera's target visible to the same pixel checks. At and Draws
 * each render anew, so their order matters wherever a target may be drawn again or reused.
 */
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/offscreen.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Covers the whole overlay with a texture.
class Poster : public Drawable {
public:
    bool IsOverlay() const override { return true; }
    void Draw(DrawList& list) const override {
        const auto corner = [&](float x, float y) {
            // The second coordinate is turned over, so the texture's first row lands at the top of
            // the screen.
            return FlatVertex{Vector3(Vector2(x, y) * list.CurrentView().size, 0.f), {x, 1.f - y}};
        };
        list.AddQuads(paint, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }

    Paint paint;
};

// On a screen of 100 by 100, a camera that looks along z at one pixel a unit.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() { mDevice.SetScreenSize({100, 100}); }

    Ref<Camera> AddCamera(const std::string& more = "") {
        return Spawn("{position: [0, 0, -100], Camera: {orthographic: true, orthographicSize: 50, " + more + "}}")
            ->GetComponent<Camera>();
    }

    Ref<ModelRenderer> AddCube(const std::string& color, const std::string& properties = "") {
        return Spawn("{ModelRenderer: {model: {shapes: [{box: 20, shade: 0, glow: 1, color: '" + color + "'}]}}, " +
                     properties + "}")
            ->GetComponent<ModelRenderer>();
    }

    // Pixel rows count downwards while y counts upwards, hence the minus: At(0, 30) reads pixel
    // (50, 20).
    static Color At(int x, int y) { return Unpack(World::Get<Offscreen>().Shoot().At(50 + x, 50 - y)); }
    static int Draws() { return World::Get<Offscreen>().Draw().draws; }
};

TEST_F(DrawingTest, CamerasDrawWhatIsNearestInSightAndInTheirLayers) {
    AddCamera("layers: Default, background: '#0000FF'");
    AddCube("#FF0000", "position: [0, 20, 0]");
    // Spans x from 0 to 20 behind the red cube's -10 to 10, so they overlap at x = 5 and only
    // green is left at x = 15. The negative scale turns the faces' winding round, and the cube
    // must still be drawn from outside.
    AddCube("#00FF00", "position: [10, 20, 30], scale: [-1, 1, 1]");
    // The three white cubes must add no draw: one is in another layer, one is beyond the 50 units
    // seen to each side, and one is disabled.
    AddCube("#FFFFFF", "layer: UI");
    AddCube("#FFFFFF", "position: [200, 0, 0]");
    AddCube("#FFFFFF")->SetEnabled(false);
    EXPECT_EQ(At(5, 20), Color::RED);
    EXPECT_EQ(At(15, 20), Color::GREEN);
    EXPECT_EQ(At(0, 0), Color::BLUE);
    EXPECT_EQ(Draws(), 2);
}

TEST_F(DrawingTest, BonesCarryTheirShapesInOneDraw) {
    AddCamera();
    const Ref<SceneObject> body = Spawn(R"(
ModelRenderer:
  model:
    bones: {Arm: {at: [10, 0, 0]}}
    shapes: [{box: 6, glow: 1, shade: 0}, {box: 6, at: [30, 0, 0], bone: Arm, glow: 1, shade: 0}])");
    // The second box rests 20 units along x from its bone at x = 10. A quarter turn about z swings
    // it to (10, 20) and leaves its old place at (30, 0) black.
    body->FindChild("Arm")->SetLocalEulerAngles({0.f, 0.f, 90.f});
    EXPECT_EQ(At(0, 0), Color::WHITE);
    EXPECT_EQ(At(10, 20), Color::WHITE);
    EXPECT_EQ(At(30, 0), Color::BLACK);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(DrawingTest, AnOwnMaterialChangesOneRendererAndEmitsOnlyWithItsKeyword) {
    AddCamera();
    AddCube("#000000", "position: [30, 0, 0]");
    const Ref<Material> material = AddCube("#000000")->OwnMaterials().front();
    material->SetColor("_EmissionColor", Color::GREEN);
    // The colour alone changes nothing; the keyword must be on as well. The cube at x = 30 has the
    // same look and must stay black throughout, as it does not share this material.
    EXPECT_EQ(At(0, 0), Color::BLACK);
    material->SetKeywordEnabled("_EMISSION", true);
    EXPECT_EQ(At(0, 0), Color::GREEN);
    EXPECT_EQ(At(30, 0), Color::BLACK);
}

TEST_F(DrawingTest, OutlinesFollowTheirDepthTests) {
    AddCamera();
    AddCube("#0000FF", "position: [-20, 0, -40], scale: 2");  // hides the left half
    const Ref<ModelRenderer> cube = AddCube("#00FF00");
    std::vector<Vector3> corners;
    // Directions from the centre through the corners let the rim grow outwards on all sides, where
    // face normals would tear it apart at the edges.
    for (const MeshVertex& vertex : cube->SharedMesh()->Vertices()) corners.push_back(Normalized(vertex.position));
    cube->SharedMesh()->SetOutlineNormals(corners);
    const auto mask = mContent->LoadAsset<Material>("outline_mask")->Copy();
    const auto fill = mContent->LoadAsset<Material>("outline_fill")->Copy();
    fill->SetColor("_OutlineColor", Color::RED);
    fill->SetFloat("_OutlineWidth", 60.f);
    // The mask comes before the fill, because the fill leaves out the pixels the mask has marked.
    // Both stay in local variables, so the tests below can change them between shots.
    cube->SetSharedMaterials({Material::Plain(), mask.get(), fill.get()});

    // The hidden rim, the hidden body, the visible body and the visible rim.
    const auto across = [&](float maskTest, float fillTest) {
        mask->SetFloat("_ZTest", maskTest);
        fill->SetFloat("_ZTest", fillTest);
        return std::array{At(-12, 0), At(-5, 0), At(5, 0), At(12, 0)};
    };
    // The body reaches x = -10 and 10, so -12 and 12 lie on the rim. As the results show, a fill
    // test of 8 gives the rim everywhere, 4 only where it is in plain view, and 5 only where
    // something hides it.
    EXPECT_EQ(across(8, 8), (std::array{Color::RED, Color::BLUE, Color::GREEN, Color::RED}));
    EXPECT_EQ(across(8, 4), (std::array{Color::BLUE, Color::BLUE, Color::GREEN, Color::RED}));
    EXPECT_EQ(across(8, 5), (std::array{Color::RED, Color::BLUE, Color::GREEN, Color::BLACK}));
    // Now the mask marks only the visible half of the body, so the fill also covers the hidden
    // half at x = -5.
    EXPECT_EQ(across(4, 8), (std::array{Color::RED, Color::RED, Color::GREEN, Color::RED}));
}

TEST_F(DrawingTest, ATargetShowsUprightAndClearWhereNothingWasDrawn) {
    // The screen's own camera sees just the UI layer, so red can reach the screen only through the
    // target on the poster. Blue below shows that the target is clear there.
    AddCamera("layers: UI, background: '#0000FF'");
    AddCube("#FF0000", "position: [0, 30, 0]");
    Add<Poster>()->paint.texture = AddCamera("targetSize: 64")->Target();
    EXPECT_EQ(At(0, 30), Color::RED);
    EXPECT_EQ(At(0, -30), Color::BLUE);
}

TEST_F(DrawingTest, ATargetIsDrawnAgainOnlyWhenWhatItShowsHasChanged) {
    AddCamera("layers: UI, background: '#0000FF'");
    const Ref<ModelRenderer> cube = AddCube("#FF0000", "position: [0, 30, 0]");
    Add<Poster>()->paint.texture = AddCamera("targetSize: 64")->Target();
    // One draw puts the cube into the target and one puts the poster on the screen.
    EXPECT_EQ(Draws(), 2);
    EXPECT_EQ(Draws(), 1);  // the poster alone

    cube->Object().SetPosition({0.f, -30.f, 0.f});
    // Reading the pixel has already brought the target up to date with the move, so the two draws
    // counted further down come from the change of material alone.
    EXPECT_EQ(At(0, -30), Color::RED);
    EXPECT_EQ(At(0, 30), Color::BLUE);
    const auto tinted = Material::Plain()->Copy();
    tinted->SetColor("_Color", Color::BLACK);
    cube->SetSharedMaterials({tinted.get()});
    EXPECT_EQ(Draws(), 2);
    EXPECT_NE(At(0, -30), Color::RED);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(DrawingTest, PaintsAreOrderedJoinedAndKeptCurrent) {
    Texture texture(Pixels(4, 4, Pack(Color::RED)));
    // The poster added first has the highest order and must still end on top. The two without a
    // texture can share one draw, which makes two in all.
    Add<Poster>()->paint = {.texture = &texture, .order = 2};
    Add<Poster>()->paint = {.order = 1};
    Add<Poster>();
    EXPECT_EQ(At(-25, 40), Color::RED);
    EXPECT_EQ(Draws(), 2);

    // Replaces rows 2 and 3 of four, the lower half on screen. Each row covers 25 pixels, so y =
    // 40 reads row 0 and y = -40 reads row 3.
    texture.Write(0, 2, Pixels(4, 2, Pack(Color::GREEN)));
    EXPECT_EQ(At(-25, 40), Color::RED);
    EXPECT_EQ(At(-25, -40), Color::GREEN);
}

// Over black, a translucent texture shows its colours with the alpha multiplied in, rounded to the nearest. Nine
// pixels, so that some fall past a whole number of fours.
TEST_F(DrawingTest, TranslucentTexturesShowTheirColoursTimesTheirAlpha) {
    const Ref<Poster> poster = Add<Poster>();
    for (const PackedColor straight : {PackedColor{200, 100, 50, 128}, PackedColor{255, 255, 255, 1},
                                       PackedColor{17, 250, 3, 254}, PackedColor{0, 128, 255, 77}}) {
        Texture texture(Pixels(3, 3, straight));
        poster->paint.texture = &texture;
        const PackedColor shown = World::Get<Offscreen>().Shoot().At(50, 50);
        // Adding 127 before dividing by 255 rounds to the nearest: 200 at alpha 128 gives 25727 /
        // 255 = 100.
        const auto times = [&](std::uint8_t channel) { return (channel * straight.a + 127) / 255; };
        // The plus signs widen the channels to int, the type that times returns, as arrays of
        // different types do not compare.
        EXPECT_EQ((std::array{+shown.r, +shown.g, +shown.b}),
                  (std::array{times(straight.r), times(straight.g), times(straight.b)}));
        // The texture ends with this pass of the loop, so the poster must let go of its pointer
        // first.
        poster->paint.texture = nullptr;
    }
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunAndLampsLightWhatIsNear) {
    // Looking straight down, the screen's x and y are the world's x and z.
    Spawn("{position: [0, 100, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 50}}");
    Spawn("ModelRenderer: {model: {shapes: [{box: [100, 2, 100], at: [0, -1, 0], color: '#808080'}]}}");
    AddCube("#FF0000", "position: [0, 10, 0]")->SetCastsShadow(true);
    // Taken before the lamp exists and far from the cube, this is the sunlit floor that the later
    // readings are measured against.
    const float floor = At(-40, -40).g;
    EXPECT_NEAR(floor, 0.5f, 0.02f);
    // The cube covers x from -10 to 10, so both points are bare floor beside it, and only the side
    // away from the sun is darker.
    EXPECT_LT(At(18, 5).g, floor * 0.9f);
    EXPECT_NEAR(At(-18, 5).g, floor, 0.01f);

    Spawn("{position: [-50, 5, -50], Light: {range: 40}}");
    // The point is 15 units from the lamp, well within its range of 40; the far corner is more
    // than 130 away and must keep its light.
    EXPECT_GT(At(-40, -40).g, floor * 1.2f);
    EXPECT_NEAR(At(45, 45).g, floor, 0.05f);
}

}  // namespace
}  // namespace engine
