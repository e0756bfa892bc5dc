/*
 * Drives fingers over small screens and checks which object hears which pointer event, and in what
 * order. Watch must run after Show, since it hooks the triggers and buttons that exist at that
 * moment; they append to one list, which Heard joins and empties. The later tests ask
 * Canvas::HitAt and Collider2D directly what lies at a point or along a line.
 */
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "support/screen_test.h"

using namespace engine;

class PointerTest : public ScreenTest {
protected:
    // Writes down the events of the object's trigger and button.
    void Watch(SceneObject& object) {
        // The name is copied into the handler, so a note reads the same whatever later becomes of
        // the object.
        const auto note = [this, name = object.Name()](std::string_view what) {
            mHeard.push_back(Format("{} {}", name, what));
        };
        if (const auto button = object.GetComponent<Button>()) button->OnClick().Add(button, [=] { note("button"); });
        const auto trigger = object.GetComponent<EventTrigger>();
        int kind = 0;
        // The words must stand in the order of PointerEventKind's values, because `kind` counts up
        // from 0 beside them.
        for (const char* what : {"down", "up", "click", "begin", "drag", "end"}) {
            if (trigger) trigger->On(PointerEventKind(kind++)).Add(trigger, [=](const PointerEvent&) { note(what); });
        }
    }

    // Taking the list leaves it empty, so each expectation covers only what happened since the
    // previous call.
    std::string Heard() { return Join(std::exchange(mHeard, {}), ", "); }
    std::string HitAt(Vector2 point) { return Canvas::HitAt(point) ? Canvas::HitAt(point)->Object().Name() : ""; }

    std::vector<std::string> mHeard;
};

// A finger that wanders a little still taps; one that drags does not, even back onto what it pressed.
TEST_F(PointerTest, EveryHandlerOfTheNearestObjectHearsUpThenClickAndADragIsNoTap) {
    Show(R"(
      Outer:
        EventTrigger: {}
        children:
          Tile: {RectTransform: {size: 200}, EventTrigger: {}, Button: {}, children: {Icon: {Image: {}}}})");
    Watch(At("Outer"));
    Watch(At("Outer/Tile"));
    // With game time stopped, the taps and drags below must still come through.
    Time::SetScale(0.f);

    Press(CENTER);
    Move(CENTER + Vector2(10.f, 0.f));
    EXPECT_EQ(Heard(), "Tile down");
    RunFrames(3);
    Release();
    EXPECT_EQ(Heard(), "Tile up, Tile click, Tile button");

    // A move of 10 kept the tap above, while 50 begins a drag. Coming back to the start adds a
    // second drag but doesn't restore the click, and the end comes after the up. Outer has a
    // trigger too, yet hears nothing, since Tile is nearer and has handlers of its own.
    Press(CENTER);
    Move(CENTER + Vector2(50.f, 0.f));
    Move(CENTER);
    RunFrames(3);
    Release();
    EXPECT_EQ(Heard(), "Tile down, Tile begin, Tile drag, Tile drag, Tile up, Tile end");

    Press(CENTER);
    Move({0.f, 0.f});
    Release();
    EXPECT_EQ(Heard(), "Tile down, Tile begin, Tile drag, Tile up, Tile end");

    Press(CENTER);
    // A cancelled press still gets its up, so a handler can undo what it did on down, but there is
    // no click. No end follows either, as no drag had begun.
    Input::Cancel(0);
    RunFrames();
    EXPECT_EQ(Heard(), "Tile down, Tile up");
}

TEST_F(PointerTest, AnotherObjectsDragEndsThePressAndCancelsTheClick) {
    Show(R"(
      List:
        EventTrigger: {}
        children: {Tile: {Image: {}, Button: {}, EventTrigger: {passDrags: true}}})");
    // Tile takes the press but passes drags on, so List gets the begin. Tile's up follows at once,
    // before List's first drag, and neither its click nor its button fires on release.
    Watch(At("List"));
    Watch(At("List/Tile"));
    Press(CENTER);
    Move(CENTER + Vector2(0.f, 50.f));
    Release();
    EXPECT_EQ(Heard(), "Tile down, List begin, Tile up, List drag, List end");
}

TEST_F(PointerTest, ADisabledButtonSwallowsClicks) {
    Show("Outer: {Button: {}, children: {Inner: {Image: {}, Button: {interactable: false}}}}");
    Watch(At("Outer"));
    Watch(At("Outer/Inner"));
    Button& inner = Get<Button>("Outer/Inner");
    // The tap lands on Inner's image. Neither a button that isn't interactable nor one that is
    // disabled lets the click through to Outer's button.
    Tap(CENTER);
    inner.SetInteractable(true);
    inner.SetEnabled(false);
    Tap(CENTER);
    EXPECT_EQ(Heard(), "");
    inner.SetEnabled(true);
    Tap(CENTER);
    EXPECT_EQ(Heard(), "Inner button");
}

