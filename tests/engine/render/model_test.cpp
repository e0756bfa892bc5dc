/*
 * Builds models from short texts and checks their geometry, bones, colours, error reports, ray
 * hits and icons. Load writes the text to one fixed file and loads it as the asset "tested", so a
 * second call in a test replaces the first model's text. Most tests then read the shared mesh
 * directly; those about posing spawn an object, whose bones are child objects that can be moved.
 */
#include "engine/render/model.h"

#include "engine/render/model_renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ModelTest : public WorldTest {
protected:
    Ref<Model> Load(const std::string& text) {
        Author("models/tested.yaml", text);
        return mContent->LoadAsset<Model>("tested");
    }
};

// Right only for a closed surface whose faces all point outwards.
float Volume(const Mesh& mesh) {
    const Mesh::Indices indices = mesh.AllTriangles();
    // The origin is moved off the shapes. For a closed surface that changes nothing, but a missing
    // face lying in a plane through the old origin would add zero and go unnoticed.
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[indices[i]].position - Vector3(3.f, 5.f, 7.f); };
    float volume = 0.f;
    // Each triangle adds six times the signed volume of the tetrahedron it forms with the origin;
    // faces turned inwards count negative.
    for (std::size_t i = 0; i < indices.size(); i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
    return volume / 6.f;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow by hand. A box of 2 bevelled by 1 shrinks to an octahedron, 4/3; a
    // four-sided cylinder 2 across has a base of 2, times 5 is 10; the last is a core of 4 and two
    // tapering ends of 7/6. The L shape is given in both directions and must face outwards either
    // way.
    const std::pair<std::string, float> cases[] = {
        {"box: [2, 3, 4]", 24.f},
        {"box: 2, bevel: 1", 4.f / 3.f},
        {"box: [2, 3, 2], taper: 0", 4.f},
        {"box: 1, at: [2, 0, 0], mirror: true, repeat: 3, step: [0, 2, 0]", 6.f},
        {"cylinder: [2, 5, 2], sides: 4", 10.f},
        {"ball: 2, sides: 64", 4.19f},
        {"lathe: [[1, 0], [1, 1], [0, 4]], sides: 4", 4.f},
        {"extrude: [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], width: 2", 10.f},
        {"extrude: [[0, 3], [1, 3], [1, 1], [3, 1], [3, 0], [0, 0]], width: 2", 10.f},
        {"extrude: [[0, 0], [2, 0], [2, 2], [0, 2]], width: 2, bevel: 0.5", 6.33f},
    };
    for (const auto& [shape, volume] : cases) {
        EXPECT_NEAR(Volume(*Load("shapes: [{" + shape + "}]")->SharedMesh()), volume, 0.02f) << shape;
    }
}

TEST_F(ModelTest, MirroredShapesRideOnTheTwinBone) {
    const Ref<Model> model = Load(R"(
bones: {ArmR: {at: [2, 0, 0], mirror: true}, HandR: {parent: ArmR, at: [4, 0, 0], mirror: true}}
shapes: [{mirror: true, shapes: [{box: 1, at: [4, 0, 0], bone: HandR}]}])");
    const std::vector<Bone>& bones = model->Rig().Bones();
    for (const MeshVertex& vertex : model->SharedMesh()->Vertices()) {
        // The box spans x from 3.5 to 4.5 and its mirror image the same on the negative side, so
        // the sign of x tells which hand must carry a vertex.
        EXPECT_EQ(bones[vertex.bone].name, vertex.position.x > 0.f ? "HandR" : "HandL");
        EXPECT_EQ(bones[bones[vertex.bone].parent].name, vertex.position.x > 0.f ? "ArmR" : "ArmL");
    }
}

TEST_F(ModelTest, ColoursPassThroughIncludedModelsWithoutChangingThem) {
    Author("models/gem.yaml", "{palette: {stone: '#FF0000'}, shapes: [{box: 1, color: stone, shade: 0}]}");
    // The gem's stone takes the ring's accent, so overriding accent reaches through to the
    // included shape. The gem loaded by itself must still be red afterwards.
    const Ref<Model> ring = Load("{palette: {accent: '#00FF00'}, shapes: [{model: gem, palette: {stone: accent}}]}");
    EXPECT_EQ(ring->SharedMesh()->Vertices()[0].color, Pack(Color::GREEN));
    EXPECT_EQ(ring->SharedMesh({{"accent", Color::BLUE}})->Vertices()[0].color, Pack(Color::BLUE));
    EXPECT_EQ(mContent->LoadAsset<Model>("gem")->SharedMesh()->Vertices()[0].color, Pack(Color::RED));
}

