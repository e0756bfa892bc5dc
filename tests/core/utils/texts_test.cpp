/*
 * Checks the strings shown to players for amounts, countdowns and ability descriptions, mostly as
 * tables that run one input through several formats.
 */
#include "core/utils/texts.h"

#include <gtest/gtest.h>

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

TEST(Texts, Amounts) {
    const struct {
        int amount;
        const char* grouped;
        const char* shortened;
    } cases[] = {
        {-12'345, "-12345", "-12345"},  {999, "999", "999"},
        {1'005, "1,005", "1005"},       {9'999, "9,999", "9999"},
        {10'000, "10,000", "10K"},      {999'999, "999,999", "999K"},
        {12'345, "12,345", "12K"},      {150'000'000, "150,000,000", "150M"},
        {2'500'000, "2,500,000", "2M"}, {2'147'483'647, "2,147,483,647", "2147M"},
    };
    for (const auto& [amount, grouped, shortened] : cases) {
        EXPECT_EQ(ConvertAmountIntoStringHasSeparatorCharacter(amount, ","), grouped);
        // Shortening starts at 10,000 and cuts rather than rounds, so 999,999 is 999K and never
        // 1000K. Negative amounts stay plain in both formats.
        EXPECT_EQ(GetValueShowInUI(amount), shortened);
    }
}

TEST(Texts, Countdowns) {
    const struct {
        double seconds;
        const char* clock;
        const char* second;
        const char* third;
    } cases[] = {
        {-5, "00:00", "00M  00S", "00M 00S"},       {125.9, "02:05", "02M  05S", "02M 05S"},
        {3'725, "01:02:05", "01H 02M", "01H 02M"},  {7'200, "02:00:00", "02H ", "02H "},
        {90'061, "25:01:01", "25H 01M", "01D 01H"}, {7'776'000, "2160:00:00", "2160H ", "90D "},
    };
    for (const auto& [seconds, clock, second, third] : cases) {
        // Time left below zero shows as zero and fractions of a second are dropped. Only the third
        // format has days: 90,061 seconds are 25 hours in the others and 1 day 1 hour there. A
        // zero smaller unit is left out, but the space before it stays.
        EXPECT_EQ(ConvertTextFormatForTime(seconds), clock);
        EXPECT_EQ(ConvertTextFormatForTime_Type_2(seconds, true), second);
        EXPECT_EQ(ConvertTextFormatForTime_Type_3(seconds), third);
    }
    EXPECT_EQ(ConvertTextFormatForTime_Type_2(7'260, false, "Ends in "), "Ends in 02h 01m");
}

TEST(Texts, Descriptions) {
    // A percent sign after a placeholder multiplies the value by 100, so 0.156 becomes 16 after
    // rounding. Only the first value gets a plus sign.
    EXPECT_EQ(GetContentShowInUI("&1% damage for &2 s", 0.156f, 3.f), "+16% damage for 3 s");
    EXPECT_EQ(GetContentShowInUI("&1% below &2%", -0.05f, 0.3f), "-5% below 30%");
    // Every occurrence is replaced, and a half rounds up.
    EXPECT_EQ(GetContentShowInUI("&1 and &1", 2.5f, 0.f), "+3 and +3");
    EXPECT_EQ(GetContentShowInUI("", 1.f, 1.f), "");
}

}  // namespace

}  // namespace Zorvan3D::Zorvan3D_GameUtils
