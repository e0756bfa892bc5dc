/*
 * Checks smaller helpers of the effects by spawning ready-made objects, running time and reading
 * the component that shows the result: a blast warning, an aiming laser, pulsing lights and lines,
 * sparking cabinets, debris and scaled interfaces. Most of the checks depend on timing, so each
 * samples its object at moments on both sides of a change, or over many frames where the value
 * swings.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/light.h"
#include "match/effects/lines/line_renderer_forward_raycast.h"
#include "match/effects/warning_area_of_explosion.h"
#include "support/world_test.h"

using namespace Zorvan3D;
using engine::Color;
using engine::Vector3;

namespace {

using EffectHelpersTest = WorldTest;

TEST_F(EffectHelpersTest, AWarningGrowsToTheBlastAndGoesWithItsProjectile) {
    const auto grenade = engine::NewObject("Grenade");
    const auto warning = Spawn("extends: effects/warnings/blast_area");
    warning->GetComponent<Zorvan3D_WarningAreaOfExplosion>()->Setup(25.f, grenade, {});
    RunSeconds(1.f);
    const auto disc = warning->GetComponentInChildren<engine::SpriteRenderer>();
    // Half the width of the sprite times its scale is the radius drawn, which has to be the 25
    // given to Setup.
    EXPECT_NEAR(disc->LocalBounds().max.x * disc->Object().LocalScale().x, 25.f, 0.1f);
    // Hiding the projectile is enough to take the warning away in the next frame; it need not be
    // destroyed.
    grenade->SetActive(false);
    RunFrames();
    EXPECT_FALSE(warning->IsActive());
}

TEST_F(EffectHelpersTest, TheLaserStopsAtWallsAndChangesColourBeforeTheShot) {
    const auto laser = Spawn("extends: effects/warnings/laser")->GetComponent<Zorvan3D_LineRendererForwardRaycast>();
    const auto line = laser->GetComponent<engine::LineRenderer>();
    EXPECT_FALSE(line->IsEnabled());
    laser->SetActiveForLineRenderer(true);
    // With nothing in its way the beam runs its full 1000 units.
    EXPECT_EQ(line->Points().back(), Vector3(0.f, 0.f, 1000.f));

    int cues = 0;
    // A box of 10 centred at z = 45 has its near face at 40, where the beam must now end.
    Spawn("{layer: StaticMap, position: [0, 0, 45], BoxCollider: {size: 10}}");
    // The shot is due after 1 second: the beam is still yellow at about 0.7 and red by about 0.9,
    // and the cue has been called once by then.
    laser->Setup(nullptr, Color::YELLOW, Color::RED, 1.f, {laser, [&] { ++cues; }});
    RunSeconds(0.7f);
    EXPECT_NEAR(line->Points().back().z, 40.f, 0.01f);
    EXPECT_EQ(line->StartColor(), Color::YELLOW);
    RunSeconds(0.2f);
    EXPECT_EQ(line->StartColor(), Color::RED);
    EXPECT_EQ(cues, 1);
}

TEST_F(EffectHelpersTest, LightsAndLinesKeepSwingingBetweenTheirLimits) {
    // These two capture nothing, which lets them convert to the plain function pointers in the
    // table below.
    const auto width = [](engine::SceneObject& o) { return o.GetComponent<engine::LineRenderer>()->StartWidth(); };
    const auto glow = [](engine::SceneObject& o) { return o.GetComponentInChildren<engine::Light>()->Intensity(); };
    const struct {
        std::string effect;
        float (*read)(engine::SceneObject&);
        // The lowest value seen must fall under low and the highest rise over high, so both mark
        // levels inside the swing, not its exact ends.
        float low;
        float high;
    } cases[] = {{"effects/warnings/pulsing_line", width, 2.5f, 5.f},
                 {"props/brazier", glow, 1.6f, 3.4f},
                 {"props/campfire", glow, 1.6f, 3.4f},
                 {"effects/decor/beacon", glow, 0.3f, 1.9f},
                 {"props/broken_panel", glow, 0.1f, 3.9f}};
    for (const auto& [effect, read, low, high] : cases) {
        const auto object = Spawn("extends: " + effect);
        // Three seconds run first, so that the samples come from the lasting swing and not from
        // how it starts.
        RunSeconds(3.f);
        std::vector<float> seen;
        for (int frame = 0; frame < 150; ++frame, RunFrames()) seen.push_back(read(*object));
        EXPECT_LT(std::ranges::min(seen), low) << effect;
        EXPECT_GT(std::ranges::max(seen), high) << effect;
    }
}

// Cabinets in one area spark each in its own time, and none burns steadily before its curve first comes round: each is
// dark for some of its first second, and two placed together are not lit in step.
TEST_F(EffectHelpersTest, BurstCabinetsFlickerFromTheStartEachInItsOwnTime) {
    const auto glow = [](engine::SceneObject& o) {
        return o.GetComponentInChildren<engine::Light>()->Intensity() > 0.f;
    };
    const auto first = Spawn("extends: props/broken_panel");
    const auto second = Spawn("extends: props/broken_panel");
    bool firstDark = false;
    bool secondDark = false;
    int apart = 0;
    for (int frame = 0; frame < 156; ++frame, RunFrames()) {
        // The dark spell is looked for in the first 60 frames only; the comparison of the two
        // cabinets goes on for all 156.
        if (frame < 60) {
            firstDark = firstDark || !glow(*first);
            secondDark = secondDark || !glow(*second);
        }
        // Counts the frames in which just one of the two is lit. More than 6 are asked for, so a
        // slip of a few frames does not pass as a rhythm of its own.
        apart += glow(*first) != glow(*second) ? 1 : 0;
    }
    EXPECT_TRUE(firstDark);
    EXPECT_TRUE(secondDark);
    EXPECT_GT(apart, 6);
}

TEST_F(EffectHelpersTest, DebrisScattersLiesStillAndThenSinks) {
    // A box 10 high centred at y = -5 has its top at 0, the ground on which the planks land.
    Spawn("{layer: StaticMap, position: [0, -5, 0], BoxCollider: {size: [500, 10, 500]}}");
    const auto wreck = Spawn("extends: effects/decor/broken_crate");
    const auto plank = wreck->GetComponentInChildren<engine::Rigidbody>();
    EXPECT_GT(engine::Length(plank->Velocity()), 0.f);
    RunSeconds(3.5f);
    // After 3.5 seconds the plank still lies on the ground; by 5.5 it has sunk more than 10 below,
    // and by 12 the whole wreck is inactive.
    EXPECT_GT(plank->Object().Position().y, -1.f);
    RunSeconds(2.f);
    EXPECT_LT(plank->Object().Position().y, -10.f);
    RunSeconds(6.5f);
    EXPECT_FALSE(wreck->IsActive());
}

TEST_F(EffectHelpersTest, InterfacesAreScaledForATallScreen) {
    // The size is set before the canvas is spawned, so the interface meets the tall screen from
    // its start.
    mDevice.SetScreenSize({1080, 2400});
    const auto canvas = Spawn(R"(
Canvas: {match: 1}
children:
  Shrunk: {Zorvan3D_AutoScaleUIBasedOnScreenSize: {}}
  Grown: {Zorvan3D_VerticalLayoutAutoScale: {}}
)");
    RunFrames();
    // The two scales are inverse to each other, 0.8 and 1 / 0.8 = 1.25: one helper shrinks its
    // object on this screen and the other enlarges it.
    EXPECT_NEAR(canvas->FindChild("Shrunk")->LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(canvas->FindChild("Grown")->LocalScale().x, 1.25f, 1e-4f);
}

}  // namespace
