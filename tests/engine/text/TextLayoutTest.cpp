/*
 * Lays out short marked-up texts and checks the lines, runs, positions and chosen size against
 * numbers that can be worked out by hand. Most tests go through Arrange, which parses the markup
 * with white as the base colour and lays it out with a fake measurer instead of a real font.
 * Wrapping is covered by a table of cases, while alignment, spacing, runs and best fit have tests
 * of their own. The last test swaps in a measurer that counts its work, to hold the cost of a
 * layout down on very long texts.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace eng {
namespace {

// Every character is half the size wide (bold ones 0.6), a line is the size tall: widths are easy to count.
class FakeMeasurer : public ITextMeasurer {
public:
    int Advance(std::string_view utf8, int size, bool bold) const override {
        // Counts characters rather than bytes, and multiplies before dividing so that only the
        // total is truncated. Two bold characters at size 10 give 2 * 10 * 6 / 10 = 12. At odd
        // sizes the parts need not add up to the whole: one regular character at size 11 gives 5,
        // but four give 22.
        return static_cast<int>(Utf8::Length(utf8)) * size * (bold ? 6 : 5) / 10;
    }
    int LineHeight(int size) const override { return size; }
};

TextLayoutResult Arrange(const std::string& markup, TextLayoutOptions options) {
    return TextLayout::Arrange(RichText::Parse(markup, Color::White()), options, FakeMeasurer());
}

// Joins the runs of each line in the order they come. The vector is sized from the lines, not the
// runs, so a line without runs shows up as an empty string. A run that names a line out of range
// makes at() throw, which fails the test instead of writing outside the vector.
std::vector<std::string> LineTexts(const TextLayoutResult& result) {
    std::vector<std::string> lines(result.lines.size());
    for (const auto& run : result.runs)
        lines.at(static_cast<std::size_t>(run.line)) += run.text;
    return lines;
}

// The cases below use a maxWidth of 0 for text without a width limit. The box height is left at
// its default, so tests that need one set it themselves.
TextLayoutOptions Size10(int maxWidth) {
    TextLayoutOptions options;
    options.size = 10; // 5 pixels a character
    options.maxWidth = maxWidth;
    return options;
}

// The name becomes the end of the test's name, so GoogleTest needs it to be unique in the table
// and made of letters and digits.
struct WrapCase {
    const char* name;
    std::string text;
    int maxWidth;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrapCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.text;
}

class TextLayoutWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(TextLayoutWrapTest, BreaksIntoLines) {
    const WrapCase& c = GetParam();
    const TextLayoutResult result = Arrange(c.text, Size10(c.maxWidth));
    EXPECT_EQ(LineTexts(result), c.lines);
    // With no limit there is nothing to compare the widths with: 0 would fail for any visible
    // text.
    if (c.maxWidth > 0) {
        for (const auto& line : result.lines)
            EXPECT_LE(line.width, c.maxWidth);
    }
}

// Widths are in pixels at 5 a character. "aaa bbb ccc" has 11 characters and needs 55, so it stays
// whole at 55 and loses its last word to a new line at 54. "Привіт" is 6 characters in 12 bytes:
// it fills a width of 30 exactly, and would have to break if bytes were counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutWrapTest,
    testing::Values(WrapCase{"NoLimit", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
                    WrapCase{"AtSpaces", "aaa bbb ccc", 35, {"aaa bbb", "ccc"}},
                    WrapCase{"ExactFit", "aaa bbb ccc", 55, {"aaa bbb ccc"}},
                    WrapCase{"OnePixelShort", "aaa bbb ccc", 54, {"aaa bbb", "ccc"}},
                    WrapCase{"SpacesAtABreakAreDropped", "aaa    bbb", 20, {"aaa", "bbb"}},
                    WrapCase{"TrailingSpacesDoNotForceABreak", "aaa   ", 15, {"aaa"}},
                    WrapCase{"LeadingSpacesStay", "  indented", 0, {"  indented"}},
                    WrapCase{"HardNewlines", "one\ntwo", 0, {"one", "two"}},
                    WrapCase{"EmptyLineKept", "a\n\nb", 0, {"a", "", "b"}},
                    WrapCase{"WindowsNewline", "x\r\ny", 0, {"x", "y"}},
                    WrapCase{"TabSeparatesWords", "tab\tsep", 20, {"tab", "sep"}},
                    WrapCase{"LongWordByCharacters", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
                    WrapCase{"LongWordStartsANewLine", "hi abcdefghij", 20, {"hi", "abcd", "efgh", "ij"}},
                    WrapCase{"CountsCharactersNotBytes", "Привіт світ", 30, {"Привіт", "світ"}},
                    WrapCase{"TagsTakeNoRoom", "<color=red>aaa</color> <b></b>bbb", 35, {"aaa bbb"}},
                    WrapCase{"Empty", "", 50, {""}}),
    [](const testing::TestParamInfo<WrapCase>& testInfo) { return std::string(testInfo.param.name); });

// A character needs 5 pixels and the box has 3, so not even one fits. Each line must still take
// one character, or the layout would never reach the end of the text, and the overflow is reported
// through fits.
TEST(TextLayoutTest, BoxNarrowerThanOneCharacterStillMovesOnCharacterByCharacter) {
    const TextLayoutResult result = Arrange("abc", Size10(3));
    EXPECT_EQ(LineTexts(result), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(result.fits);
}

// Goes through all nine pairs of alignments to show that the two axes do not affect each other.
// The middle values are half of the free space, (100 - 10) / 2 = 45 across and (50 - 10) / 2 = 20
// down, and the last ones are all of it.
TEST(TextLayoutTest, AlignsInTheBox) {
    const TextAlignH horizontal[] = {TextAlignH::Left, TextAlignH::Center, TextAlignH::Right};
    const TextAlignV vertical[] = {TextAlignV::Top, TextAlignV::Middle, TextAlignV::Bottom};
    const int expectedX[] = {0, 45, 90}; // "ab" is 10 wide in a box 100 wide
    const int expectedY[] = {0, 20, 40}; // one line 10 tall in a box 50 tall
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            TextLayoutOptions options = Size10(100);
            options.boxHeight = 50;
            options.alignH = horizontal[h];
            options.alignV = vertical[v];
            const TextLayoutResult result = Arrange("ab", options);
            // Stops the test here if the count is wrong, because the checks below index the first
            // run.
            ASSERT_EQ(result.runs.size(), 1u);
            EXPECT_EQ(result.runs[0].x, expectedX[h]) << h << "," << v;
            EXPECT_EQ(result.runs[0].y, expectedY[v]) << h << "," << v;
            EXPECT_EQ(result.boxWidth, 100);
            EXPECT_EQ(result.boxHeight, 50);
        }
    }
}

TEST(TextLayoutTest, CentresEachLineOnItsOwnWidth) {
    TextLayoutOptions options = Size10(0);
    options.alignH = TextAlignH::Center;
    const TextLayoutResult result = Arrange("aaaa\nb", options);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.boxWidth, 20); // without a width limit the box is the widest line
    EXPECT_EQ(result.lines[0].x, 0);
    EXPECT_EQ(result.lines[1].x, 7); // (20 - 5) / 2
}

// With its two spaces the line would be 20 wide and start at 30. Only "ab" counts, so it starts at
// 50 - 10 = 40.
TEST(TextLayoutTest, RightAlignmentIgnoresTrailingSpaces) {
    TextLayoutOptions options = Size10(50);
    options.alignH = TextAlignH::Right;
    const TextLayoutResult result = Arrange("ab  ", options);
    EXPECT_EQ(result.lines.at(0).width, 10);
    EXPECT_EQ(result.lines.at(0).x, 40);
}

// The step from one line's top to the next is 10 * 1.5 = 15. The content ends 10 below the top of
// the last line, at 30 + 10 = 40, where three full steps would give 45.
TEST(TextLayoutTest, LineSpacingSpreadsLines) {
    TextLayoutOptions options = Size10(0);
    options.lineSpacing = 1.5f;
    const TextLayoutResult result = Arrange("a\nb\nc", options);
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[1].y, 15);
    EXPECT_EQ(result.lines[2].y, 30);
    EXPECT_EQ(result.contentHeight, 40); // the last line is one line tall, not one step
}

// A change of colour or weight starts a new run, and each run begins where the one before it ends.
// The bold pair is 12 wide instead of 10, so "g" starts at 20 + 12 = 32 and the content ends at
// 37.
TEST(TextLayoutTest, PlacesRunsSideBySideInTheirOwnWeight) {
    const TextLayoutResult result = Arrange("ab<color=red>cd</color><b>ef</b>g", Size10(0));
    ASSERT_EQ(result.runs.size(), 4u);
    EXPECT_EQ(result.runs[0].x, 0);
    EXPECT_EQ(result.runs[1].x, 10);
    EXPECT_EQ(result.runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(result.runs[2].x, 20);
    EXPECT_TRUE(result.runs[2].bold);
    EXPECT_EQ(result.runs[2].width, 12);
    EXPECT_EQ(result.runs[3].x, 32);
    EXPECT_EQ(result.contentWidth, 37);
}

// "x aaa" takes 25 of the 35 pixels and adding " bbb" would take 45, so the break falls inside the
// red run. That run becomes two, both red, and the space at the break belongs to neither.
TEST(TextLayoutTest, RunBrokenAcrossLinesKeepsItsColour) {
    const TextLayoutResult result = Arrange("x <color=red>aaa bbb</color>", Size10(35));
    ASSERT_EQ(LineTexts(result), (std::vector<std::string>{"x aaa", "bbb"}));
    ASSERT_EQ(result.runs.size(), 3u);
    EXPECT_EQ(result.runs[1].text, "aaa");
    EXPECT_EQ(result.runs[2].text, "bbb");
    EXPECT_EQ(result.runs[2].color, result.runs[1].color);
    EXPECT_EQ(result.runs[2].x, 0);
    EXPECT_EQ(result.runs[2].y, 10);
}

TEST(TextLayoutTest, ReportsWhetherTheTextFits) {
    // The box is 20 x 10, which is exactly four characters on one line, so the first text fits
    // with nothing to spare.
    TextLayoutOptions options = Size10(20);
    options.boxHeight = 10;
    EXPECT_TRUE(Arrange("abcd", options).fits);
    EXPECT_FALSE(Arrange("abcde", options).fits);   // a word had to break
    EXPECT_FALSE(Arrange("ab cd", options).fits);   // two lines in a box one line tall
    EXPECT_TRUE(Arrange("ab cd", Size10(20)).fits); // a box without a height holds any number of lines
}

// At size 20 a word is 40 wide and fills the box, but the two lines are 40 tall in a height of 20.
// The size asked for is kept and the result only reports that it does not fit.
TEST(TextLayoutTest, BestFitIsOffByDefault) {
    TextLayoutOptions options;
    options.size = 20;
    options.maxWidth = 40;
    options.boxHeight = 20;
    const TextLayoutResult result = Arrange("aaaa bbbb", options);
    EXPECT_EQ(result.size, 20);
    EXPECT_FALSE(result.fits);
}

// The size field is not set, since best fit picks one between minSize and maxSize. The number of
// lines changes on the way: at size 9 the text is 9 * 9 * 5 / 10 = 40 wide and still on one line,
// at size 10 it is 45 wide and needs two.
TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    TextLayoutOptions options;
    options.maxWidth = 40;
    options.boxHeight = 20;
    options.bestFit = true;
    options.minSize = 4;
    options.maxSize = 40;
    // Size 10: two lines of 20 x 10. Size 11: still two lines (22 wide each) but 22 tall.
    const TextLayoutResult result = Arrange("aaaa bbbb", options);
    EXPECT_EQ(result.size, 10);
    EXPECT_TRUE(result.fits);
    EXPECT_EQ(LineTexts(result), (std::vector<std::string>{"aaaa", "bbbb"}));

    options.maxSize = 8; // a cap below the fit is kept
    EXPECT_EQ(Arrange("aaaa bbbb", options).size, 8);
}

TEST(TextLayoutTest, BestFitFallsBackToTheMinimumWhenNothingFits) {
    TextLayoutOptions options;
    options.maxWidth = 40;
    options.boxHeight = 20;
    options.bestFit = true;
    options.minSize = 30;
    options.maxSize = 60;
    const TextLayoutResult result = Arrange("aaaa bbbb", options);
    EXPECT_EQ(result.size, 30);
    EXPECT_FALSE(result.fits);
}

// A negative size becomes 1, and negative spacing leaves the second line at the top instead of
// moving it above the first.
TEST(TextLayoutTest, NonsenseOptionsDoNotBreakLayout) {
    TextLayoutOptions options;
    options.size = -5;
    options.maxWidth = -1;
    options.lineSpacing = -2.0f;
    const TextLayoutResult result = Arrange("a\nb", options);
    EXPECT_EQ(result.size, 1);
    EXPECT_EQ(LineTexts(result), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(result.lines[1].y, 0);
}

// Counts the bytes it is asked to measure: the work of a layout, free of the machine's speed.
class CountingMeasurer : public FakeMeasurer {
public:
    // Hides nothing from the layout: the widths are those of the base class, so lines break just
    // as they do with FakeMeasurer.
    int Advance(std::string_view utf8, int size, bool bold) const override {
        measured += utf8.size();
        return FakeMeasurer::Advance(utf8, size, bold);
    }
    // Mutable because Advance is const in the interface but has to add to the count.
    mutable std::size_t measured = 0;
};

// A 100,000-character title once took ten seconds a frame: every word added to a line measured the rest of
// an endless word again. Layout must stay linear whatever the text, wrapped or not, with best fit or not.
TEST(TextLayoutTest, LayoutWorkGrowsLinearlyWithTheText) {
    // The limit checked below is 100 * 100,000, or ten million bytes. Measuring the rest of an
    // endless word again for each character would come to about five billion, so work that grows
    // with the square of the length cannot pass.
    const std::size_t length = 100000;
    std::string words;
    while (words.size() < length)
        words += "medal ";
    struct Case {
        const char* name;
        std::string text;
        int maxWidth;
        bool bestFit;
    };
    const std::vector<Case> cases = {
        {"one endless word, wrapped", std::string(length, 'a'), 300, false},
        {"a short word, then an endless one", "go " + std::string(length, 'a'), 300, false},
        {"words, wrapped", words, 300, false},
        {"words, best fit", words, 300, true},
        {"one endless word, not wrapped", std::string(length, 'a'), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayoutOptions options = Size10(c.maxWidth);
        options.bestFit = c.bestFit;
        // A new measurer for each case starts the count at zero, so one case cannot use up the
        // allowance of the next.
        CountingMeasurer measurer;
        const TextLayoutResult result =
            TextLayout::Arrange(RichText::Parse(c.text, Color::White()), options, measurer);
        ASSERT_FALSE(result.lines.empty());
        if (c.maxWidth > 0) {
            for (const auto& line : result.lines)
                EXPECT_LE(line.width, c.maxWidth);
        }
        // A few measurements of each glyph per layout size tried (best fit tries about seven).
        EXPECT_LT(measurer.measured, 100 * length) << "measured " << measurer.measured << " bytes";
    }
    // The endless word breaks into lines of as many glyphs as fit: 300 pixels of 5-pixel glyphs.
    TextLayoutResult endless = TextLayout::Arrange(RichText::Parse(std::string(1000, 'a'), Color::White()),
                                                   Size10(300), FakeMeasurer());
    // 300 / 5 = 60 glyphs go on a line, so 1000 glyphs fill 16 lines and leave 40 for the
    // seventeenth.
    ASSERT_EQ(endless.lines.size(), 17u);
    EXPECT_EQ(endless.lines[0].width, 300);
    EXPECT_EQ(endless.lines[16].width, 40 * 5);
}

} // namespace
} // namespace eng