TEST_F(PointerTest, AButtonMayVanishUnderTheFinger) {
    Show("Tile: {Image: {}, Button: {}}");
    Watch(At("Tile"));
    Press(CENTER);
    // The wait gives the pressed tint time to move away from white. Deactivating the tile in
    // mid-press must put the tint back, or it would reappear looking pressed.
    RunSeconds(0.2f);
    EXPECT_NE(Get<Image>("Tile").Tint(), Color::WHITE);
    At("Tile").SetActive(false);
    Release();
    At("Tile").SetActive(true);
    EXPECT_EQ(Get<Image>("Tile").Tint(), Color::WHITE);

    Press(CENTER);
    At("Tile").Destroy();
    RunFrames();
    Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, TwoFingersPressTwoButtons) {
    Show(R"(
      Left: {RectTransform: {anchor: [0, 0, 0.5, 1]}, Image: {}, Button: {}}
      Right: {RectTransform: {anchor: [0.5, 0, 1, 1]}, Image: {}, Button: {}})");
    Watch(At("Left"));
    Watch(At("Right"));
    // The second finger goes down later and lifts first, so Right is heard first; Left still fires
    // on its own finger's release.
    Press({100.f, 100.f});
    Input::Press(1, {900.f, 100.f});
    Input::Release(1);
    RunFrames(2);
    Release();
    EXPECT_EQ(Heard(), "Right button, Left button");
}

TEST_F(PointerTest, HitsRespectOrderMasksInsetsAndScales) {
    // Later siblings lie in front, so each point tests why a nearer object is passed over. Back is
    // hit although its colour is clear, as Decor refuses hits, Label doesn't take them and
    // Collapsed has no area. Long's insets reach far out, but the mask cuts it to the 100 wide
    // window, so x = 150 misses. Wide reaches 50 + 20 = 70 sideways, even mirrored, but only 50
    // upwards, so 65 hits on one axis alone.
    Show(R"(
      Raised: {Canvas: {order: 1}, Image: {}, RectTransform: {anchor: bottomLeft, size: 50}}
      Back: {Image: {color: clear}}
      Decor: {Image: {hit: false}}
      Label: {Text: {text: Hello}}
      Window: {RectTransform: {anchor: topLeft, size: 100}, Mask: {}, children: {Long: {Image: {hitInsets: -500}}}}
      Wide: {RectTransform: {size: 100}, Image: {hitInsets: [-20, 0]}, scale: [-1, 1, 0]}
      Collapsed: {Image: {}, scale: 0})");
    EXPECT_EQ(HitAt({10.f, 10.f}), "Raised");
    EXPECT_EQ(HitAt({50.f, 1900.f}), "Long");
    EXPECT_EQ(HitAt({150.f, 1900.f}), "Back");
    EXPECT_EQ(HitAt(CENTER + Vector2(65.f, 0.f)), "Wide");
    EXPECT_EQ(HitAt(CENTER + Vector2(0.f, 65.f)), "Back");
}

TEST_F(PointerTest, ASolidObjectIsTouchedUnlessAGraphicIsInFrontOfIt) {
    Spawn("Camera: {main: true}");
    mScreen = Spawn(R"(
      Camera: {order: 1}
      children:
        Near: {position: [0, 0, 50], BoxCollider: {size: 4}, EventTrigger: {}}
        Page: {Canvas: {mode: Camera, camera: .., distance: 100}, Image: {}, Button: {}})");
    // Near stands at depth 50, before the page at 100, and keeps the drag to its end. Moved to 150
    // it is behind the page's image, and the button gets the tap.
    Watch(At("Near"));
    Watch(At("Page"));
    Press(CENTER);
    Move(CENTER + Vector2(400.f, 0.f));
    Release();
    EXPECT_EQ(Heard(), "Near down, Near begin, Near drag, Near up, Near end");

    At("Near").SetPosition({0.f, 0.f, 150.f});
    Tap(CENTER);
    EXPECT_EQ(Heard(), "Page button");
}

TEST_F(PointerTest, FlatCollidersFollowTheirRectanglesAndAnswerByLayer) {
    Show(R"(
      Base: {layer: UI, RectTransform: {size: 200}, CircleCollider2D: {}}
      Key: {RectTransform: {anchor: bottomLeft, size: 100}, BoxCollider2D: {}})");
    const LayerMask ui = LayerMask::Of(Layer::Named("UI"));
    // The circle has radius 100 about (300, 300). The point (390, 390) is about 127 away, outside
    // the circle yet within its square bounds, which end at 400. Key isn't on the UI layer, so
    // only the inverted mask finds it.
    At("Base").SetPosition({300.f, 300.f, 0.f});
    EXPECT_TRUE(Collider2D::At({390.f, 300.f}, ui));
    EXPECT_FALSE(Collider2D::At({390.f, 390.f}, ui));
    EXPECT_TRUE(Get<Collider2D>("Base").WorldBounds().Contains({390.f, 390.f, 0.f}));
    EXPECT_FALSE(Collider2D::At({50.f, 50.f}, ui));
    EXPECT_TRUE(Collider2D::At({50.f, 50.f}, ~ui));

    // Coming from the right, the line meets the circle at 300 + 100 = 400, so one that stops at
    // 410 finds nothing. The vertical line enters Key through its top edge at 100.
    EXPECT_NEAR(Collider2D::Linecast({900.f, 300.f, 0.f}, {300.f, 300.f, 0.f}, ui)->point.x, 400.f, 0.01f);
    EXPECT_FALSE(Collider2D::Linecast({900.f, 300.f, 0.f}, {410.f, 300.f, 0.f}, ui));
    EXPECT_NEAR(Collider2D::Linecast({50.f, 500.f, 0.f}, {50.f, 0.f, 0.f}, ~ui)->point.y, 100.f, 0.01f);
    At("Base").SetActive(false);
    EXPECT_FALSE(Collider2D::At({300.f, 300.f}, ui));
}
