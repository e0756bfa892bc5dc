/*
 * Runs the widgets that count, fill or show an amount and reads back the text, fill, colour and
 * activity a player would see. Each test shows a piece of interface, sets the widget up through
 * its own methods and lets frames or seconds pass before it checks. Several tests set the same
 * widget up again, because what an earlier run left behind, such as a colour, a callback or a
 * visible part, must not leak into the next.
 */
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/screen_test.h"
#include "ui/widgets/cooldown_symbol_ui.h"
#include "ui/widgets/image_fill_effect.h"
#include "ui/widgets/resource_showing_ui.h"
#include "ui/widgets/resource_ui.h"
#include "ui/widgets/text_count_remaining_time.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D {

namespace {

class Counters : public ScreenTest {
protected:
    std::string TextOf(std::string_view path) { return Get<engine::Text>(path).GetText(); }
    float FillOf(std::string_view path) { return Get<engine::Image>(path).FillAmount(); }
};

TEST_F(Counters, ALabelCountsToItsTargetHoweverLarge) {
    Show("Coins: kit/counter");
    auto& label = Get<Zorvan3D_TextEffect>("Coins/Label");
    label.UpdateText(90, 10, false, "%", "+");
    RunFrames(4);
    EXPECT_EQ(TextOf("Coins/Label"), "+99%");
    // A float cannot hold this number: above 16,777,216 it steps by 2, and 20,000,011 would become
    // 20,000,012. The label must still end on the exact digits.
    label.UpdateText(20'000'011, 10, true);
    RunSeconds(1.f);
    EXPECT_EQ(TextOf("Coins/Label"), "20 000 011");
    // The last flag shortens thousands, and 12,500 reads 12K, not 13K.
    label.UpdateText(12'500, 12'000, true, "", "", true);
    RunSeconds(2.f);
    EXPECT_EQ(TextOf("Coins/Label"), "12K");
}

TEST_F(Counters, ACountdownWritesItsFormat) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; Type_2 leaves the seconds out. Without the
    // clock flag the number has two decimals, unless a format of its own is given.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"_isDisplayLikeAsClockTime: true", 3725, "01:02:05"},
        {"_isDisplayLikeAsClockTime: true, _countRemainingTimeType: Type_2", 3725, "01h 02m"},
        {"_isDisplayLikeAsClockTime: true, _countRemainingTimeType: Type_3", 65, "01M 05S"},
        {"_prefix: x", 9.5, "x9.50"},
        {"_specialFormatOfFloatToString: '0'", 9.2, "9"},
    };
    for (const auto& [fields, seconds, text] : cases) {
        // Doubled braces come out single, so the fourth case becomes "Time: {Text: {},
        // Zorvan3D_TextCountRemainingTime: {_prefix: x}}".
        Show(engine::Format("Time: {{Text: {{}}, Zorvan3D_TextCountRemainingTime: {{{}}}}}", fields));
        Get<Zorvan3D_TextCountRemainingTime>("Time").SetupText(seconds);
        // Writes the text at once, with no frame in between, so no time has been taken off the
        // seconds.
        Get<Zorvan3D_TextCountRemainingTime>("Time").UpdateText();
        EXPECT_EQ(TextOf("Time"), text);
    }
}

TEST_F(Counters, ACountdownThatItsActionRestartsGoesOn) {
    Show("Time: kit/countdown");
    auto& countdown = Get<Zorvan3D_TextCountRemainingTime>("Time");
    int ends = 0;
    const engine::Callback<> end(mScreen, [&] { ++ends; });
    // The first countdown's action sets up the second from inside its own ending. The widget must
    // not hide itself after that call, or the new countdown would be lost.
    countdown.SetupText(0.1, {mScreen, [&] { countdown.SetupText(11, end); }});
    RunSeconds(0.5f);
    EXPECT_TRUE(At("Time").IsActive());
    EXPECT_EQ(Get<engine::Text>("Time").GetColor(), engine::Color::WHITE);
    // 11.5 seconds have now passed, beyond the 0.1 + 11 of both countdowns.
    RunSeconds(11.f);
    EXPECT_FALSE(At("Time").IsActive());
    EXPECT_NE(Get<engine::Text>("Time").GetColor(), engine::Color::WHITE);

    At("Time").SetActive(true);
    // Set up without an action, so the earlier one must not run again: ends stays 1.
    countdown.SetupText(0);
    RunFrames();
    EXPECT_FALSE(At("Time").IsActive());
    EXPECT_EQ(ends, 1);
}

