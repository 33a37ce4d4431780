/*
 * Feeds short text sources to PixParser::Parse and checks the sheet or the errors that come back.
 * Good sources go through ParseOk, which turns parse errors into test failures, and Rows then
 * writes a frame's pixels back as letters, so a picture can be compared with text. Bad sources sit
 * in one table, each with the line and a piece of the message expected of it. Many expected line
 * numbers are counted through the shared four-line palette, so a line added there moves them.
 */
#include "tools/art/PixParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace art {
namespace {

constexpr Rgba INK{0x10, 0x20, 0x30, 0xff};
constexpr Rgba GLASS{0xff, 0xee, 0xdd, 0x80};

const char* const PALETTE = "palette\n"
                            "k #102030\n"
                            "g #ffeedd80\n"
                            "\n";

// ADD_FAILURE does not stop the test and the sheet comes back even after errors, so callers assert
// the frame count before they index into the frames.
ArtSheet ParseOk(const std::string& text) {
    ParseOutcome outcome = PixParser::Parse(text);
    for (const auto& e : outcome.errors)
        ADD_FAILURE() << "line " << e.line << ": " << e.message;
    return outcome.sheet;
}

// Rows come out top to bottom, as the sources are written. A colour that is none of the three
// becomes '?', which no expected row contains, so a wrong colour fails the comparison.
std::vector<std::string> Rows(const PixelGrid& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y < grid.Height(); ++y) {
        std::string row;
        for (int x = 0; x < grid.Width(); ++x) {
            const Rgba p = grid.At(x, y);
            row += p == INK ? 'k' : p == GLASS ? 'g' : p == TRANSPARENT ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(PixParser, ReadsPaletteRowsAndFrameOptions) {
    const ArtSheet sheet = ParseOk(std::string("# a comment\npixelsPerUnit 8\nscale 2\n") + PALETTE +
                                   "frame panel border=1,0,2,1\n"
                                   "  kkgk\n"
                                   "  k..k\n"
                                   "\n"
                                   "frame dot pivot=0.25,1\n"
                                   "g\n");
    EXPECT_EQ(sheet.pixelsPerUnit, 8);
    EXPECT_EQ(sheet.scale, 2);
    ASSERT_EQ(sheet.frames.size(), 2u);
    const ArtFrame& panel = sheet.frames[0];
    EXPECT_EQ(panel.name, "panel");
    // Three lines stand above PALETTE, which has four of its own, so the frame line is 3 + 4 + 1 =
    // 8.
    EXPECT_EQ(panel.line, 8);
    // The two blanks of indentation are not pixels: both rows stay four wide.
    EXPECT_EQ(Rows(panel.pixels), (std::vector<std::string>{"kkgk", "k..k"}));
    EXPECT_EQ(panel.pixels.At(2, 0), GLASS);
    // A frame without pivot= and with no pivot line above it is centred.
    EXPECT_DOUBLE_EQ(panel.pivot.x, 0.5);
    EXPECT_DOUBLE_EQ(panel.pivot.y, 0.5);
    // The four numbers of border=1,0,2,1 are left, bottom, right and top.
    ASSERT_TRUE(panel.border);
    EXPECT_EQ(panel.border->left, 1);
    EXPECT_EQ(panel.border->bottom, 0);
    EXPECT_EQ(panel.border->right, 2);
    EXPECT_EQ(panel.border->top, 1);
    EXPECT_FALSE(sheet.frames[1].border);
    EXPECT_DOUBLE_EQ(sheet.frames[1].pivot.x, 0.25);
    // Pivot y grows upwards while pixel rows count downwards, so 1 is the top edge.
    EXPECT_DOUBLE_EQ(sheet.frames[1].pivot.y, 1.0);
}

// A pivot line works from its place onwards: frame a above it keeps the centre, b takes
// bottom-left as 0,0, and c overrides the default with its own top, 0.5,1.
TEST(PixParser, DefaultPivotAppliesToTheFramesAfterIt) {
    const ArtSheet sheet = ParseOk(std::string(PALETTE) + "frame a\nk\n\npivot bottom-left\nframe b\nk\n\n"
                                                          "frame c pivot=top\nk\n");
    ASSERT_EQ(sheet.frames.size(), 3u);
    EXPECT_DOUBLE_EQ(sheet.frames[0].pivot.x, 0.5);
    EXPECT_DOUBLE_EQ(sheet.frames[0].pivot.y, 0.5);
    EXPECT_DOUBLE_EQ(sheet.frames[1].pivot.x, 0.0);
    EXPECT_DOUBLE_EQ(sheet.frames[1].pivot.y, 0.0);
    EXPECT_DOUBLE_EQ(sheet.frames[2].pivot.x, 0.5);
    EXPECT_DOUBLE_EQ(sheet.frames[2].pivot.y, 1.0);
}

TEST(PixParser, MirroredFrameFlipsPixelsPivotAndBorder) {
    const ArtSheet sheet =
        ParseOk(std::string(PALETTE) + "frame walk-0 pivot=0.25,0 border=1,0,2,1\n"
                                       "kkg\n"
                                       "k..\n"
                                       "frame walk-1 from=walk-0 mirror=x\n"
                                       "frame walk-2 from=walk-0 mirror=y\n"
                                       "frame walk-3 from=walk-0 mirror=xy pivot=center\n");
    ASSERT_EQ(sheet.frames.size(), 4u);
    const ArtFrame& x = sheet.frames[1];
    EXPECT_EQ(Rows(x.pixels), (std::vector<std::string>{"gkk", "..k"}));
    EXPECT_DOUBLE_EQ(x.pivot.x, 0.75);
    EXPECT_DOUBLE_EQ(x.pivot.y, 0.0);
    ASSERT_TRUE(x.border);
    EXPECT_EQ(x.border->left, 2);
    EXPECT_EQ(x.border->right, 1);
    EXPECT_EQ(x.border->bottom, 0);
    EXPECT_EQ(x.border->top, 1);

    const ArtFrame& y = sheet.frames[2];
    EXPECT_EQ(Rows(y.pixels), (std::vector<std::string>{"k..", "kkg"}));
    EXPECT_DOUBLE_EQ(y.pivot.y, 1.0);
    EXPECT_EQ(y.border->bottom, 1);
    EXPECT_EQ(y.border->top, 0);

    const ArtFrame& xy = sheet.frames[3];
    EXPECT_EQ(Rows(xy.pixels), (std::vector<std::string>{"..k", "gkk"}));
    EXPECT_DOUBLE_EQ(xy.pivot.x, 0.5); // an explicit pivot is taken as written
    EXPECT_DOUBLE_EQ(xy.pivot.y, 0.5);
}

// The frame keeps its 3x3 size, uncovered pixels turn transparent and nothing wraps round. With
// shift=-1,-2 the top row "kg." drops to the bottom and loses its k on the left, which leaves
// "g..".
TEST(PixParser, ShiftedFrameMovesRightAndUpAndLosesWhatLeaves) {
    const ArtSheet sheet = ParseOk(std::string(PALETTE) + "frame bob-0\n"
                                                          "kg.\n"
                                                          "k..\n"
                                                          "gk.\n"
                                                          "frame bob-1 from=bob-0 shift=1,1\n"
                                                          "frame bob-2 from=bob-0 shift=-1,-2\n"
                                                          "frame gone from=bob-0 shift=9,0\n");
    ASSERT_EQ(sheet.frames.size(), 4u);
    EXPECT_EQ(Rows(sheet.frames[1].pixels), (std::vector<std::string>{".k.", ".gk", "..."}));
    EXPECT_EQ(Rows(sheet.frames[2].pixels), (std::vector<std::string>{"...", "...", "g.."}));
    EXPECT_EQ(Rows(sheet.frames[3].pixels), (std::vector<std::string>{"...", "...", "..."}));
}

// The carriage return must not count as a pixel or as part of a colour, and a tab separates or
// indents just as a blank does.
TEST(PixParser, AcceptsWindowsLineEndingsAndTabs) {
    const ArtSheet sheet = ParseOk("palette\r\nk\t#102030\r\n\r\nframe a\r\n\tk.k\r\n");
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(Rows(sheet.frames[0].pixels), (std::vector<std::string>{"k.k"}));
}

// The message is only a fragment to look for, so the full wording may change without touching the
// table. The what text becomes the test's name, where GoogleTest wants unique names without blanks
// or punctuation.
struct BrokenSource {
    const char* what;
    std::string text;
    int line;
    const char* message;
};

class PixParserRejects : public testing::TestWithParam<BrokenSource> {};

TEST_P(PixParserRejects, NamingTheLine) {
    const BrokenSource& c = GetParam();
    const ParseOutcome outcome = PixParser::Parse(c.text);
    ASSERT_FALSE(outcome.Ok());
    // One broken line may lead to further errors, so the expected one may stand anywhere in the
    // list, but line and text must match in the same error.
    bool found = false;
    for (const auto& e : outcome.errors)
        found = found || (e.line == c.line && e.message.find(c.message) != std::string::npos);
    EXPECT_TRUE(found) << "first error: line " << outcome.errors[0].line << ": " << outcome.errors[0].message;
}

const std::string P = PALETTE; // palette on lines 1-3, blank line 4

INSTANTIATE_TEST_SUITE_P(
    Sources, PixParserRejects,
    testing::Values(
        BrokenSource{"Empty", "# nothing here\n", 1, "no frames"},
        BrokenSource{"ShortColour", "palette\nk #10203\n\nframe a\nk\n", 2, "bad colour '#10203'"},
        BrokenSource{"NotHex", "palette\nk #10203g\n", 2, "bad colour"},
        BrokenSource{"ReservedChar", "palette\n. #102030\n", 2, "cannot be a palette character"},
        BrokenSource{"ScaleTwice", P + "scale 2\nframe a\nk\n\nscale 3\n", 9, "given twice"},
        BrokenSource{"SameCharTwice", "palette\nk #102030\nk #ffffff\n", 3, "already in the palette"},
        BrokenSource{"UnknownColour", P + "frame a\nkk\nkz\n", 7, "colour 'z' at column 2"},
        BrokenSource{"RaggedRows", P + "frame a\nkk\nk\n", 7, "row is 1 pixels wide"},
        BrokenSource{"BlankInRow", P + "frame a\nk k\n", 6, "cannot contain blanks"},
        BrokenSource{"NoRows", P + "frame a\n\nframe b\nk\n", 5, "has no rows"},
        BrokenSource{"NoName", P + "frame\nk\n", 5, "needs a name"},
        BrokenSource{"BadName", P + "frame a/b\nk\n", 5, "bad frame name"},
        BrokenSource{"DuplicateName", P + "frame a\nk\n\nframe a\nk\n", 8, "already defined on line 5"},
        BrokenSource{"UnknownOption", P + "frame a size=2\nk\n", 5, "unknown frame option 'size'"},
        BrokenSource{"BadPivot", P + "frame a pivot=0.5\nk\n", 5, "bad pivot"},
        BrokenSource{"NanPivot", P + "frame a pivot=nan,0\nk\n", 5, "bad pivot"},
        BrokenSource{"NegativeBorder", P + "frame a border=1,-1,1,1\nkkk\n", 5, "bad border"},
        BrokenSource{"BorderTooWide", P + "frame a border=2,0,2,0\nkkk\n", 5, "does not fit"},
        BrokenSource{"BorderOverflow", P + "frame a border=2147483647,0,2147483647,0\nkkk\n", 5,
                     "does not fit"},
        BrokenSource{"ForwardReuse", P + "frame a from=b\nframe b\nk\n", 5, "not defined above"},
        BrokenSource{"MirrorWithoutFrom", P + "frame a mirror=x\nk\n", 5, "add from="},
        BrokenSource{"BadMirror", P + "frame a\nk\n\nframe b from=a mirror=z\n", 8, "bad mirror"},
        BrokenSource{"RowsAfterReuse", P + "frame a\nk\n\nframe b from=a\nk k\n", 9, "unknown directive 'k'"},
        BrokenSource{"ScaleTooBig", P + "scale 17\nframe a\nk\n", 5, "from 1 to 16"},
        BrokenSource{"FrameTooBig", P + "scale 16\nframe a\n" + std::string(200, 'k') + "\n", 6,
                     "larger than"},
        BrokenSource{"UnknownDirective", P + "colour k #000000\n", 5, "unknown directive 'colour'"}),
    [](const testing::TestParamInfo<BrokenSource>& param) { return param.param.what; });

TEST(PixParser, ReportsEveryBrokenLineNotJustTheFirst) {
    const ParseOutcome outcome =
        PixParser::Parse(P + "frame a\nkz\n\nframe b pivot=up\nk\n\nframe c\nk.\nk\n");
    std::vector<int> lines;
    for (const auto& e : outcome.errors)
        lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{6, 8, 13}));
}

} // namespace
} // namespace art
