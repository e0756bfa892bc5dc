/*
 * Checks the movement joystick by feeding touches to the input and recording the speed and
 * direction that it sends through the hub. The fixture enters a running stage, finds the joystick
 * and listens to both events, with the joystick as the key under which the listeners are later
 * removed. Most tests then drag from one start point, change something under the finger, such as
 * the pause or the joystick itself, and check that the hero is told to stop.
 */
#include "match/flow/virtual_joystick.h"

#include "core/save/save_and_load_data_manager.h"
#include "engine/input/input.h"
#include "support/stage_test.h"

namespace {

using namespace Zorvan3D;
using engine::Vector2;

constexpr Vector2 START{270.f, 400.f};
// The drag at which the knob is at its full reach and the traction is 1.
constexpr float TRAVEL = 55.f;  // pixels

class VirtualJoystick : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The setting is kept in the save, so it is put in a known state before the stage is
        // entered.
        SetFollowing(false);
        EnterAndThaw();
        mStick = engine::Find<Zorvan3D_BaseVirtualJoystick>();
        Hub().OnChangeHeroSpeed.Add(mStick, [this](float traction) { mTraction = traction; });
        Hub().OnUpdateHeroMovementDirection.Add(mStick, [this](Vector2 direction) { mDirection = direction; });
    }
    // The joystick lets go as the world ends, which is after this part of the fixture has gone.
    void TearDown() override {
        Hub().OnChangeHeroSpeed.RemoveAll(mStick);
        Hub().OnUpdateHeroMovementDirection.RemoveAll(mStick);
    }
    // Presses and moves in separate frames, so that the joystick sees the touch begin at START,
    // and then holds for half a second. The finger stays down until Lift.
    void Drag(Vector2 offset) {
        engine::Input::Press(0, START);
        RunFrames();
        engine::Input::Move(0, START + offset);
        RunSeconds(0.5f);
    }
    // The player's switch in the settings: the base follows a finger that has left it.
    static void SetFollowing(bool isOn) { Zorvan3D_SaveAndLoadDataManager::Instance->UpdateJoystickSettings(isOn); }
    void Lift() {
        engine::Input::Release(0);
        RunFrames();
    }

    engine::Ref<Zorvan3D_BaseVirtualJoystick> mStick;
    float mTraction = 0.f;
    Vector2 mDirection;
};

TEST_F(VirtualJoystick, SendsTheKnobsShareOfItsTravelUntilTheFingerLifts) {
    // The direction (0.6, -0.8) has length 1, so the first number is the length of the drag: 27.5
    // of 55 pixels gives 0.5, 55 gives 1, and 220 is still held to 1.
    for (const auto& [distance, traction] : {std::pair{TRAVEL / 2.f, 0.5f}, {TRAVEL, 1.f}, {TRAVEL * 4.f, 1.f}}) {
        Drag(Vector2(0.6f, -0.8f) * distance);
        EXPECT_NEAR(mTraction, traction, 0.01f);
        EXPECT_NEAR(mDirection.x, 0.6f, 0.01f);
        EXPECT_NEAR(mDirection.y, -0.8f, 0.01f);
        Lift();
        EXPECT_EQ(mTraction, 0.f);
        EXPECT_EQ(mDirection, Vector2());
        EXPECT_FALSE(mStick->IsShowingMovementJoystick());
    }
}

TEST_F(VirtualJoystick, FollowsAFingerThatLeavesItOnlyWithTheSettingOn) {
    for (const bool isOn : {false, true}) {
        SetFollowing(isOn);
        Drag({200.f, 0.f});
        // The finger stops 200 pixels to the right, well past the rim at 55. The base may pass
        // that rim only with the setting on.
        EXPECT_EQ(Named("Joystick/Base")->Position().x > START.x + TRAVEL, isOn);
        Lift();
    }
}

// Each step of the base goes to the rim point of the newest drag, not to the one of the drag that started it.
TEST_F(VirtualJoystick, FollowsTheFingerToWhereItIsNow) {
    SetFollowing(true);
    engine::Input::Press(0, START);
    RunFrames();
    engine::Input::Move(0, START + Vector2(200.f, 0.f));
    RunFrames();
    // Crosses from 200 right of the start to 200 left of it one frame later, while the base may
    // still be moving right.
    engine::Input::Move(0, START - Vector2(200.f, 0.f));
    RunFrames();
    EXPECT_LT(Named("Joystick/Base")->Position().x, START.x);
    Lift();
}

TEST_F(VirtualJoystick, IgnoresATouchThatBeginsWhilePausedOrOnAButton) {
    Zorvan3D_GameplayManager::PauseGame();
    engine::Input::Press(0, START);
    RunFrames();
    Zorvan3D_GameplayManager::UnPauseGame();
    // The finger is still down as the match resumes, and its touch must stay ignored because it
    // began during the pause.
    RunFrames();
    EXPECT_FALSE(mStick->IsShowingMovementJoystick());
    Lift();

    Spawn("{extends: kit/canvas, children: {Button: {RectTransform: {}, BoxCollider2D: {}}}}");
    Drag({TRAVEL, 0.f});
    EXPECT_EQ(mTraction, 0.f);
}

// A popup that freezes the match would otherwise have the stick drawn over it while the finger stays down.
TEST_F(VirtualJoystick, LetsGoWhenTheMatchFreezesUnderAFinger) {
    Drag({TRAVEL, 0.f});
    ASSERT_TRUE(mStick->IsShowingMovementJoystick());
    Zorvan3D_GameplayManager::PauseGame();
    RunFrames();
    EXPECT_FALSE(mStick->IsShowingMovementJoystick());
    EXPECT_EQ(mTraction, 0.f);
    Zorvan3D_GameplayManager::UnPauseGame();
    // The same finger moves on after the pause without having been lifted.
    engine::Input::Move(0, START + Vector2(0.f, TRAVEL));
    RunSeconds(0.2f);
    EXPECT_FALSE(mStick->IsShowingMovementJoystick()) << "only a new touch raises it again";
    Lift();
}

TEST_F(VirtualJoystick, LetsGoWhenDeactivatedUnderAFinger) {
    Drag({TRAVEL, 0.f});
    mStick->Object().SetActive(false);
    // The stop is sent by the deactivation itself, with no frame run. Without it the hero would
    // keep the last speed sent.
    EXPECT_EQ(mTraction, 0.f);
    Lift();
    mStick->Object().SetActive(true);
    RunFrames();
    EXPECT_EQ(mTraction, 0.f);
    EXPECT_FALSE(mStick->IsShowingMovementJoystick());
}

TEST_F(VirtualJoystick, HoldsTheMatchWhileABossIsShownEvenIfAPopupHidesItMeanwhile) {
    // The fixture's joystick came in without a boss, so it is replaced by one spawned once the
    // boss is there.
    mStick->Object().Destroy();
    Spawn("extends: bosses/sumo");
    const auto joystick = Spawn("extends: match/joystick");
    Drag({TRAVEL, 0.f});
    EXPECT_FALSE(joystick->GetComponent<Zorvan3D_BaseVirtualJoystick>()->IsShowingMovementJoystick());
    // Hidden during the wait, as a popup would do. With the half second of the drag, the wait
    // still ends roughly between 4.3 and 4.6 seconds, so it cannot depend on the joystick being
    // active.
    joystick->SetActive(false);
    RunSeconds(3.8f);
    EXPECT_FALSE(Hub().IsCompletedForWaitCutScene());
    RunSeconds(0.3f);
    EXPECT_TRUE(Hub().IsCompletedForWaitCutScene());
}

}  // namespace
