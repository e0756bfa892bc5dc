/*
 * Checks two rows of the weapon detail screen, one with a bonus bar and one with a stat and its
 * change. Plain numbers go in through the setup calls, and bar widths and texts are read back at
 * once or after the animation has run.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/attribute_bonus_weapon_ui.h"
#include "home/weapon_detail/attribute_static_weapon_ui.h"
#include "support/screen_test.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class AttributeRows : public ScreenTest {
protected:
    void SetUp() override { Show("{Bonus: home/weapon_detail/bonus_row, Stat: home/weapon_detail/stat_row}"); }

    Zorvan3D_AttributeBonusWeaponUI& Bonus() { return Get<Zorvan3D_AttributeBonusWeaponUI>("Bonus"); }
    float Width(const std::string& bar) { return Get("Bonus/Bar/" + bar).Size().x; }
    // The width of a full bar. A bonus of 0.17 with a maximum of 0.31 takes 0.17 / 0.31 * 224,
    // about 122.8.
    float Full() { return 224.f; }
};

TEST_F(AttributeRows, ABonusBarShowsItsShareOfTheMaximumAndThePreviewWhatTheStepAdds) {
    Bonus().SetupAttributeBonusWeapon("Damage", 0.17f, 0.f, 0.31f, "+", "%", false, false, false);
    EXPECT_EQ(Get<Text>("Bonus/Value").GetText(), "+17%");
    EXPECT_NEAR(Width("Now"), 0.17f / 0.31f * Full(), 0.01f);
    Bonus().SetupAttributeBonusWeapon("Damage", 0.17f, 0.05f, 0.31f, "+", "%", false, true, false);
    // The preview bar spans the sum and not just the addition: 0.17 + 0.05 = 0.22, about 159 wide.
    EXPECT_NEAR(Width("Next"), 0.22f / 0.31f * Full(), 0.01f);
    EXPECT_NEAR(Width("Now"), 0.17f / 0.31f * Full(), 0.01f);

    // After the step the bar starts from the old value and grows to the new.
    Bonus().SetupAttributeBonusWeapon("Damage", 0.22f, 0.05f, 0.31f, "+", "%", false, true, true);
    // The value passed in is already the new one, so the start is worked back: 0.22 - 0.05 = 0.17.
    EXPECT_NEAR(Width("Now"), 0.17f / 0.31f * Full(), 0.01f);
    RunSeconds(1.5f);
    EXPECT_NEAR(Width("Now"), 0.22f / 0.31f * Full(), 0.01f);
}

TEST_F(AttributeRows, ABonusWhoseMaximumIsZeroHasEmptyBars) {
    // A share of 0 / 0 would be NaN, which equals nothing and would fail both comparisons.
    for (const bool isPreview : {false, true}) {
        Bonus().SetupAttributeBonusWeapon("Nothing", 0.f, 0.f, 0.f, "", "%", isPreview, false, false);
        EXPECT_EQ(Width("Now"), 0.f);
        EXPECT_EQ(Width("Next"), 0.f);
    }
}

TEST_F(AttributeRows, AStatChangeOfZeroEmptiesItsLabelAndAnUpgradeFliesTheOldChangeIntoTheValue) {
    auto& stat = Get<Zorvan3D_AttributeStaticWeaponUI>("Stat");
    RunFrames();
    stat.SetupValueAttribute(100, "", true, false);
    stat.SetupUpgradeValue(3, "+", false, false);
    EXPECT_EQ(Get<Text>("Stat/Value").GetText(), "100");
    EXPECT_EQ(Get<Text>("Stat/Change").GetText(), "+3");
    stat.SetupValueAttribute(103, "", true, true);
    stat.SetupUpgradeValue(4, "+", false, true);
    // The texts are read once the flight is over: 100 + 3 has become 103, and the next change
    // stands beside it.
    RunSeconds(Zorvan3D_AttributeStaticWeaponUI::DURATION_TIME + 0.5f);
    EXPECT_EQ(Get<Text>("Stat/Value").GetText(), "103");
    EXPECT_EQ(Get<Text>("Stat/Change").GetText(), "+4");
    stat.SetupUpgradeValue(0, "+", false, true);
    EXPECT_EQ(Get<Text>("Stat/Change").GetText(), "");
}

}  // namespace
