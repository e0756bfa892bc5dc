#include "engine/base/text.h"

#include <gmock/gmock.h>

#include "engine/base/failure.h"

namespace engine {
namespace {

TEST(Text, FixedPointRoundsHalvesAwayFromZero) {
    EXPECT_EQ(FixedText(2.25f, 1), "2.3");
    EXPECT_EQ(FixedText(2.35f, 1), "2.4");
    EXPECT_EQ(FixedText(1.005f, 2), "1.01");
    EXPECT_EQ(FixedText(-2.5f, 0), "-3");
    EXPECT_EQ(FixedText(-0.04f, 1), "0.0");
    EXPECT_EQ(ShortFixedText(100.f, 2), "100");
    EXPECT_EQ(ShortFixedText(2.499f, 2), "2.5");
}

TEST(Text, FormatWritesFloatsByTheSameRules) {
    EXPECT_EQ(Format("{} {} {} {}", 0.1f * 3.f, 0.15f * 100.f, 1.f / 3.f, -0.f), "0.3 15 0.3333333 0");
    EXPECT_EQ(Format("{1:.1f}/{0:02}/{2}", 7, 2.25f, true), "2.3/07/true");
    EXPECT_EQ(Format("{}", std::uint8_t{65}), "65");
    EXPECT_EQ(Format("{:.12g}", 1. / 3.), "0.333333333333");
    EXPECT_THROW(Format("{} {}", 1), Failure);
}

TEST(Text, PatternsOfZerosRoundLikeFixedText) {
    EXPECT_EQ(Format("+{0:0}%", 2.5f), "+3%");
    EXPECT_EQ(Format("{0:0.0}|{0:0.00}", 2.25f), "2.3|2.25");
    EXPECT_EQ(Format("{0:0}", -0.4f), "0");
    EXPECT_EQ(NumberText(12.35f, "0.0"), "12.4");
    EXPECT_EQ(NumberText(0.1f * 3.f, ""), "0.3");
    EXPECT_EQ(NumberText(7.5f, "0"), "8");
    for (const char* bad : {"0.#", "#0", "00", "0.", "F1", "{0}"}) {
        EXPECT_FALSE(IsNumberPattern(bad)) << bad;
        EXPECT_THROW(NumberText(1.f, bad), Failure) << bad;
    }
}

TEST(Text, ParsingTakesOneWholeNumber) {
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.f);
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, SplitKeepsEmptyPiecesAndReplaceDoesNotRescan) {
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Replace("a-b-", "-", "--"), "a--b--");
}

}  // namespace
}  // namespace engine
