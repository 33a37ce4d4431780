/*
 * Checks how RichText turns markup into runs of text with one colour and weight. A table of cases
 * is parsed, reduced to compact runs and compared as strings; further tests cover the base style,
 * single colour values and the stripping of tags. A random test then checks rules that must hold
 * for whatever markup comes in, with no expected output to compare.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <random>
#include <sstream>

namespace eng {
namespace {

// Runs written compactly: colour as 0xRRGGBBAA.
struct Run {
    std::string text;
    std::uint32_t rgba;
    bool bold = false;
};

std::uint32_t Rgba(Color c) {
    // Adding a half rounds to nearest, so 0.5 becomes 128 and a channel stored slightly below its
    // exact value does not drop by one.
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Turning both sides into strings makes a failed comparison readable. Bold red x gives "[x
// ff0000ff b]"; hex output drops leading zeros, so opaque blue shows as ffff.
std::string Describe(const std::vector<Run>& runs) {
    std::ostringstream out;
    for (const auto& run : runs)
        out << "[" << run.text << " " << std::hex << run.rgba << (run.bold ? " b" : "") << "]";
    return out.str();
}

std::vector<Run> Simplify(const std::vector<TextRun>& runs) {
    std::vector<Run> out;
    for (const auto& run : runs)
        out.push_back({run.text, Rgba(run.color), run.bold});
    return out;
}

constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t RED = 0xFF0000FF;

struct ParseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string markup;
    std::vector<Run> expected;
};

// GoogleTest finds this by argument lookup and prints the markup in failures instead of raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.markup;
}

class RichTextParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, GivesRuns) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(Describe(Simplify(RichText::Parse(c.markup, Color::White()))), Describe(c.expected));
}

// Short hex doubles each digit, so #3f9 is 33FF99, and alpha is FF unless given. Neighbours that
// look alike merge: the grey and gray letters come out as one run, "gg". A closing colour tag
// returns to the colour around it, so red, blue, close gives red again. A tag that is unknown,
// malformed or closes nothing stays in the text as typed, and a tag with no text after it yields
// no run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParseTest,
    testing::Values(
        ParseCase{"Empty", "", {}}, ParseCase{"Plain", "just text", {{"just text", WHITE}}},
        ParseCase{"LongHex", "a<color=#ff0000>b</color>c", {{"a", WHITE}, {"b", RED}, {"c", WHITE}}},
        ParseCase{
            "ShortHex", "Slot 1   <color=#3f9>NG+</color>", {{"Slot 1   ", WHITE}, {"NG+", 0x33FF99FF}}},
        ParseCase{"HexWithAlpha", "<color=#11223344>x</color>", {{"x", 0x11223344}}},
        ParseCase{"Named",
                  "<color=orange>o</color><color=grey>g</color><color=gray>g</color>",
                  {{"o", 0xFFA500FF}, {"gg", 0x808080FF}}},
        ParseCase{"Quoted", "<color=\"yellow\">y</color>", {{"y", 0xFFFF00FF}}},
        ParseCase{"AnyCase", "<COLOR=RED>X</COLOR><Color=#AbCdEf>y</Color>", {{"X", RED}, {"y", 0xABCDEFFF}}},
        ParseCase{"Nested",
                  "<color=red>r<color=blue>b</color>r</color>w",
                  {{"r", RED}, {"b", 0x0000FFFF}, {"r", RED}, {"w", WHITE}}},
        ParseCase{"UnclosedRunsToTheEnd", "a<color=green>open", {{"a", WHITE}, {"open", 0x008000FF}}},
        ParseCase{"UnknownTagIsText", "<colour=red>x</colour>", {{"<colour=red>x</colour>", WHITE}}},
        ParseCase{"BrokenHexIsText", "<color=#12G>x</color>", {{"<color=#12G>x</color>", WHITE}}},
        ParseCase{"WrongHexLengthIsText", "<color=#12345>x", {{"<color=#12345>x", WHITE}}},
        ParseCase{"UnknownNameIsText", "<color=#0f0><color=nope>z</color>", {{"<color=nope>z", 0x00FF00FF}}},
        ParseCase{"StrayCloseIsText", "a </color> b </b>", {{"a </color> b </b>", WHITE}}},
        ParseCase{"AngleBracketsAreText", "1 < 2 > 0 <", {{"1 < 2 > 0 <", WHITE}}},
        ParseCase{"OnlyATag", "<color=red>", {}},
        ParseCase{"Bold", "<b>big</b> small", {{"big", WHITE, true}, {" small", WHITE}}},
        ParseCase{"BoldAndColourCloseIndependently",
                  "<b><color=red>x</b>y</color>",
                  {{"x", RED, true}, {"y", RED}}}),
    [](const testing::TestParamInfo<ParseCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(RichTextTest, BaseColourAndWeightApplyOutsideTags) {
    const Color base{0.5f, 0.25f, 0.0f, 0.5f};
    const auto runs = RichText::Parse("a<color=red>b</color>", base, true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"a", base, true}));
    // The named colour brings its own full alpha; the base alpha of one half is not carried into
    // it.
    EXPECT_EQ(Rgba(runs[1].color), RED);
    // Weight still comes from the base, since the colour tag changes colour alone.
    EXPECT_TRUE(runs[1].bold);
}

TEST(RichTextTest, ParsesColourValues) {
    struct Case {
        const char* value;
        std::uint32_t rgba;
    };
    for (const Case& c :
         {Case{"red", RED}, Case{"green", 0x008000FF}, Case{"blue", 0x0000FFFF}, Case{"white", WHITE},
          Case{"black", 0x000000FF}, Case{"yellow", 0xFFFF00FF}, Case{"cyan", 0x00FFFFFF},
          Case{"magenta", 0xFF00FFFF}, Case{"#fff8", 0xFFFFFF88}, Case{"#0a0B0c", 0x0A0B0CFF}}) {
        const auto color = RichText::ParseColor(c.value);
        // Must be fatal, because the next check dereferences the result.
        ASSERT_TRUE(color) << c.value;
        EXPECT_EQ(Rgba(*color), c.rgba) << c.value;
    }
    // Hex values with two, five or nine digits fail, as do non-hex digits. A name must match
    // whole, so "redd" is refused, and so is a quote that is never closed.
    for (const char* bad : {"", "#", "#ff", "#fffff", "#fffffffff", "#ggg", "redd", "\"red", "rgb(1,2,3)"})
        EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
}

// Texts typed by hand mix tags and brackets in every way; whatever comes in, the runs hold text and no two
// neighbours look the same.
TEST(RichTextTest, RandomMarkupGivesNonEmptyDistinctRuns) {
    // Some pieces are fragments that can join into a tag, such as "<color=", "red" and ">". The
    // last two are a valid two-byte letter and a byte that never occurs in UTF-8.
    const std::vector<std::string> pieces = {
        "<", ">", "/",        "<b>", "</b>", "<color=", "red", "#3f9", "#12G", "</color>", "<color=blue>",
        "x", " ", "\xD0\x96", "\xFF"};
    // The fixed seed repeats the same markup on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(99);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string markup;
        for (int n = 0; n < 12; ++n)
            markup += pieces[pick(random)];
        const auto runs = RichText::Parse(markup, Color::White());
        std::size_t total = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            ASSERT_FALSE(runs[r].text.empty()) << markup;
            if (r > 0) {
                const bool sameLook = runs[r].color == runs[r - 1].color && runs[r].bold == runs[r - 1].bold;
                ASSERT_FALSE(sameLook) << markup;
            }
            total += runs[r].text.size();
        }
        // Parsing may drop tags but never adds bytes, even for the invalid byte, whose usual
        // replacement character would take three.
        ASSERT_LE(total, markup.size()) << markup;
    }
}

TEST(RichTextTest, PlainDropsOnlyRecognisedTags) {
    // The i tags are not recognised, so they stay while the bold and colour tags go.
    EXPECT_EQ(RichText::Plain("a<b>b</b><color=red>c</color> <i>d</i>"), "abc <i>d</i>");
}

} // namespace
} // namespace eng
