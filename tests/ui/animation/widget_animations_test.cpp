#include "engine/base/text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "support/screen_test.h"
#include "ui/animation/move_animation_ui.h"
#include "ui/animation/scale_animation_ui.h"
#include "ui/animation/ui_animation.h"

namespace Zorvan3D {

namespace {

using engine::Vector2;
using WidgetAnimations = ScreenTest;

TEST_F(WidgetAnimations, APressComesBackToRestEvenWhenHiddenUnderTheFinger) {
    for (const auto& [kind, pressed] :
         {std::pair("Zorvan3D_ButtonAnimation", 0.83f), {"Zorvan3D_ButtonAnimationUnscaleTime", 0.8f}}) {
        SCOPED_TRACE(kind);
        Show(engine::Format(
            "Key: {{scale: 2, RectTransform: {{size: 100}}, Image: {{}}, {}: {{_animationUIConfiguration: null, "
            "_isUseMovementAnimation: true, _targetAnchorPosition: [0, -9]}}}}",
            kind));
        RunFrames(2);
        for (const bool isHidden : {false, true}) {
            Press(CENTER);
            RunSeconds(0.3f);
            EXPECT_FLOAT_EQ(At("Key").LocalScale().x, 2.f * pressed);
            EXPECT_EQ(Get("Key").AnchoredPosition(), Vector2(0.f, -9.f));
            EXPECT_LT(Get<engine::Image>("Key").Alpha(), 1.f);
            At("Key").SetActive(!isHidden);
            Release();
            RunSeconds(0.3f);
            EXPECT_EQ(At("Key").LocalScale().x, 2.f);
            EXPECT_EQ(Get("Key").AnchoredPosition(), Vector2());
            EXPECT_EQ(Get<engine::Image>("Key").Alpha(), 1.f);
        }
    }
}

// A button that grows from nothing by a tween of its own, as a reward's claim button does: a press held while it
// grows must not make the passing size its rest, or the button shrinks to nothing and the screen has no way out.
TEST_F(WidgetAnimations, AButtonThatPopsInFromNothingKeepsItsFullSize) {
    Show("Key: {RectTransform: {size: 300}, Image: {}, Zorvan3D_ButtonAnimation: {_animationUIConfiguration: null}}");
    auto& key = At("Key");
    key.SetLocalScale(engine::ZERO);
    engine::Sequence(key)
        .AppendInterval(0.2f)
        .Append(engine::TweenScale(key, 1.2f, 0.3f))
        .Append(engine::TweenScale(key, 1.f, 0.1f));
    RunSeconds(0.35f);
    Press(CENTER);
    RunSeconds(1.f);
    Release();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(key.LocalScale().x, 1.f);

    Press(CENTER);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(key.LocalScale().x, 0.83f);
    Release();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(key.LocalScale().x, 1.f);

    // One that pulses for ever never holds still, and answers the finger all the same.
    Show("Pulse: {RectTransform: {size: 300}, Image: {}, Zorvan3D_ButtonAnimation: {_animationUIConfiguration: null}}");
    auto& pulse = At("Pulse");
    engine::TweenScale(pulse, 1.1f, 0.5f).Loops(engine::ENDLESS, engine::LoopKind::Yoyo);
    RunSeconds(3.f);
    Press(CENTER);
    RunSeconds(0.3f);
    EXPECT_LT(pulse.LocalScale().x, 0.95f);
}

// Only the pop-in that keeps its elements in their places holds a press back until it settles: the real-time one
// hides its elements until their turns, so a button beside them has its pose at rest from the start.
TEST_F(WidgetAnimations, APressWaitsOnlyForAPopInThatScalesInPlace) {
    for (const auto& [kind, isAnswering] :
         {std::pair("Zorvan3D_ScaleAnimationUI", false), {"Zorvan3D_ScaleAnimationUnscaleTimeUI", true}}) {
        SCOPED_TRACE(kind);
        Show(
            engine::Format("Group: {{RectTransform: {{}}, {}: {{_listTransformNeedToAnimations: [Star, Late], "
                           "_countdownDurationsForScaleNextUI: 5}}, children: {{Star: {{}}, Late: {{}}, "
                           "Key: {{RectTransform: {{size: 300}}, Image: {{}}, "
                           "Zorvan3D_ButtonAnimation: {{_animationUIConfiguration: null}}}}}}}}",
                           kind));
        RunSeconds(0.5f);
        Press(CENTER);
        RunSeconds(0.3f);
        EXPECT_EQ(At("Group/Key").LocalScale().x < 1.f, isAnswering);
        Release();
        RunSeconds(0.3f);
        EXPECT_EQ(At("Group/Key").LocalScale().x, 1.f);
    }
}

TEST_F(WidgetAnimations, APopInTakesTurnsAndNeverStrandsAnElement) {
    for (const char* kind : {"Zorvan3D_ScaleAnimationUI", "Zorvan3D_ScaleAnimationUnscaleTimeUI"}) {
        SCOPED_TRACE(kind);
        Show(
            engine::Format("Group: {{{}: {{_listTransformNeedToAnimations: [A, null, Off, B], "
                           "_countdownDurationsForScaleNextUI: 0.5}}, "
                           "children: {{A: {{}}, Off: {{active: false}}, B: {{scale: 2}}}}}}",
                           kind));
        const auto shownScale = [&](const char* path) { return At(path).IsActive() ? At(path).LocalScale().x : 0.f; };
        auto& group = Get<GroupPopIn>("Group");
        RunSeconds(0.4f);
        EXPECT_EQ(shownScale("Group/A"), 1.f);
        EXPECT_EQ(shownScale("Group/B"), 0.f);
        EXPECT_FALSE(group.IsCompletedForScaleAnimation());
        RunSeconds(0.5f);
        EXPECT_EQ(shownScale("Group/B"), 2.f);
        EXPECT_TRUE(group.IsCompletedForScaleAnimation());

        group.DoScaleAnimation();
        RunFrames(3);
        At("Group").SetActive(false);
        At("Group").SetActive(true);
        EXPECT_EQ(shownScale("Group/A"), 1.f);
        EXPECT_EQ(shownScale("Group/B"), 2.f);
        EXPECT_TRUE(At("Group/B").IsActiveInHierarchy());
        EXPECT_FALSE(At("Group/Off").IsActive());
    }
}

TEST_F(WidgetAnimations, ControlsSlideOutAndBackWhilePaused) {
    Show(
        "Bar: {RectTransform: {size: 10, at: [0, 50]}, Zorvan3D_UIAnimation: {_startAnchorPos: [0, 900], "
        "_isSkipedTimeScale: true}}");
    engine::Time::SetScale(0.f);
    auto& slide = Get<Zorvan3D_UIAnimation>("Bar");
    slide.HideUI();
    RunSeconds(1.f);
    EXPECT_EQ(Get("Bar").AnchoredPosition().y, 50.f);
    slide.HideUI();
    RunSeconds(1.f);
    EXPECT_EQ(Get("Bar").AnchoredPosition().y, 900.f);
    slide.ShowUI();
    RunSeconds(1.f);
    EXPECT_EQ(Get("Bar").AnchoredPosition().y, 50.f);
}

TEST_F(WidgetAnimations, APanelRestartedOnItsWayStillEndsAtHome) {
    Show(
        "Panel: {RectTransform: {size: 10, at: [50, 0]}, Zorvan3D_MoveAnimationUI: {_isPlayAnimationAtStart: true, "
        "_startAnchorPos: [900, 0], _offsetStartPos: [-20, 0]}}");
    RunSeconds(0.2f);
    Get<Zorvan3D_MoveAnimationUI>("Panel").Restart();
    RunSeconds(0.8f);
    EXPECT_NEAR(Get("Panel").AnchoredPosition().x, 30.f, 2.f);
    RunSeconds(1.f);
    EXPECT_EQ(Get("Panel").AnchoredPosition().x, 50.f);
}

// The first sweep runs at once; each later one waits its delay, sweeps and pauses a second, again and again.
TEST_F(WidgetAnimations, AShineSweepsAgainAfterItsDelay) {
    Show(
        "Key: {RectTransform: {size: 200}, Zorvan3D_UIPolishing: {_imgPolishing: Shine, _animDurations: 1}, "
        "children: {Shine: {RectTransform: {size: 50}, Image: {}}}}");
    const std::pair<float, float> waitsAndHeights[] = {{2.f, 150.f}, {2.5f, -150.f}};
    for (const auto& [wait, height] : waitsAndHeights) {
        RunSeconds(wait);
        EXPECT_EQ(Get("Key/Shine").AnchoredPosition(), Vector2(0.f, height));
    }
    // From 4.5 s: the pause ends at 5 s, the next delay at 7 s, its sweep at 8 s, and the pause and delay after it at
    // 11 s.
    const auto isSweeping = [this] {
        const float before = Get("Key/Shine").AnchoredPosition().y;
        RunSeconds(0.1f);
        return Get("Key/Shine").AnchoredPosition().y != before;
    };
    const std::pair<float, bool> waitsAndSweeps[] = {{0.9f, false}, {1.9f, true}, {1.9f, false}, {1.9f, true}};
    for (const auto& [wait, isSwept] : waitsAndSweeps) {
        RunSeconds(wait);
        EXPECT_EQ(isSweeping(), isSwept) << wait;
    }
}

}  // namespace

}  // namespace Zorvan3D
