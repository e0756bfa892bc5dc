/*
 * Drags a list by finger and checks where its content comes to rest: following, gliding, springing
 * back, or staying put. ShowList builds the view, Drag leaves the finger down so that a test
 * chooses when to release, and Offset reads how far the content has moved. The last test calls the
 * view's drag handlers directly.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/text.h"
#include "support/screen_test.h"

using namespace engine;

class ScrollViewTest : public ScreenTest {
protected:
    // A view 1000 high.
    ScrollView& ShowList(std::string_view settings = "", int contentHeight = 5000) {
        // Doubled braces are Format's escape for single ones. With the default height there is
        // 5000 - 1000 = 4000 of travel, which the expected positions below rest on.
        Show(Format(R"(
          List:
            RectTransform: {{size: 1000}}
            Image: {{}}
            ScrollView: {{content: Content, {}}}
            children: {{Content: {{RectTransform: {{anchor: stretchTop, size: [0, {}]}}}}}})",
                    settings, contentHeight));
        RunFrames();
        return Get<ScrollView>("List");
    }

    // Leaves the finger down. The first step only begins the drag.
    void Drag(float step, int frames) {
        Press(CENTER);
        // Step 0 moves only sideways, so the vertical travel is exactly step * frames: 30 * 10
        // gives 300.
        for (int i = 0; i <= frames; ++i) Move(CENTER + Vector2(30.f, step * static_cast<float>(i)));
    }

    float Offset() { return Get("List/Content").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, FollowsTheFingerGlidesOnAndIsCaughtByATouch) {
    ShowList();
    Time::SetScale(0.f);
    Drag(30.f, 10);
    EXPECT_EQ(Get("List/Content").AnchoredPosition(), Vector2(0.f, 300.f));
    Input::Move(0, CENTER + Vector2(30.f, 330.f));
    Release();
    RunFrames(10);
    EXPECT_GT(Offset(), 500.f);

    Tap(CENTER);
    const float caught = Offset();
    RunFrames(10);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, OutsideWritesWinOverInertia) {
    ScrollView& list = ShowList();
    EXPECT_EQ(list.VerticalPosition(), 1.f);
    Drag(30.f, 10);
    Release();
    // Position 1 is the top and 0 the bottom, so 0.25 puts the offset at 0.75 * 4000 = 3000. The
    // glide left over from the release must not move it.
    list.SetVerticalPosition(0.25f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(Offset(), 3000.f);

    Drag(30.f, 10);
    Release();
    Get("List/Content").SetAnchoredPosition({0.f, 100.f});
    RunFrames(10);
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 0.975f);
}

TEST_F(ScrollViewTest, AnElasticEndGivesAndSpringsBackWhileAClampedOneHolds) {
    ShowList();
    Drag(-40.f, 10);
    // The finger pulled 400 past the end, and the content gave way by only a part of that.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-100.f), testing::Gt(-300.f)));
    Release();
    RunSeconds(1.f);
    EXPECT_EQ(Offset(), 0.f);

    ShowList("elastic: false");
    Drag(-40.f, 10);
    EXPECT_EQ(Offset(), 0.f);
}

TEST_F(ScrollViewTest, ShortContentRestsAtItsPivot) {
    ScrollView& list = ShowList("", 300);
    Drag(40.f, 10);
    Release();
    RunSeconds(1.f);
    EXPECT_EQ(Offset(), 0.f);
    list.SetVerticalPosition(0.f);
    EXPECT_EQ(Offset(), 0.f);
}

TEST_F(ScrollViewTest, HandedOnDragsMayBeDoubledOrUnpaired) {
    ScrollView& list = ShowList("inertia: false");
    const PointerEvent start{CENTER, CENTER};
    const PointerEvent moved{CENTER + Vector2(0.f, 200.f), CENTER};
    // A drag without a begin is ignored. Later, the same drag sent twice still gives 200 and not
    // 400, because the offset is measured from where the drag began and not added up.
    list.OnDrag(moved);
    list.OnEndDrag(moved);
    EXPECT_EQ(Offset(), 0.f);

    for (int i = 0; i < 2; ++i) list.OnBeginDrag(start);
    list.SetVertical(false);
    list.OnDrag(moved);
    EXPECT_EQ(Offset(), 0.f);
    list.SetVertical(true);
    for (int i = 0; i < 2; ++i) list.OnDrag(moved);
    RunFrames();
    for (int i = 0; i < 2; ++i) list.OnEndDrag(moved);
    RunFrames(10);
    EXPECT_EQ(Offset(), 200.f);
}
