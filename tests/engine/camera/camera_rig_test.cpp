#include "engine/camera/camera_rig.h"

#include "engine/camera/blend_list_camera.h"
#include "engine/camera/camera_noise.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class CameraRigTest : public WorldTest {
protected:
    CameraRigTest()
        : mRig(Spawn(R"(
CameraRig: {camera: Lens, solo: Follow}
BoxConfiner: {center: [0, 0, 50], size: [20, 0, 100]}
BlendListCamera: {entries: [{camera: Intro, hold: 1}, {camera: Follow, blend: 1}]}
children:
  Lens: {Camera: {}}
  Hero: {position: [0, 0, 20]}
  Follow:
    rotation: [50, 0, 0]
    VirtualCamera: {follow: Hero, offset: [0, 100, -80], fieldOfView: 40}
    CameraNoise: {profile: {}}
  Intro: {position: [0, 20, 0], VirtualCamera: {fieldOfView: 60}}
)")) {}

    Vector3 Eye() const { return mRig->FindChild("Lens")->Position(); }

    Ref<SceneObject> mRig;
};

TEST_F(CameraRigTest, ItStartsOnItsTargetEvenWhenPausedAndThenTrailsItInsideTheBox) {
    Time::SetScale(0.f);
    RunFrames();
    EXPECT_EQ(Eye(), Vector3(0.f, 100.f, -60.f));
    EXPECT_NEAR(mRig->FindChild("Lens")->EulerAngles().x, 50.f, 0.01f);

    Time::SetScale(1.f);
    mRig->FindChild("Hero")->SetPosition({40.f, 0.f, 90.f});
    RunFrames();
    EXPECT_THAT(Eye().z, testing::AllOf(testing::Gt(-60.f), testing::Lt(-30.f)));
    RunSeconds(2.f);
    EXPECT_LT(Distance(Eye(), {10.f, 100.f, 10.f}), 0.01f);
}

TEST_F(CameraRigTest, ABlendListHoldsBlendsAndOutlivesItsEarlierCameras) {
    mRig->GetComponent<CameraRig>()->SetSolo(mRig->GetComponent<BlendListCamera>());
    RunSeconds(0.9f);
    EXPECT_EQ(Eye(), Vector3(0.f, 20.f, 0.f));
    RunSeconds(0.6f);
    EXPECT_LT(Distance(Eye(), {0.f, 60.f, -30.f}), 0.01f);
    EXPECT_NEAR(mRig->GetComponentInChildren<Camera>()->FieldOfView(), 50.f, 0.01f);
    RunSeconds(0.6f);
    mRig->FindChild("Intro")->SetActive(false);
    RunSeconds(5.f);
    EXPECT_EQ(Eye(), Vector3(0.f, 100.f, -60.f));
}

TEST_F(CameraRigTest, AShakeFreezesWithTheGameAndLeavesNoTrace) {
    RunFrames();
    const Vector3 steady = Eye();
    const Ref<CameraNoise> noise = mRig->GetComponentInChildren<CameraNoise>();
    noise->SetAmplitudeGain(2.f);
    noise->SetFrequencyGain(5.f);
    RunFrames();
    const Vector3 shaken = Eye();
    RunFrames();
    EXPECT_NE(Eye(), shaken);

    const Vector3 frozen = Eye();
    Time::SetScale(0.f);
    RunFrames(3);
    EXPECT_EQ(Eye(), frozen);
    noise->SetAmplitudeGain(0.f);
    RunFrames();
    EXPECT_EQ(Eye(), steady);
}

}  // namespace
