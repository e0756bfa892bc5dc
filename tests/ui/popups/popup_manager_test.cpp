/*
 * Checks the popup registry against real popup objects in a small scene. The fixture adds two
 * hidden popups of different types before the first frames run, and the tests then address them
 * through the registry by type. Closing runs along two paths, the registry's hide calls and the
 * back key, so the tests press back after hiding to see whether an entry was left behind. The last
 * test runs the registry's delayed calls as routines under a changed time scale.
 */
#include "ui/popups/popup_manager.h"
#include "core/flow/backbutton_manager.h"
#include "support/back_key.h"
#include "support/screen_test.h"
#include "ui/popups/quit_game_popup.h"

namespace Zorvan3D {

namespace {

// Counts before handing on to the base, so a test can tell a popup that went through OnClose from
// one that merely stopped showing.
class CountingPopup : public Zorvan3D_BasePopup {
public:
    void OnClose() override {
        ++closes;
        Zorvan3D_BasePopup::OnClose();
    }

    int closes = 0;
};
class FirstPopup : public CountingPopup {};
class SecondPopup : public CountingPopup {};

class Popups : public ScreenTest {
protected:
    void SetUp() override {
        StartWithHomeTutorialDone();
        Spawn("extends: managers/sound");  // what a popup plays as it opens
        mScreen = Spawn(R"(
            Zorvan3D_PopupManager: {_isAutoGetAllBasePopups: true, _listPopups: []}
            Zorvan3D_BackbuttonManager: {})");
        mFirst = AddHidden<FirstPopup>();
        mSecond = AddHidden<SecondPopup>();
        RunFrames();
    }

    template <class Popup>
    engine::Ref<Popup> AddHidden() {
        // The object is switched off before it gets its popup, so the component starts out on an
        // inactive object and nothing shows during set-up.
        const auto object = mScreen->AddChild("Popup");
        object->SetActive(false);
        return object->AddComponent<Popup>();
    }

    static Zorvan3D_PopupManager& Registry() { return *Zorvan3D_PopupManager::Instance; }

    void PressBack() {
        engine::Input::PressBack();
        RunFrames(2);
    }

    engine::Ref<FirstPopup> mFirst;
    engine::Ref<SecondPopup> mSecond;
};

TEST_F(Popups, OneThatShowsIsPassedOverUnlessIncluded) {
    // With false first, the popup is found and returned but not shown, which the next check
    // confirms.
    EXPECT_EQ(Registry().ShowAndGetPopupComponent<SecondPopup>(false, true), mSecond);
    EXPECT_FALSE(Registry().HasShowingPopup());
    EXPECT_EQ(Registry().ShowAndGetPopupComponent<SecondPopup>(), mSecond);
    // It shows by now, so the default call passes it over and returns null, while true as the
    // second argument brings it back. The quit popup below is null for another reason: the scene
    // holds none.
    EXPECT_FALSE(Registry().ShowAndGetPopupComponent<SecondPopup>());
    EXPECT_EQ(Registry().ShowAndGetPopupComponent<SecondPopup>(true, true), mSecond);
    EXPECT_FALSE(Registry().ShowAndGetPopupComponent<Zorvan3D_QuitGamePopup>());
    EXPECT_TRUE(Registry().HasShowingPopupExceptPopup<FirstPopup>());
    EXPECT_FALSE(Registry().HasShowingPopupExceptPopup<SecondPopup>());

    PressBack();
    // The second press must find nothing to close, or the count would reach 2.
    PressBack();
    EXPECT_EQ(mSecond->closes, 1);
}

TEST_F(Popups, NoWayOfClosingLeavesAnEntryOrTakesAnother) {
    // Each way is paired with the number of OnClose calls it makes on the second popup: a plain
    // HidePopup makes none, HidePopup(false) makes one.
    const std::pair<std::function<void()>, int> waysAndCloses[] = {
        {[] { Registry().HidePopup<SecondPopup>(); }, 0},
        {[] { Registry().HidePopup<SecondPopup>(false); }, 1},
        {[] { Registry().HideAllPopupsExceptPopup<FirstPopup>(); }, 0},
        {[] { Zorvan3D_BackbuttonManager::PopUIFromStack(Registry().GetPopupComponent<SecondPopup>()->Class().name); },
         1},
    };
    for (const auto& [close, closes] : waysAndCloses) {
        mSecond->closes = 0;
        Registry().ShowPopup<FirstPopup>();
        Registry().ShowPopup<SecondPopup>();
        close();
        EXPECT_TRUE(mFirst->IsShowing());
        // The second popup is gone, so this press must reach the first. A stale entry would use up
        // the press and leave the first showing.
        PressBack();
        EXPECT_FALSE(Registry().HasShowingPopup());
        EXPECT_EQ(mSecond->closes, closes);
    }
}

TEST_F(Popups, HidingAllClosesEachOnce) {
    Registry().ShowPopup<FirstPopup>();
    Registry().ShowPopup<SecondPopup>();
    Registry().HideAllPopups();
    // Both entries must be gone too: a leftover would call OnClose again and make a count 2.
    PressBack();
    EXPECT_EQ(mFirst->closes, 1);
    EXPECT_EQ(mSecond->closes, 1);
}

class PopupsAlone : public ScreenTest {};

// A scene without the sound manager or a back key still opens and closes its popups, silently and without entries.
TEST_F(PopupsAlone, OpenAndCloseWithoutSoundsOrABackKey) {
    Spawn(R"(
        Zorvan3D_PopupManager: {_isAutoGetAllBasePopups: true, _listPopups: []}
        children: {Popup: {active: false, Zorvan3D_BasePopup: {_buttonClose: null}}})");
    RunFrames();
    auto& registry = *Zorvan3D_PopupManager::Instance;
    registry.ShowPopup<Zorvan3D_BasePopup>();
    ASSERT_TRUE(registry.HasShowingPopup());
    registry.GetPopupComponent<Zorvan3D_BasePopup>()->OnClose();
    EXPECT_FALSE(registry.HasShowingPopup());
    registry.ShowPopup<Zorvan3D_BasePopup>();
    registry.HidePopup<Zorvan3D_BasePopup>();
    EXPECT_FALSE(registry.HasShowingPopup());
}

TEST_F(Popups, DelaysCountGameTime) {
    // Both delays start together. At scale 0 neither advances; 0.7 seconds at scale 1 then pass
    // the 0.5 of showing but not the 1 of hiding, and another 0.5 make 1.2 and pass that as well.
    Registry().StartRoutine(Registry().ShowPopup<FirstPopup>(0.5f));
    Registry().StartRoutine(Registry().HidePopup<FirstPopup>(1.f));
    engine::Time::SetScale(0.f);
    RunSeconds(0.7f);
    EXPECT_FALSE(mFirst->IsShowing());
    engine::Time::SetScale(1.f);
    RunSeconds(0.7f);
    EXPECT_TRUE(mFirst->IsShowing());
    RunSeconds(0.5f);
    EXPECT_FALSE(mFirst->IsShowing());
}

}  // namespace

}  // namespace Zorvan3D
