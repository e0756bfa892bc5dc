#include "engine/base/rotation.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "support/screen_test.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// A shipped weapon preview beside the clear image that a page turns it with.
class WeaponPreviewTurn : public ScreenTest {
protected:
    void SetUp() override {
        Show("{Touch: {RectTransform: {size: 400}, Image: {color: clear}, Zorvan3D_TouchOnImageToRotateModelUI: {}}}");
        mPreview = Spawn("extends: weapons/previews/pistol_1");
        RunFrames();
        mRest = mPreview->Rotation();
    }

    // The furthest that it stands from its rest over the seconds, and whether it passed edge-on to a camera before it.
    std::pair<float, bool> Turn(float seconds) {
        float furthest = 0.f;
        bool edgeOn = false;
        for (float time = 0.f; time < seconds; time += 0.1f) {
            RunSeconds(0.1f);
            furthest = std::max(furthest, Angle(mRest, mPreview->Rotation()));
            edgeOn = edgeOn || std::abs(Angle(mRest, mPreview->Rotation()) - 90.f) < 10.f;
        }
        return {furthest, edgeOn};
    }

    Ref<SceneObject> mPreview;
    Quaternion mRest;
};

TEST_F(WeaponPreviewTurn, OnAPageItSwaysWithinTheAnglesWhereItReadsAndInTheWorldItTurnsRightRound) {
    auto& viewer = *mPreview->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>();
    const auto [roundFurthest, roundEdgeOn] = Turn(12.f);
    EXPECT_GT(roundFurthest, 170.f);
    EXPECT_TRUE(roundEdgeOn);

    // The sway is about the rest that it was set at, wherever the turn round left it.
    viewer.SetTouchOnImageToRotateModelUI(
        Ref<Zorvan3D_TouchOnImageToRotateModelUI>(&Get<Zorvan3D_TouchOnImageToRotateModelUI>("Touch")));
    const auto [swayFurthest, swayEdgeOn] = Turn(12.f);
    EXPECT_GT(swayFurthest, 20.f);  // it still moves
    EXPECT_LT(swayFurthest, 45.f);
    EXPECT_FALSE(swayEdgeOn);
}

}  // namespace
