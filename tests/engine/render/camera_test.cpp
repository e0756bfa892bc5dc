/*
 * Checks that a camera's conversions between world and screen agree with each other and with the
 * view it draws by, for a perspective and an orthographic lens. It also covers which camera counts
 * as the main one, and how a window is divided into picture and bars.
 */
#include "engine/render/camera.h"

#include "engine/platform/window.h"
#include "support/world_test.h"

namespace engine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ScreenPointsRaysAndDrawingAgree) {
    for (const std::string lens : {"fieldOfView: 45", "orthographic: true, orthographicSize: 40"}) {
        const auto camera =
            Spawn("{position: [5, 80, -60], rotation: [55, 0, 0], Camera: {" + lens + "}}")->GetComponent<Camera>();
        const Vector3 point(15.f, 0.f, 12.f);
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // The line of sight meets the ground near z = -4 at x = 5, so the point lies to the right
        // of it and beyond it, which is up on the screen.
        EXPECT_GT(onScreen.x, 270.f) << lens;
        EXPECT_GT(onScreen.y, 480.f) << lens;
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 0.01f) << lens;
        EXPECT_LT(Distance(camera->CurrentView().WorldToScreen(point), onScreen), 0.01f) << lens;

        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 0.01f) << lens;
        EXPECT_TRUE(camera->CurrentView().Sees(point, 1.f)) << lens;
        EXPECT_FALSE(camera->CurrentView().Sees({200.f, 0.f, 0.f}, 1.f)) << lens;
        // This point is about 100 units straight behind the camera, where a test of the sides
        // alone would let it pass.
        EXPECT_FALSE(camera->CurrentView().Sees({5.f, 160.f, -120.f}, 1.f)) << lens;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneSoMarked) {
    Spawn("Camera: {}");
    const Ref<SceneObject> main = Spawn("Camera: {main: true}");
    EXPECT_EQ(Camera::Main(), main->GetComponent<Camera>());
    main->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST(WindowTest, ThePictureGetsBarsOutsideThePortraitRange) {
    EXPECT_EQ(PictureIn({540, 960}), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(PictureIn({450, 1000}), (Rect{0, 0, 450, 1000}));
    // The widest picture is 540:960, so a height of 960 gives 540 across and (1920 - 540) / 2 =
    // 690 on the left.
    EXPECT_EQ(PictureIn({1920, 960}), (Rect{690, 0, 540, 960}));
    EXPECT_NEAR(PictureIn({300, 1000}).height, 700.f, 1.f);
}

}  // namespace
}  // namespace engine
