/*
 * Drives the stack of open screens through simulated presses of the back key and through direct
 * calls. Each fake screen pushes a close action that writes its name to mClosed, so that string
 * records which screens closed and in what order. The home tutorial must be finished before a
 * screen opens, or its entry is not kept.
 */
#include "core/flow/backbutton_manager.h"

#include "engine/input/input.h"
#include "support/profile_test.h"

namespace Zorvan3D {

namespace {

using Stack = Zorvan3D_BackbuttonManager;

class BackKey : public ProfileTest {
protected:
    void SetUp() override {
        StartManagers();
        // The popup starts inactive, so finding it active later shows that a press opened it.
        mQuitPopup = Spawn(R"(
            Zorvan3D_BackbuttonManager: {}
            Zorvan3D_PopupManager: {_listPopups: [Quit]}
            children:
              Quit: {active: false, Zorvan3D_QuitGamePopup: {_buttonClose: null, _buttonYes: Yes},
                     children: {Yes: {Button: {}}}})")
                         ->FindChild("Quit");
    }

    // As a screen does, it also takes its own entry out when it closes.
    engine::Ref<engine::SceneObject> Open(const std::string& name) {
        const auto screen = engine::NewObject(name);
        // This runs while the stack is closing the screen and calls back into it. Were the entry
        // still on top by then, the pop would run the action again and the name would appear
        // twice.
        const auto close = [this, name] {
            mClosed += name;
            Stack::PopUIFromStack(name);
            Stack::DropUIFromStack(name);
        };
        Stack::Instance->PushAction({name, {screen, close}});
        return screen;
    }

    // As for a returning player: screens push their entries only once the home screen's tutorial is over.
    static void FinishHomeTutorial() {
        Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
    }

    void PressBack() {
        engine::Input::PressBack();
        RunFrames(2);
    }

    engine::Ref<engine::SceneObject> mQuitPopup;
    std::string mClosed;
};

TEST_F(BackKey, EachPressClosesOneScreenOnceAndThenOffersToQuit) {
    FinishHomeTutorial();
    Open("A");
    Open("B");
    PressBack();
    EXPECT_EQ(mClosed, "B");
    PressBack();
    EXPECT_EQ(mClosed, "BA");
    // The press that closes the last screen must not also offer to quit; that takes one more.
    EXPECT_FALSE(mQuitPopup->IsActive());
    PressBack();
    EXPECT_TRUE(mQuitPopup->IsActive());
}

TEST_F(BackKey, PoppingNeedsTheTopButDroppingDoesNot) {
    FinishHomeTutorial();
    Stack::Instance->PopImmediateUI();
    for (const char* name : {"A", "B", "C"}) Open(name);
    // A is not on top, so nothing closes. Dropping B removes its entry without running its action,
    // which is why the press after C goes straight to A.
    Stack::PopUIFromStack("A");
    Stack::DropUIFromStack("B");
    EXPECT_EQ(mClosed, "");
    Stack::PopUIFromStack("C");
    PressBack();
    EXPECT_EQ(mClosed, "CA");
}

TEST_F(BackKey, ADestroyedScreenSwallowsNoPress) {
    FinishHomeTutorial();
    Open("A");
    // B goes without closing, so its entry is left behind. One press has to pass over it and reach
    // A.
    Open("B")->Destroy();
    RunFrames();
    PressBack();
    EXPECT_EQ(mClosed, "A");
}

TEST_F(BackKey, ClosesNothingOpenedDuringTheHomeTutorial) {
    Open("A");
    Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
    Open("B");
    PressBack();
    // The second press finds no entry for A, which was pushed too early.
    PressBack();
    EXPECT_EQ(mClosed, "B");
}

}  // namespace

}  // namespace Zorvan3D
