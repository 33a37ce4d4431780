/*
 * Checks how sprite sheet descriptions in JSON become a SpriteAtlas. The first tests parse one
 * good sheet, KIT, through ParseOk and look at its frames, name lookup and bounds. A table of
 * broken sheets then feeds one parameterised test, which compares the error texts, and the last
 * tests load files from disk. Parse and Load both answer a failure with an empty result and fill
 * the error string, which the tests print when a check fails.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

// The frames differ in their optional parts: panel has a pivot and a border, arrow only a pivot,
// medal neither. The key "future" is unknown to the checks below and must not make the parse fail.
const char* const KIT = R"({
  "image": "Kit.png", "pixelsPerUnit": 64, "future": true,
  "frames": [
    {"name": "panel", "x": 1, "y": 1, "w": 96, "h": 96, "pivot": [0.5, 0.5], "border": [24, 20, 24, 28]},
    {"name": "arrow", "x": 99, "y": 1, "w": 48, "h": 40, "pivot": [0.0, 1.0]},
    {"name": "medal", "x": 1, "y": 99, "w": 64, "h": 64}
  ]
})";

// After a failed parse it records the failure and returns an empty atlas, so the caller never
// dereferences an empty result.
SpriteAtlas ParseOk(const std::string& json) {
    std::string error;
    auto atlas = SpriteAtlas::Parse(json, "UI/Kit.json", error);
    EXPECT_TRUE(atlas) << error;
    return atlas ? *atlas : SpriteAtlas{};
}

TEST(SpriteAtlas, ReadsImageFramesPivotsAndBorders) {
    const SpriteAtlas atlas = ParseOk(KIT);
    EXPECT_EQ(atlas.Image(), "Kit.png");
    EXPECT_FLOAT_EQ(atlas.PixelsPerUnit(), 64.0f);
    ASSERT_EQ(atlas.Frames().size(), 3u);

    const AtlasFrame* panel = atlas.Find("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect.x, 1);
    EXPECT_EQ(panel->rect.w, 96);
    // The border is optional and the next lines dereference it, so the test has to stop here if it
    // is absent.
    ASSERT_TRUE(panel->border);
    // The list in the file runs left, bottom, right, top. Bottom 20 and top 28 differ, so swapping
    // them would be noticed.
    EXPECT_EQ(panel->border->left, 24);
    EXPECT_EQ(panel->border->bottom, 20);
    EXPECT_EQ(panel->border->right, 24);
    EXPECT_EQ(panel->border->top, 28);

    const AtlasFrame* arrow = atlas.Find("arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->rect.x, 99);
    EXPECT_EQ(arrow->rect.y, 1);
    EXPECT_EQ(arrow->rect.h, 40);
    EXPECT_FLOAT_EQ(arrow->pivot.x, 0.0f);
    EXPECT_FLOAT_EQ(arrow->pivot.y, 1.0f);
    EXPECT_FALSE(arrow->border);

    const AtlasFrame* medal = atlas.Find("medal");
    ASSERT_NE(medal, nullptr);
    EXPECT_FLOAT_EQ(medal->pivot.x, 0.5f) << "a frame without a pivot is centred";
    EXPECT_FLOAT_EQ(medal->pivot.y, 0.5f);

    EXPECT_EQ(atlas.Find("button"), nullptr);
}

TEST(SpriteAtlas, SheetPathAloneResolvesToTheFirstFrame) {
    const SpriteAtlas atlas = ParseOk(KIT);
    ASSERT_NE(atlas.Resolve(""), nullptr);
    EXPECT_EQ(atlas.Resolve("")->name, "panel");
    EXPECT_EQ(atlas.Resolve("medal")->name, "medal");
    // An unknown frame name gives null; it does not fall back to the first frame.
    EXPECT_EQ(atlas.Resolve("nope"), nullptr);
}

TEST(SpriteAtlas, SplitsSpriteNamesAtTheHash) {
    // The split is at the first hash: "level-1#a#b" leaves "a#b" as the frame. Spaces in the path
    // are kept.
    const struct {
        const char* name;
        const char* sheet;
        const char* frame;
    } cases[] = {
        {"Characters/Gorvan#run-2", "Characters/Gorvan", "run-2"},
        {"UI/Kit", "UI/Kit", ""},
        {"UI/Kit#", "UI/Kit", ""},
        {"Levels Thumbs/level-1#a#b", "Levels Thumbs/level-1", "a#b"},
    };
    for (const auto& c : cases) {
        const SpriteName split = SpriteAtlas::SplitName(c.name);
        EXPECT_EQ(split.sheet, c.sheet) << c.name;
        EXPECT_EQ(split.frame, c.frame) << c.name;
    }
}

TEST(SpriteAtlas, ChecksFramesAgainstTheLoadedImage) {
    const SpriteAtlas atlas = ParseOk(KIT);
    // The smallest image that holds every frame: arrow ends at x 99 + 48 = 147 and medal at y 99 +
    // 64 = 163. An exact fit passes, and one pixel less in either direction must name the frame
    // that sticks out.
    EXPECT_EQ(atlas.CheckBounds(147, 163), "");
    EXPECT_NE(atlas.CheckBounds(146, 163).find("'arrow'"), std::string::npos);
    EXPECT_NE(atlas.CheckBounds(147, 162).find("'medal'"), std::string::npos);
}

// what becomes the last part of the test's name, so it must be unique and made of letters and
// digits. message is a piece of text the error must contain, not the whole error.
struct BrokenAtlas {
    const char* what;
    std::string json;
    const char* message;
};

class SpriteAtlasRejects : public testing::TestWithParam<BrokenAtlas> {};

TEST_P(SpriteAtlasRejects, WithAMessageNamingFileAndPlace) {
    std::string error;
    EXPECT_FALSE(SpriteAtlas::Parse(GetParam().json, "UI/Kit.json", error));
    // rfind with position 0 can match only at the start, so this checks that the error begins with
    // the path given to Parse.
    EXPECT_EQ(error.rfind("UI/Kit.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Wraps the text in a sheet that is otherwise valid, so the fault lies in the frame. The text may
// hold several frames separated by commas, as DuplicateName does to get an error at index 1.
std::string WithFrame(const std::string& frame) {
    return R"({"image": "Kit.png", "pixelsPerUnit": 16, "frames": [)" + frame + "]}";
}

// Some rows sit right at a limit. BorderTooWide adds left 2 and right 3 to 5 in a frame 4 wide.
// HugeH is 2 to the power of 32, which would wrap to 0 in 32 bits. ZeroPixelsPerUnit has an empty
// frame list as well, yet its error must name pixelsPerUnit. Indices in the messages count from 0,
// so border[1] is the second number, the bottom.
INSTANTIATE_TEST_SUITE_P(
    Atlases, SpriteAtlasRejects,
    testing::Values(
        BrokenAtlas{"NotJson", "{\n  \"image\": \"Kit.png\",\n  oops\n}", "line 3"},
        BrokenAtlas{"Empty", "", "parse error"},
        BrokenAtlas{"NotAnObject", "[1, 2]", "expected a JSON object"},
        BrokenAtlas{"NoImage", R"({"pixelsPerUnit": 16, "frames": [{"name":"a","x":0,"y":0,"w":1,"h":1}]})",
                    "image"},
        BrokenAtlas{"ZeroPixelsPerUnit", R"({"image":"a.png","pixelsPerUnit":0,"frames":[]})",
                    "pixelsPerUnit"},
        BrokenAtlas{"NoFrames", R"({"image":"a.png","pixelsPerUnit":16,"frames":[]})",
                    "frames: expected a list"},
        BrokenAtlas{"FrameNotObject", WithFrame("7"), "frames[0]: expected an object"},
        BrokenAtlas{"NoName", WithFrame(R"({"x":0,"y":0,"w":1,"h":1})"), "frames[0].name"},
        BrokenAtlas{"MissingW", WithFrame(R"({"name":"a","x":0,"y":0,"h":1})"), "frames[0].w: missing"},
        BrokenAtlas{"ZeroWidth", WithFrame(R"({"name":"a","x":0,"y":0,"w":0,"h":1})"), "frames[0].w"},
        BrokenAtlas{"NegativeX", WithFrame(R"({"name":"a","x":-1,"y":0,"w":1,"h":1})"), "frames[0].x"},
        BrokenAtlas{"FractionalY", WithFrame(R"({"name":"a","x":0,"y":0.5,"w":1,"h":1})"), "frames[0].y"},
        BrokenAtlas{"HugeH", WithFrame(R"({"name":"a","x":0,"y":0,"w":1,"h":4294967296})"), "frames[0].h"},
        BrokenAtlas{"ShortPivot", WithFrame(R"({"name":"a","x":0,"y":0,"w":1,"h":1,"pivot":[0.5]})"),
                    "frames[0].pivot"},
        BrokenAtlas{"BorderTooWide", WithFrame(R"({"name":"a","x":0,"y":0,"w":4,"h":4,"border":[2,0,3,0]})"),
                    "frames[0].border: wider than the frame"},
        BrokenAtlas{"NegativeBorder",
                    WithFrame(R"({"name":"a","x":0,"y":0,"w":4,"h":4,"border":[0,-1,0,0]})"),
                    "frames[0].border[1]"},
        BrokenAtlas{"DuplicateName",
                    WithFrame(R"({"name":"a","x":0,"y":0,"w":1,"h":1},{"name":"a","x":2,"y":0,"w":1,"h":1})"),
                    "frames[1].name: 'a' is used by an earlier frame"}),
    [](const testing::TestParamInfo<BrokenAtlas>& param) { return param.param.what; });

TEST(SpriteAtlas, MissingFileNamesIt) {
    std::string error;
    // A file that cannot be opened is reported like a bad one, through an empty result and a
    // message holding the path.
    EXPECT_FALSE(SpriteAtlas::Load(std::string(HOGFRONT_TEST_DATA) + "/no/such/Sheet.json", error));
    EXPECT_NE(error.find("no/such/Sheet.json"), std::string::npos) << error;
}

// The build draws these sheets from assets/*.pix; the interface and the sandbox scenes ask for these frames.
TEST(SpriteAtlas, BuiltSheetsLoadWithTheFramesTheGameUses) {
    const struct {
        const char* sheet;
        std::vector<std::string> frames;
    } sheets[] = {
        {"UI/Kit",
         {"panel", "button", "button-selected", "progress-back", "progress-fill", "arrow", "arrow-left",
          "medal"}},
        {"Test/Shapes", {"square", "circle", "triangle", "capsule", "coin-0", "coin-1", "coin-2", "coin-3"}},
    };
    for (const auto& s : sheets) {
        std::string error;
        auto atlas = SpriteAtlas::Load(std::string(HOGFRONT_TEST_ASSETS) + "/" + s.sheet + ".json", error);
        ASSERT_TRUE(atlas) << error;
        // The image is named without its folder, so "UI/Kit" must give "Kit.png".
        EXPECT_EQ(atlas->Image(), std::filesystem::path(s.sheet).filename().string() + ".png");
        for (const auto& f : s.frames)
            EXPECT_NE(atlas->Find(f), nullptr) << s.sheet << "#" << f;
    }
    std::string error;
    auto kit = SpriteAtlas::Load(std::string(HOGFRONT_TEST_ASSETS) + "/UI/Kit.json", error);
    ASSERT_TRUE(kit) << error;
    // Frames drawn as nine slices need a border to be cut along; the arrows and the medal are left
    // out of this check.
    for (const char* nineSlice : {"panel", "button", "button-selected", "progress-back", "progress-fill"})
        EXPECT_TRUE(kit->Find(nineSlice)->border) << nineSlice;
}

} // namespace
} // namespace eng
