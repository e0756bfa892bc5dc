/*
 * Builds small interfaces from text, lets frames or an explicit rebuild lay them out, and compares
 * the rectangles on screen with sums done by hand. Rectangles are x, y, width and height in pixels
 * from the bottom left corner. The screen starts at 1080 by 1920, where a canvas unit is a pixel;
 * on a narrower screen the units shrink with the width.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "support/screen_test.h"

using namespace engine;

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, AnchorsPlaceRectanglesAndFollowTheScreenEvenWhileInactive) {
    Show(R"(
      Top: {RectTransform: {anchor: top, at: [0, -40], size: [400, 120]}, active: false}
      Bar: {RectTransform: {anchor: stretchBottom, size: [0, 100], margin: [10, 0, 30, 0]}}
      Group:
        children:
          Framed:
            RectTransform: {margin: [1, 2, 3, 4]}
            children: {Bare: {Image: {}}})");
    // 1080 / 2 - 400 / 2 = 340 and 1920 - 40 - 120 = 1760. The margins run left, bottom, right,
    // top: Bar keeps 1080 - 10 - 30 = 1040 of the width, and Bare keeps 1080 - 1 - 3 by 1920 - 2 -
    // 4.
    EXPECT_EQ(OnScreen("Top"), (Rect{340, 1760, 400, 120}));
    EXPECT_EQ(OnScreen("Bar"), (Rect{10, 0, 1040, 100}));
    EXPECT_EQ(OnScreen("Group/Framed/Bare"), (Rect{1, 2, 1076, 1914}));

    int resizes = 0;
    Get("Group/Framed").Resized().Add(mScreen, [&] { ++resizes; });
    // Half the width halves the unit, so the canvas is now 1080 by 2400 units. Top shrinks to 200
    // by 60 pixels but keeps its anchored position, and Bare is 2400 - 6 = 2394 units high.
    mDevice.SetScreenSize({540, 1200});
    RunFrames(2);
    EXPECT_EQ(OnScreen("Top"), (Rect{170, 1120, 200, 60}));
    EXPECT_EQ(Get("Top").AnchoredPosition(), Vector2(0.f, -40.f));
    EXPECT_EQ(Get("Group/Framed/Bare").Size(), Vector2(1076.f, 2394.f));
    EXPECT_EQ(resizes, 1);
}

TEST_F(LayoutTest, WorldPositionsPivotsCopiesAndNewParentsAgreeWithTheAnchoredPosition) {
    Show(R"(
      Tile: {RectTransform: {anchor: bottomLeft, size: 100}, children: {Face: {Image: {}}}}
      Box: {RectTransform: {anchor: topRight, size: 400}})");
    At("Tile").SetPosition({200.f, 300.f, 0.f});
    EXPECT_EQ(Get("Tile").AnchoredPosition(), Vector2(200.f, 300.f));
    // The anchored position stays and the rectangle moves: its top right corner is now at (200,
    // 300), so it begins at (100, 200).
    Get("Tile").SetPivot({1.f, 1.f});
    EXPECT_EQ(OnScreen("Tile/Face"), (Rect{100, 200, 100, 100}));

    // A copy keeps its anchored position, now counted from the corner of Box at (680, 1520): 680 +
    // 200 - 100 = 780 and 1520 + 300 - 100 = 1720. SetParent below keeps the place on screen
    // instead.
    Instantiate(&At("Tile"), {.parent = &At("Box")})->SetName("Copy");
    EXPECT_EQ(OnScreen("Box/Copy/Face"), (Rect{780, 1720, 100, 100}));
    At("Tile").SetParent(&At("Box"));
    EXPECT_EQ(OnScreen("Box/Tile/Face"), (Rect{100, 200, 100, 100}));
}

TEST_F(LayoutTest, ACameraCanvasCoversTheSamePixelsAsAnOverlay) {
    const auto camera = Spawn("{Camera: {}, position: [5, 80, -40], rotation: [55, 20, 0]}")->GetComponent<Camera>();
    Show("Corner: {Image: {}, RectTransform: {anchor: topRight, size: 100, at: [-20, -30]}}");
    Canvas& canvas = Get<Canvas>(".");
    canvas.SetRenderCamera(camera);
    canvas.SetMode(CanvasMode::Camera);
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        RunFrames();
        // The pivot is the top right corner, at 1080 - 20 and 1920 - 30. The rectangle starts at x
        // = 960, so of the two points below one hits and the other misses by 10 pixels.
        EXPECT_LT(Distance(Vector2(camera->WorldToScreenPoint(At("Corner").Position())), {1060.f, 1890.f}), 0.1f);
        EXPECT_TRUE(Canvas::HitAt({1000.f, 1800.f}));
        EXPECT_FALSE(Canvas::HitAt({950.f, 1800.f}));
    }
    canvas.SetMode(CanvasMode::Overlay);
    EXPECT_EQ(OnScreen("Corner"), (Rect{960, 1790, 100, 100}));
}

TEST_F(LayoutTest, NestedGroupsSkipInactiveChildrenAndFitInOneRebuild) {
    Show(R"(
      List:
        RectTransform: {anchor: topLeft, size: [340, 0]}
        ColumnLayout: {spacing: 5, padding: 10, align: topLeft, fit: true}
        children:
          Grid:
            RectTransform: {anchor: stretchTop}
            GridLayout: {cell: 100, spacing: 10, align: topLeft, fit: true}
            children: {A: {Image: {}}, B: {Image: {}}, C: {Image: {}}, D: {Image: {}}}
          Footer: {RectTransform: {size: 50}})");
    RunFrames();
    // Padding leaves the grid 320 units, just enough for three cells and two gaps, so D wraps to a
    // second row. C begins at 10 + 2 * 110 = 230. The list is 10 + 210 + 5 + 50 + 10 = 285 high,
    // which needs the grid's height before its own.
    EXPECT_EQ(OnScreen("List/Grid/C"), (Rect{230, 1810, 100, 100}));
    EXPECT_EQ(OnScreen("List/Grid/D"), (Rect{10, 1700, 100, 100}));
    EXPECT_EQ(OnScreen("List/Footer"), (Rect{10, 1645, 50, 50}));
    EXPECT_EQ(Get("List").Size().y, 285.f);

    At("List/Grid/B").SetActive(false);
    // The last number is the top. With B off, D moves up to the third place of a single row, at
    // 1920 - 110 - 100 = 1710, and the list is 110 + 100 + 5 + 50 + 10 = 275 high.
    Get<ColumnLayout>("List").SetPadding({10.f, 10.f, 10.f, 110.f});
    Layout::RebuildNow(At("List"));
    EXPECT_EQ(OnScreen("List/Grid/D"), (Rect{230, 1710, 100, 100}));
    EXPECT_EQ(Get("List").Size().y, 275.f);

    // An emptied grid closes up: the footer comes right under the padding.
    for (const char* cell : {"List/Grid/A", "List/Grid/C", "List/Grid/D"}) At(cell).SetActive(false);
    Layout::RebuildNow(At("List"));
    EXPECT_EQ(Get("List/Grid").Size().y, 0.f);
    // 110 + 50 + 10: the empty grid takes its spacing of 5 with it.
    EXPECT_EQ(Get("List").Size().y, 170.f);
}

TEST_F(LayoutTest, ARowLeavesItsChildrenFreeToBeAnimatedUntilTheirPlacesChange) {
    Show(R"(
      Row:
        RowLayout: {spacing: 20}
        children: {A: {RectTransform: {size: 100}}, B: {RectTransform: {size: 100}}})");
    RunFrames();
    // The row is 100 + 20 + 100 = 220 wide about its centre, so the middle of A lies at -110 + 50
    // = -60.
    EXPECT_EQ(Get("Row/A").AnchoredPosition(), Vector2(-60.f, 0.f));

    TweenAnchoredPosition(&Get("Row/A"), {7.f, 7.f}, 1.f, Snapping::On);
    RunSeconds(0.3f);
    EXPECT_EQ(Get("Row/A").AnchoredPosition(), glm::round(Get("Row/A").AnchoredPosition()));
    CompleteTweens(&At("Row/A"));
    RunFrames();
    // The frame after the tween must not pull A back to -60. Only when B goes does the row place
    // it anew, alone in the middle.
    EXPECT_EQ(Get("Row/A").AnchoredPosition(), Vector2(7.f, 7.f));

    At("Row/B").SetActive(false);
    RunFrames();
    EXPECT_EQ(Get("Row/A").AnchoredPosition(), Vector2());
}

TEST_F(LayoutTest, TheNoteOfAnEmptyListHidesOnceAnythingIsPutInEvenUnseen) {
    Show(R"(
      Coins: {RectTransform: {}}
      Items: {RectTransform: {}, active: false}
      Empty: {ShownWhileEmpty: {lists: [Coins, Items]}, children: {Note: {RectTransform: {}, active: false}}})");
    RunFrames();
    EXPECT_TRUE(At("Empty/Note").IsActive());

    // Both the list and the sword are inactive, and the sword counts all the same, because
    // activeOnly is not set.
    At("Items").AddChild("Sword")->SetActive(false);
    RunFrames();
    EXPECT_FALSE(At("Empty/Note").IsActive());

    At("Items").Child(0)->Destroy();
    // Destruction is not immediate, so the note gets a second frame to see the list empty.
    RunFrames(2);
    EXPECT_TRUE(At("Empty/Note").IsActive());
}

TEST_F(LayoutTest, TheNoteOfAPoolOfRowsShowsWhileNoRowIsInUse) {
    Show(R"(
      Pool: {RectTransform: {}, children: {Row: {RectTransform: {}, active: false}}}
      Unused: {ShownWhileEmpty: {lists: [Pool], activeOnly: true}, children: {Note: {RectTransform: {}}}})");
    RunFrames();
    EXPECT_TRUE(At("Unused/Note").IsActive());

    // The row was there all along; with activeOnly it is being active that counts, not being a
    // child.
    At("Pool/Row").SetActive(true);
    RunFrames();
    EXPECT_FALSE(At("Unused/Note").IsActive());
}

// On a screen too short for its tallest, the panel stops short of the floor and leaves room for the rows under it,
// but never below its least.
TEST_F(LayoutTest, APanelKeepsClearOfTheFloorOnAShortScreen) {
    Show(R"(
      Floor: {RectTransform: {}}
      Panel:
        RectTransform: {pivot: top, at: [0, 500], size: [600, 0]}
        FitHeightTo: {content: Panel/Content, extra: 100, least: 250, most: 1200, floor: Floor, clearance: 900}
        children:
          Content:
            RectTransform: {anchor: stretchTop, size: [0, 0]}
            GridLayout: {cell: 100, spacing: 0, align: top, fit: true}
            children: {A: {Image: {}}}
      Deep:
        RectTransform: {pivot: top, at: [0, -600], size: [600, 0]}
        FitHeightTo: {content: Panel/Content, extra: 100, least: 250, floor: Floor, clearance: 900}
)");
    for (int i = 0; i < 60; ++i) Instantiate(&At("Panel/Content/A"), {.parent = &At("Panel/Content")});
    RunFrames(2);
    // 61 tiles at six to a row make 11 rows, so the panel would like 1100 + 100 = 1200, which its
    // most allows. From its top at 1460 down to the clearance there are only 560. Deep starts at
    // 360, already below the clearance, and falls back on its least.
    EXPECT_EQ(OnScreen("Panel").height, 960.f + 500.f - 900.f) << "stops the clearance above the floor";
    EXPECT_EQ(OnScreen("Deep").height, 250.f) << "keeps its least";
}

// A panel as tall as its list within bounds, and a row that follows it down and up, in another part of the tree.
TEST_F(LayoutTest, APanelFitsItsListAndTheRowBelowFollowsItsBottomEdge) {
    Show(R"(
      Panel:
        RectTransform: {pivot: top, at: [0, 500], size: [600, 0]}
        FitHeightTo: {content: Panel/Content, extra: 100, least: 250, most: 600, floor: null}
        children:
          Content:
            RectTransform: {anchor: stretchTop, size: [0, 0]}
            GridLayout: {cell: 100, spacing: 0, align: top, fit: true}
            children: {A: {Image: {}}}
      Group:
        scale: 0.5
        RectTransform: {}
        children: {Row: {RectTransform: {size: [400, 80]}, Below: {above: Panel, gap: 40}}})");
    struct Case {
        int tiles;
        float height;  // of the panel
    };
    // One tile asks for 100 + 100 = 200 and gets the least, 250. Twelve fill two rows: 200 + 100 =
    // 300. Sixty fill ten and ask for 1100, cut to 600. The cases must go upwards, since the loop
    // only adds tiles.
    for (const auto [tiles, height] : {Case{1, 250.f}, Case{12, 300.f}, Case{60, 600.f}}) {
        while (static_cast<int>(At("Panel/Content").ChildCount()) < tiles) {
            Instantiate(&At("Panel/Content/A"), {.parent = &At("Panel/Content")});
        }
        RunFrames(2);
        const Rect panel = OnScreen("Panel");
        EXPECT_EQ(panel.height, height) << tiles << " tiles";
        EXPECT_EQ(panel.y + panel.height, 960.f + 500.f) << "its top edge stays";
        // Row lies in a group at half scale, so its gap of 40 is 20 pixels on screen.
        const Rect row = OnScreen("Group/Row");
        EXPECT_EQ(row.y + row.height, panel.y - 20.f) << "the gap counts in the row's own, halved, units";
    }
}

// A row that grows past its room is drawn smaller about its pivot, keeping its place, and full size again once it fits.
TEST_F(LayoutTest, ShrinkToFitScalesAGrownChildDownAndNeverUp) {
    Show(R"(
      Room:
        RectTransform: {anchor: bottomLeft, pivot: bottomLeft, size: [400, 100]}
        ShrinkToFit: {}
        children:
          Row: {RectTransform: {anchor: right, pivot: right, size: [800, 50]}}
          Small: {RectTransform: {size: [100, 50]}})");
    RunFrames();
    // 400 / 800 halves the row in both directions. Its right edge stays at 400 and its middle at
    // 50, so it begins at 50 - 12.5 = 37.5, rounded to 38.
    EXPECT_EQ(OnScreen("Room/Row"), (Rect{0, 38, 400, 25}));
    EXPECT_EQ(At("Room/Small").LocalScale(), Vector3(1.f));

    Get("Room/Row").SetSize({200.f, 50.f});
    RunFrames();
    EXPECT_EQ(OnScreen("Room/Row"), (Rect{200, 25, 200, 50}));
}

// A page that covers the screen from inside a popup no larger than its panel, however tall the screen and while the
// popup pops in at a smaller scale; its corner button stays in the corner.
TEST_F(LayoutTest, FillCanvasCoversTheScreenFromInsideASmallerScaledParent) {
    Show(R"(
      Popup:
        RectTransform: {anchor: center, size: [900, 1000], at: [0, 60]}
        children:
          Page:
            RectTransform: {margin: -1400}
            FillCanvas: {}
            children: {Back: {RectTransform: {anchor: topLeft, pivot: topLeft, at: [20, -20], size: 100}}})");
    RunFrames(2);
    EXPECT_EQ(OnScreen("Popup/Page"), (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(OnScreen("Popup/Page/Back"), (Rect{20, 1800, 100, 100}));
    At("Popup").SetLocalScale({0.5f, 0.5f, 1.f});
    mDevice.SetScreenSize({540, 1260});
    RunFrames(2);
    EXPECT_EQ(OnScreen("Popup/Page"), (Rect{0, 0, 540, 1260}));
    // The screen's half and the popup's half make a quarter: 100 becomes 25, the offset of 20
    // becomes 5, and 1260 - 5 - 25 = 1230.
    EXPECT_EQ(OnScreen("Popup/Page/Back"), (Rect{5, 1230, 25, 25})) << "in its own units, halved, still in the corner";
}