TEST_F(Counters, ACooldownFillsItsRingEvenWithNoDuration) {
    Show("Wait: kit/cooldown");
    for (const float seconds : {2.f, 0.f}) {
        int ends = 0;
        // The symbol switches itself off when it ends, so the second round has to switch it on
        // again.
        At("Wait").SetActive(true);
        Get<Zorvan3D_CooldownSymbolUI>("Wait").ShowCooldownSymbol(seconds, {mScreen, [&] { ++ends; }});
        // A wait of zero has no middle to look at. For 2 seconds, half a second leaves 1.5 on the
        // label and 0.5 / 2 = 0.25 of the ring, give or take a frame or so.
        if (seconds > 0.f) {
            RunSeconds(0.5f);
            EXPECT_EQ(TextOf("Wait/Seconds"), "1.5");
            EXPECT_NEAR(FillOf("Wait/Ring"), 0.25f, 0.02f);
        }
        RunSeconds(2.f);
        EXPECT_EQ(FillOf("Wait/Ring"), 1.f);
        EXPECT_FALSE(At("Wait").IsActive());
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Counters, AFillEndsExactlyAfterItsSteps) {
    Show("Bar: kit/bar_filling");
    auto& fill = Get<Zorvan3D_ImageFillEffect>("Bar");
    fill.SetupEffect(0.f, 1.f, 2.f, false, true);
    // The two checks stand one frame apart, after 133 and 134 frames, so a fill that ends a single
    // step early or late fails one of them.
    RunFrames(133);
    EXPECT_FALSE(fill.HasCompletedForProgress());
    RunFrames();
    EXPECT_TRUE(fill.HasCompletedForProgress());

    fill.SetupEffect(0.8f, 0.3f, false);
    RunFrames(3);
    EXPECT_EQ(FillOf("Bar/Fill"), 0.3f);
    // Neither a distance nor a duration: it must still end on 0.5 and hide the bar.
    fill.SetupEffect(0.5f, 0.5f, 0.f, true, true);
    RunFrames();
    EXPECT_EQ(FillOf("Bar/Fill"), 0.5f);
    EXPECT_FALSE(At("Bar").IsActive());
}

TEST_F(Counters, ACostIsRedOnlyWhileTheBalanceIsShort) {
    Show("Cost: kit/cost");
    Get<Zorvan3D_ResourceShowingUI>("Cost").Setup(100, 40, nullptr);
    EXPECT_EQ(TextOf("Cost/Amount"), "100/40");
    EXPECT_NE(Get<engine::Text>("Cost/Amount").GetColor(), engine::Color::WHITE);
    // A balance equal to the cost is enough, so the colour goes back to white.
    Get<Zorvan3D_ResourceShowingUI>("Cost").Setup(100, 100, nullptr);
    EXPECT_EQ(Get<engine::Text>("Cost/Amount").GetColor(), engine::Color::WHITE);
}

TEST_F(Counters, ARewardTileIsCopiedInItsPresentKind) {
    Show("{Tile: kit/reward, Copy: kit/reward}");
    auto& tile = Get<Zorvan3D_ResourceUI>("Tile");
    // Copies onto the same target each time and names its active children in order. Parts of the
    // former kind must therefore be switched off: after the weapon is copied, Glow, Resource and
    // Amount may not linger from the ruby.
    const auto copiedParts = [&] {
        tile.CopyThisResourceToOtherResourceUI(Get<Zorvan3D_ResourceUI>("Copy"));
        std::vector<std::string> names;
        for (const auto& part : At("Copy").Children()) {
            if (part->IsActive()) names.push_back(part->Name());
        }
        return engine::Join(names, " ");
    };
    const auto sprite = mContent->LoadAsset<engine::Sprite>("icons/ruby");
    tile.SetupResourceItem(sprite, 12'000);
    EXPECT_EQ(copiedParts(), "Card Glow Resource Burst Amount");
    EXPECT_EQ(TextOf("Copy/Amount"), "12K");
    tile.SetupWeaponItem(sprite, sprite, engine::Color::RED, false);
    EXPECT_EQ(copiedParts(), "WeaponOutline Card Weapon Burst");
    tile.SetupGearItem(sprite, sprite, engine::Color::RED, false);
    EXPECT_EQ(copiedParts(), "GearOutline Card Gear Burst");
    EXPECT_EQ(Get<engine::Image>("Copy/Gear/Icon").GetSprite(), sprite);
}

TEST_F(Counters, ABubbleClosesOnlyForALateTouchOutside) {
    Show("Bubble: {RectTransform: {size: 200}, BoxCollider2D: {}, Zorvan3D_CloseUIIfClickOutsideUI: {}}");
    // This early touch is outside but must be ignored; the same touch after a second closes the
    // bubble.
    Tap({10.f, 10.f});
    RunSeconds(1.f);
    Tap(CENTER);
    EXPECT_TRUE(At("Bubble").IsActive());
    Tap({10.f, 10.f});
    EXPECT_FALSE(At("Bubble").IsActive());
}

}  // namespace

}  // namespace Zorvan3D
