/*
 * Feeds raw presses, moves and releases to Input and checks what each frame then shows. Events
 * wait until a frame runs, and a touch shows its beginning and its end in separate frames.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

using namespace engine;

using InputTest = WorldTest;

TEST_F(InputTest, NoPhaseIsSkippedHoweverFastTheTap) {
    Input::Press(7, {10.f, 20.f});
    Input::Move(7, {30.f, 20.f});
    Input::Move(7, {40.f, 20.f});
    Input::Release(7);
    Input::Press(7, {5.f, 5.f});
    EXPECT_TRUE(Input::Touches().empty());

    RunFrames();
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Began);
    EXPECT_EQ(Input::FirstTouch()->position, Vector2(10.f, 20.f));
    RunFrames();
    // Both moves and the release fall into this frame. The way from 10 to 40 gives an axis of 3.
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::PointerAxis().x, 3.f);
    RunFrames();
    // The second press of finger 7 waited for the first touch to end.
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Began);
    RunFrames();
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::PointerAxis(), Vector2());
}

TEST_F(InputTest, FingersKeepTheirIndicesAndTheirOrder) {
    Input::Move(3, {1.f, 1.f});  // a mouse that hovers
    Input::Press(50, {});
    Input::Press(60, {});
    RunFrames();
    Input::Cancel(50);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Cancelled);

    Input::Press(70, {});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Finger 70 takes index 0, freed by finger 50, but is listed after 60, which was pressed
    // earlier.
    EXPECT_EQ(Input::Touches()[0].index, 1);
    EXPECT_EQ(Input::Touches()[1].index, 0);
}

TEST_F(InputTest, TheBackKeyLastsOneFrame) {
    Input::PressBack();
    RunFrames();
    EXPECT_TRUE(Input::WasBackPressed());
    RunFrames();
    EXPECT_FALSE(Input::WasBackPressed());
}
