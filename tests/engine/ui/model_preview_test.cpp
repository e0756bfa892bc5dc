/*
 * Checks that a preview shows its model on a stage outside the interface's tree, filmed by a
 * camera of its own, and that this stage follows the preview's active state and lifetime. The
 * first two tests share the popup that SetUp builds and reach the stage through the parent of
 * Anchor(). The last test ignores that popup, authors a scene of its own and reads the problems
 * that the content reports.
 */
#include "engine/ui/model_preview.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "support/screen_test.h"

using namespace engine;

class ModelPreviewTest : public ScreenTest {
protected:
    // The popup's scale of 0.5 would show up in the anchor's world scale if the stage were still
    // under it. Hidden starts inactive so that the layer test can tell active parts from inactive
    // ones.
    void SetUp() override {
        Show(R"(
  Popup:
    scale: 0.5
    children:
      Left: {extends: kit/preview, at: [-200, 0]}
      Right: {extends: kit/preview, at: [200, 0]}
  Sample: {active: false, children: {Shown: {}, Hidden: {active: false}}}
)");
    }

    ModelPreview& Preview(std::string_view path) { return Get<ModelPreview>(path); }
};

TEST_F(ModelPreviewTest, EachStageLeavesTheInterfaceForAPlaceOfItsOwn) {
    const Ref<SceneObject> left = Preview("Popup/Left").Anchor();
    const Ref<SceneObject> right = Preview("Popup/Right").Anchor();
    EXPECT_FALSE(left->IsInside(*mScreen));
    EXPECT_EQ(left->WorldScale(), Vector3(1.f));
    EXPECT_GE(Distance(left->Position(), right->Position()), ModelPreview::SPACING);
    // The camera stands beside the anchor under the same stage. It draws the Preview layer alone,
    // so a model left on another layer would not appear in the image.
    const Ref<Camera> camera = left->Parent()->FindChild("Camera")->GetComponent<Camera>();
    EXPECT_EQ(camera->CullingMask(), LayerMask::Of(Layer::Named("Preview")));
    EXPECT_EQ(camera->Object().GetLayer(), Layer::Named("Preview"));

    At("Popup").SetLocalScale(Vector3(2.f));  // a popup that pops in leaves the model alone
    EXPECT_EQ(left->WorldScale(), Vector3(1.f));
}

TEST_F(ModelPreviewTest, AModelTakesTheLayerOnItsActivePartsAndTheStageFollowsThePreview) {
    ModelPreview& preview = Preview("Popup/Left");
    const Ref<SceneObject> model = preview.Show(mScreen->FindChild("Sample"));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent(), preview.Anchor());
    EXPECT_EQ(model->LocalPosition(), Vector3(0.f));
    EXPECT_EQ(model->GetLayer(), Layer::Named("Preview"));
    EXPECT_EQ(model->FindChild("Shown")->GetLayer(), Layer::Named("Preview"));
    EXPECT_EQ(model->FindChild("Hidden")->GetLayer(), Layer::Named("Default"));

    const Ref<SceneObject> stage = preview.Anchor()->Parent();
    At("Popup").SetActive(false);
    EXPECT_FALSE(stage->IsActiveInHierarchy());
    At("Popup").SetActive(true);
    EXPECT_TRUE(stage->IsActiveInHierarchy());
    // The stage was fetched beforehand because the preview can't be asked for it once destroyed.
    // Frames run before the check, and the reference then reads as empty.
    At("Popup/Left").Destroy();
    RunFrames();
    EXPECT_FALSE(stage);
}

// A preview inside a page brings a camera of its own, which a bare tail such as `Camera` finds first: the page would
// be drawn into the preview's image, and the screen would show none of it.
TEST_F(ModelPreviewTest, APageDrawnByAPreviewsCameraIsAnErrorAtItsLine) {
    // Only the camera path varies, so the Canvas stays on the sixth line of the text, the line
    // that the expected message names.
    const auto scene = [](std::string_view camera) {
        return "children:\n"
               "  Home:\n"
               "    children:\n"
               "      Camera: {Camera: {}}\n"
               "      Page:\n"
               "        Canvas: {mode: Camera, camera: " +
               std::string(camera) +
               "}\n"
               "        children:\n"
               "          List: {Image: {}, Mask: {}, children: {Tile: {extends: kit/preview}}}\n";
    };
    Author("scenes/Shelf.yaml", scene("Camera"));
    EXPECT_FALSE(mContent->BuildScene("Shelf"));
    EXPECT_THAT(mContent->Problems().Lines(),
                ElementsAre(testing::AllOf(testing::HasSubstr("Shelf.yaml:6: a Canvas needs a camera that draws on the "
                                                              "screen"),
                                           testing::HasSubstr("Home/Page/List/Tile/Stage/Camera"))));

    // From Page, `..` is Home, so this path can only mean Home/Camera and not the one inside the
    // Tile's stage.
    Author("scenes/Shelf.yaml", scene("../Camera"));
    Enter("Shelf");
    EXPECT_THAT(mContent->Problems().Lines(), testing::IsEmpty());
    EXPECT_EQ(mWorld->SceneStage().FindChild("Home/Page")->GetComponent<Canvas>()->RenderCamera(),
              mWorld->SceneStage().FindChild("Home/Camera")->GetComponent<Camera>());
}
