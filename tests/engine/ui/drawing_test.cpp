/*
 * Draws canvases into a draw list and measures the triangles that come out, then tests the atlas
 * and the SVG reader by themselves, without a screen. The measures are an area, which shows what
 * is painted twice, and a bounding box, which shows where it lies. Each measure draws afresh, so a
 * change to an image counts at once.
 */
#include "engine/base/failure.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/svg.h"
#include "engine/ui/image.h"
#include "support/screen_test.h"

using namespace engine;

class InterfaceDrawingTest : public ScreenTest {
protected:
    void Draw(const View& view = View::Overlay({1080.f, 1920.f})) {
        mList.Begin(view);
        for (const Ref<Canvas>& canvas : FindAll<Canvas>()) canvas->Draw(mList);
        mList.Finish();
    }

    // Half the length of the cross product is the area of a triangle. Triangles that overlap are
    // both counted in full, so an overlap makes the sum too large.
    float PaintedArea() {
        Draw();
        const auto corner = [&](std::size_t i) { return mList.FlatVertices()[mList.FlatIndices()[i]].position; };
        float area = 0.f;
        for (std::size_t i = 0; i < mList.FlatIndices().size(); i += 3) {
            area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2.f;
        }
        return area;
    }

    // Rounded to whole pixels, so that the boxes can be compared exactly.
    Rect PaintedBox() {
        Draw();
        Bounds bounds;
        for (const FlatVertex& vertex : mList.FlatVertices()) bounds.Include(vertex.position);
        return Rect::Between(glm::round(bounds.min), glm::round(bounds.max));
    }

    DrawList mList;
};

TEST_F(InterfaceDrawingTest, ARadialFillSweepsFromTwelveOClockAndIsClamped) {
    Show("Dial: {Image: {fill: Clockwise, fillAmount: 0.25}, RectTransform: {anchor: bottomLeft, size: 100}}");
    EXPECT_EQ(PaintedBox(), (Rect{50, 50, 50, 50}));
    // In a square, the share of the angle equals the share of the area at multiples of one eighth,
    // and the amounts within range are all such: 0.125 sweeps from the top to the corner, 1250 of
    // 10000. The amounts outside the range must paint nothing or all.
    for (const float amount : {-1.f, 0.125f, 0.5f, 0.625f, 0.875f, 3.f}) {
        Get<Image>("Dial").SetFillAmount(amount);
        EXPECT_NEAR(PaintedArea(), 10000.f * Clamp01(amount), 1.f) << amount;
    }
    // Comparisons with NaN are false, so a plain clamp could let it through; it has to become 0.
    Get<Image>("Dial").SetFillAmount(std::nanf(""));
    EXPECT_EQ(Get<Image>("Dial").FillAmount(), 0.f);
}

TEST_F(InterfaceDrawingTest, SlicesNeverOverlapHoweverShortTheBar) {
    Show("Bar: {Image: {sprite: kit/bar_fill, fill: Left}, RectTransform: {anchor: bottomLeft, size: [200, 20]}}");
    // The smallest amount leaves 200 * 0.02 = 4 pixels of width. Borders kept at full size would
    // overlap there and push the area above 80.
    for (const float amount : {1.f, 0.5f, 0.02f}) {
        Get<Image>("Bar").SetFillAmount(amount);
        EXPECT_NEAR(PaintedArea(), 4000.f * amount, 1.f) << amount;
    }
    EXPECT_EQ(PaintedBox(), (Rect{196, 0, 4, 20}));
}

TEST_F(InterfaceDrawingTest, NestedMasksCutWhatIsBelowThem) {
    Show(R"(
      Outer:
        RectTransform: {anchor: bottomLeft, size: 100}
        Mask: {}
        children: {Inner: {RectTransform: {at: [60, 30]}, Mask: {}, children: {Huge: {Image: {}, scale: [-9, 9, 0]}}}})");
    // Inner starts at (60, 30) and reaches past Outer, which ends at 100, so 40 by 70 is left.
    // Huge is mirrored by its negative scale and must be cut all the same.
    EXPECT_EQ(PaintedBox(), (Rect{60, 30, 40, 70}));
}

TEST_F(InterfaceDrawingTest, ACrowdOfHealthBarsIsOneDraw) {
    const auto camera = Spawn("Camera: {}")->GetComponent<Camera>();
    const auto bar = Spawn("{extends: kit/world_canvas, children: {Bar: kit/bar, Bar/Label: {text: '120'}}}");
    // The copies differ in height and depth, and each has a bar and a text; still they must end up
    // in a single item.
    for (int i = 0; i < 50; ++i) Instantiate(bar, {.position = Vector3(0, i - 25, 100 + i)});
    Draw(camera->CurrentView());
    EXPECT_EQ(mList.Items().size(), 1u);
}

