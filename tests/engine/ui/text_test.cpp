/*
 * Checks the path from marked-up text to a laid-out label: parsing tags into symbols, breaking
 * symbols into lines, then measuring and shrinking the text in its rectangle. The parsing and
 * paragraph tests need no screen; the label tests spawn one object and resize it.
 */
#include "engine/ui/text.h"

#include "support/screen_test.h"

using namespace engine;

TEST(RichTextTest, ColoursNestAndNeedNotBeClosed) {
    // A closing tag with nothing open is dropped. Closing green returns to the red around it,
    // which is never closed and so still colours the last symbol.
    const std::vector<Symbol> symbols = ParseRichText("</color>a<color=red>b<color=#00FF00>c</color>\u00D7");
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[0].color, std::nullopt);
    EXPECT_EQ(symbols[1].color, Color::RED);
    EXPECT_EQ(symbols[2].color, Color::GREEN);
    EXPECT_EQ(symbols[3].color, Color::RED);
    EXPECT_EQ(symbols[3].character, U'\u00D7');
}

TEST(RichTextTest, OnlyWellFormedTagsAreTags) {
    const std::vector<Symbol> symbols = ParseRichText("<sprite=7><sprite name=\"1f60a\">");
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].sprite, "7");
    EXPECT_EQ(symbols[1].sprite, "1f60a");
    // An unknown colour, an unknown tag and an unfinished tag all stay as plain text; only the
    // sprite goes.
    EXPECT_EQ(WithoutTags("1 < 2 <sprite=1><color=nothing><b> <color=red"), "1 < 2 <color=nothing><b> <color=red");
}

TEST(ParagraphTest, BreaksAtSpacesAndNewLinesButNeverInsideAWord) {
    Font& font = Font::Of(FontWeight::Bold);
    const auto lines = [&](std::string_view text, float letters) {
        Paragraph paragraph(ParseRichText(text), font, 0.f);
        paragraph.Break(letters * font.Advance(U'o'));
        std::vector<std::string_view> result;
        // Lines hold symbol indices. They serve as offsets into `text` only because these samples
        // are ASCII without tags, one symbol to a byte.
        for (const auto& line : paragraph.Lines()) result.push_back(text.substr(line.first, line.end - line.first));
        return result;
    };
    // Spaces at a break belong to neither line, and a word wider than the limit overflows whole.
    EXPECT_THAT(lines("oo oo  ooo o", 5.f), testing::ElementsAre("oo oo", "ooo o"));
    EXPECT_THAT(lines("oooooo o", 3.f), testing::ElementsAre("oooooo", "o"));
    EXPECT_THAT(lines("o \n\no", 9.f), testing::ElementsAre("o", "", "o"));
    EXPECT_THAT(lines("", 9.f), testing::IsEmpty());
}

using TextTest = ScreenTest;

TEST_F(TextTest, ThePreferredSizeIsKnownAtOnceAndHoldsTheTextUnshrunkAndWhatCannotShrinkEnoughOverflows) {
    Show("Label: {active: false, Text: {fontSize: 40}, RectTransform: {size: 10}}");
    Text& label = Get<Text>("Label");
    label.SetText("Not enough resources");
    const Vector2 plain = label.PreferredSize();
    label.SetText("Not <color=red>enough</color> resources");
    EXPECT_EQ(label.PreferredSize(), plain);
    label.SetFontSize(37.5f);
    EXPECT_FLOAT_EQ(label.PreferredSize().x, plain.x * 37.5f / 40.f);

    // Shrinking stops at half the font size, here 18.75. A box of 0.8 needs about 30 and fits,
    // while 0.4 would need 15 and overflows.
    EXPECT_EQ(label.ShownFontSize(), 37.5f / 2.f);
    EXPECT_TRUE(label.Overflows());
    label.Rectangle().SetSize(label.PreferredSize());
    EXPECT_EQ(label.ShownFontSize(), 37.5f);
    EXPECT_FALSE(label.Overflows());
    label.Rectangle().SetSize(label.PreferredSize() * 0.8f);
    EXPECT_NEAR(label.ShownFontSize(), 30.f, 0.2f);
    EXPECT_FALSE(label.Overflows());
    label.Rectangle().SetSize(label.PreferredSize() * 0.4f);
    EXPECT_TRUE(label.Overflows());
    // A rectangle without width doesn't count as overflowing.
    label.Rectangle().SetSize({0.f, label.PreferredSize().y});
    EXPECT_FALSE(label.Overflows());
}

TEST_F(TextTest, AFittedWrappingTextGrowsDownwards) {
    Show("Note: {Text: {text: one two three, fontSize: 100, wrap: true}, FitText: {}, RectTransform: {size: 260}}");
    RunFrames();
    EXPECT_EQ(Get("Note").Size().x, 260.f);
    // At this width each word takes a line: one font size for the first and a line step for each
    // of the other two.
    EXPECT_FLOAT_EQ(Get("Note").Size().y, 100.f + 200.f * Paragraph::LINE_HEIGHT);
    EXPECT_EQ(Get<Text>("Note").ShownFontSize(), 100.f);
}