TEST_F(ModelTest, FaultsAreReportedAtTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"box: 1, color: mauve", "no colour 'mauve'"}, {"box: 1, bone: Tail", "no bone 'Tail'"},
        {"box: 1, ball: 1", "a shape is exactly one"}, {"extrude: [[0, 0]]", "an extrusion needs"},
        {"ball: 1, sides: 2", "'sides' is from 3"},    {"model: tested", "a model cannot contain itself"},
    };
    for (const auto& [shape, message] : cases) {
        // The faulty shape is put on the third line of the text, which is the line the message
        // must name.
        Load("shapes:\n  - {box: 1}\n  - {" + shape + "}");
        EXPECT_THAT(mContent->Problems().Lines(), Contains(HasSubstr("models/tested.yaml:3: " + message)));
    }
}

TEST_F(ModelTest, ACopyIsPosedByItsOwnBones) {
    const Ref<SceneObject> hero = Spawn("ModelRenderer: {model: heroes/kestrel}");
    const Ref<SceneObject> twin = Instantiate(hero);
    EXPECT_EQ(twin->GetComponent<ModelRenderer>()->RootBone(), twin->FindChild("Hips"));
    // The path is looked up below the copy, so its whole chain of bones must have been copied too.
    EXPECT_TRUE(twin->FindChild("Hips/Chest/ArmR/ForearmR/HandR/Weapon"));
}

// A ray meets the model where its bones hold it now, not where it stood at rest, and no further than it is asked to.
TEST_F(ModelTest, ARayMeetsTheModelAsPosed) {
    Load("{bones: {Arm: {at: [0, 0, 0]}}, shapes: [{box: 2, bone: Arm}]}");
    const Ref<SceneObject> body = Spawn("ModelRenderer: {model: tested}");
    const ModelRenderer& model = *body->GetComponent<ModelRenderer>();
    // The direction is 5 long, yet the hit is expected at 9, from z = -10 to the face at z = -1:
    // results are in units of distance, not multiples of the direction.
    const Ray straight{{0.f, 0.f, -10.f}, {0.f, 0.f, 5.f}};
    // A miss becomes -1, which fails the comparison instead of throwing.
    EXPECT_NEAR(model.Raycast(straight, 50.f).value_or(-1.f), 9.f, 1e-4f);
    EXPECT_FALSE(model.Raycast(straight, 8.f));
    // A ray that starts inside the box meets the far face from within.
    EXPECT_NEAR(model.Raycast({{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}}, 50.f).value_or(-1.f), 1.f, 1e-4f);

    body->FindChild("Arm")->SetLocalPosition({5.f, 0.f, 0.f});
    // At rest the box lay in this ray's way; with the arm moved by 5 it spans x from 4 to 6.
    EXPECT_FALSE(model.Raycast(straight, 50.f));
    EXPECT_NEAR(model.Raycast({{5.f, 0.f, -10.f}, {0.f, 0.f, 1.f}}, 50.f).value_or(-1.f), 9.f, 1e-4f);
}

TEST_F(ModelTest, AnIconIsFittedAndOutlined) {
    const Pixels icon =
        Load("{icon: {turn: 0}, shapes: [{box: [40, 10, 1], color: '#FF0000', glow: 1, shade: 0}]}")->Icon(100);
    // The box is 40 wide and 10 high, so its width decides the fit: red reaches nearly to both
    // sides, with the rim beyond it, while row 20 is far above the shape and stays clear.
    EXPECT_EQ(icon.At(6, 50), Pack(Color::RED));
    EXPECT_EQ(icon.At(93, 50), Pack(Color::RED));
    EXPECT_EQ(icon.At(3, 50), (PackedColor{16, 20, 43}));
    EXPECT_EQ(icon.At(50, 20).a, 0);
}

}  // namespace
}  // namespace engine