TEST(AtlasTest, StartsAfreshWhenFullButNotEveryFrame) {
    Atlas atlas;
    const auto drawHugeScreen = [&] {
        // Twenty pictures of 500 by 500 are five million pixels, more than the atlas can hold. The
        // rung makes each a picture of its own.
        for (int rung = 0; rung < 20; ++rung) atlas.Add({.source = 1, .rung = rung}, Pixels(500, 500));
    };
    drawHugeScreen();
    atlas.EmptyIfOverflowing();
    EXPECT_FALSE(atlas.Find({.source = 1}));
    drawHugeScreen();
    // The second overflow comes right after a fresh start, so this time the pictures stay.
    // Otherwise a screen that never fits would have its atlas emptied again and again.
    atlas.EmptyIfOverflowing();
    atlas.EmptyIfOverflowing();
    EXPECT_TRUE(atlas.Find({.source = 1}));
}

// Icons and letters come in many heights; a page takes them side by side, and no picture covers another.
TEST(AtlasTest, PacksPicturesOfManyHeightsOntoOnePage) {
    Atlas atlas;
    std::vector<std::pair<Picture, PackedColor>> placed;
    for (int i = 0; i < 40; ++i) {
        // Each picture has its own colour, so a pixel overwritten by another picture gives itself
        // away. The largest step is 39 * 6 = 234, which fits a byte.
        const PackedColor color{static_cast<std::uint8_t>(i * 6), 255, static_cast<std::uint8_t>(255 - i * 6), 255};
        const Pixels pixels(30 + i * 7 % 90, 20 + i * 13 % 230, color);
        placed.emplace_back(atlas.Add({.source = 1, .variant = static_cast<std::uint64_t>(i)}, pixels).picture, color);
    }
    const Texture& page = *placed.front().first.texture;
    for (const auto& [picture, color] : placed) {
        ASSERT_EQ(picture.texture, &page);
        // Corners are fractions of the page, with y counted down from the top row. The width
        // scales both axes, which holds for a square page only.
        const Vector2 topLeft = Vector2(picture.bottomLeft.x, picture.topRight.y) * static_cast<float>(page.Width());
        const Vector2 bottomRight =
            Vector2(picture.topRight.x, picture.bottomLeft.y) * static_cast<float>(page.Width());
        for (int y = RoundToInt(topLeft.y); y < RoundToInt(bottomRight.y); ++y) {
            for (int x = RoundToInt(topLeft.x); x < RoundToInt(bottomRight.x); ++x) {
                const std::uint8_t* bytes = &page.Bytes()[(y * page.Width() + x) * sizeof(PackedColor)];
                ASSERT_EQ((PackedColor{bytes[0], bytes[1], bytes[2], bytes[3]}), color) << x << "," << y;
            }
        }
    }
}

TEST(SvgTest, IsRasterisedAtAnyScaleAndRefusesWhatWouldBeSkipped) {
    // The stroke-width stands first on purpose: a search for the bare text "width" would find 3
    // instead of 20.
    const Svg svg(R"(<svg stroke-width="3" width="20" height="10" data-border="1 2 3 4">
        <rect width="20" height="5" fill="#FF0000"/></svg>)");
    EXPECT_EQ(svg.Border(), (Insets{1.f, 2.f, 3.f, 4.f}));
    EXPECT_EQ(svg.Detail(), 1.f);
    EXPECT_EQ(Svg(R"(<svg width="8" height="8" data-detail="0.25"></svg>)").Detail(), 0.25f);
    const Pixels pixels = svg.Rasterise(4.f);
    ASSERT_EQ(Vector2Int(pixels.width, pixels.height), Vector2Int(80, 40));
    // At four times the size the rectangle fills rows 0 to 19 of 40, counted from the top, so row
    // 10 is red and row 30 is clear.
    EXPECT_EQ(pixels.At(70, 10), (PackedColor{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(70, 30).a, 0);

    // Refused are elements that can't be drawn, a missing size, text that is no SVG, borders of 5
    // + 5 on a width of 8, and a detail of 0 or 2.
    for (const char* bad : {R"(<svg width="8" height="8"><use href="#a"/></svg>)", "<svg></svg>", "a shopping list",
                            R"(<svg width="8" height="8"><clipPath id="a"/></svg>)",
                            R"(<svg width="8" height="8" data-border="5 0 5 0"></svg>)",
                            R"(<svg width="8" height="8" data-detail="0"></svg>)",
                            R"(<svg width="8" height="8" data-detail="2"></svg>)"}) {
        EXPECT_THROW(Svg{bad}, Failure) << bad;
    }
}
