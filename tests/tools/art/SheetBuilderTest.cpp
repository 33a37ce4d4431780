/*
 * Builds sheets from one small source and checks the PNG and atlas both in memory and as files on
 * disk. SheetBuilder::Build returns the bytes, which are decoded with stb_image and read with the
 * engine's own SpriteAtlas, so the writer is held against independent readers. BuildFiles is then
 * compared with Build, or given a bad source to show that it reports the error and leaves no
 * output. Each test that touches the disk works in its own TempDir.
 */
#include "tools/art/SheetBuilder.h"

#include "engine/render/SpriteAtlas.h"
#include "tools/art/PixelGrid.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;

// The y colour carries its own alpha, so translucency is tested on the way through the PNG. The
// pivot line stands below button and therefore affects only the run frames.
const char* const SOURCE = "pixelsPerUnit 16\n"
                           "scale 2\n"
                           "palette\n"
                           "k #1a1020\n"
                           "r #c03030\n"
                           "y #f0d040c0\n"
                           "\n"
                           "frame button border=1,1,1,1\n"
                           "kkkkk\n"
                           "kryrk\n"
                           "kkkkk\n"
                           "\n"
                           "pivot bottom\n"
                           "frame run-0\n"
                           ".k.\n"
                           "kyk\n"
                           "r.r\n"
                           "frame run-1 from=run-0 mirror=x shift=1,0\n";

struct Decoded {
    int w = 0;
    int h = 0;
    std::vector<Rgba> pixels;

    // Pixels lie row by row from the top left. The index is not checked, so callers must stay
    // inside w and h.
    Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
};

// Asking stb_image for 4 channels gives RGBA whatever the file stores, hence the step of four
// bytes per pixel. A PNG that cannot be decoded gives a result without pixels.
Decoded DecodePng(const std::vector<std::uint8_t>& png) {
    Decoded out;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &out.w, &out.h, &channels, 4),
        stbi_image_free);
    if (!data) return out;
    for (int i = 0; i < out.w * out.h; ++i)
        out.pixels.push_back(
            {data.get()[i * 4], data.get()[i * 4 + 1], data.get()[i * 4 + 2], data.get()[i * 4 + 3]});
    return out;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder per test and process, so parallel runs never share files.
class TempDir {
public:
    // The name comes from the running test, and current_test_info() is null outside one, so create
    // this inside a test body. Clearing first removes what an earlier process with the same id may
    // have left.
    TempDir()
        : path(fs::temp_directory_path() /
               ("hogart-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    fs::path path;
};

TEST(SheetBuilder, SameSourceGivesTheSameBytes) {
    const BuildOutcome first = SheetBuilder::Build(SOURCE, "Test.pix", "Test.png");
    const BuildOutcome second = SheetBuilder::Build(SOURCE, "Test.pix", "Test.png");
    // GoogleTest evaluates the streamed message only when the assertion fails, so errors[0] is not
    // touched after a good build.
    ASSERT_TRUE(first.Ok()) << first.errors[0];
    EXPECT_FALSE(first.sheet.png.empty());
    EXPECT_EQ(first.sheet.png, second.sheet.png);
    EXPECT_EQ(first.sheet.atlas, second.sheet.atlas);

    // One changed pixel must show in the bytes, or the comparison above proves nothing.
    std::string changed = SOURCE;
    // The new row is also five wide, so the source stays valid and only the middle pixel changes,
    // from y to r.
    changed.replace(changed.find("kryrk"), 5, "krrrk");
    EXPECT_NE(SheetBuilder::Build(changed, "Test.pix", "Test.png").sheet.png, first.sheet.png);
}

TEST(SheetBuilder, AtlasAndImageAgreeWithTheSourceThroughTheEngineReader) {
    const BuildOutcome built = SheetBuilder::Build(SOURCE, "Test.pix", "Test.png");
    ASSERT_TRUE(built.Ok()) << built.errors[0];
    std::string error;
    auto atlas = eng::SpriteAtlas::Parse(built.sheet.atlas, "Test.json", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Image(), "Test.png");
    EXPECT_FLOAT_EQ(atlas->PixelsPerUnit(), 32.0f); // art pixels per unit times the scale
    const Decoded image = DecodePng(built.sheet.png);
    ASSERT_GT(image.w, 0);
    EXPECT_EQ(atlas->CheckBounds(image.w, image.h), "");

    const eng::AtlasFrame* button = atlas->Find("button");
    ASSERT_NE(button, nullptr);
    // Frame sizes and borders are in image pixels: 5x3 art pixels at scale 2 make 10x6, and a
    // border of 1 becomes 2.
    EXPECT_EQ(button->rect.w, 10);
    EXPECT_EQ(button->rect.h, 6);
    ASSERT_TRUE(button->border);
    EXPECT_EQ(button->border->left, 2);
    EXPECT_EQ(button->border->top, 2);
    const Rgba ink{0x1a, 0x10, 0x20, 0xff};
    const Rgba gold{0xf0, 0xd0, 0x40, 0xc0};
    EXPECT_EQ(image.At(button->rect.x, button->rect.y), ink);
    // The y pixel is at art column 2, row 1, so it fills image columns 4 and 5 and rows 2 and 3.
    // The two checks take opposite corners of that block.
    EXPECT_EQ(image.At(button->rect.x + 4, button->rect.y + 2), gold);
    EXPECT_EQ(image.At(button->rect.x + 5, button->rect.y + 3), gold);

    const eng::AtlasFrame* run0 = atlas->Find("run-0");
    const eng::AtlasFrame* run1 = atlas->Find("run-1");
    ASSERT_NE(run0, nullptr);
    ASSERT_NE(run1, nullptr);
    EXPECT_FALSE(run0->border);
    EXPECT_FLOAT_EQ(run0->pivot.y, 0.0f);
    // run-1 is run-0 mirrored and then moved one art pixel (two image pixels) right.
    for (int y = 0; y < run0->rect.h; ++y)
        for (int x = 0; x < run0->rect.w; ++x) {
            // With a width of 6, x = 5 lands on column 2, while x = 0 lands on column 7, outside
            // the frame.
            const int mirroredX = run0->rect.w - 1 - x + 2;
            const Rgba expected = image.At(run0->rect.x + x, run0->rect.y + y);
            // Columns pushed off the right edge are skipped, since reading them would compare with
            // the ring or a neighbour.
            if (mirroredX < run1->rect.w) {
                EXPECT_EQ(image.At(run1->rect.x + mirroredX, run1->rect.y + y), expected) << x << "," << y;
            }
        }
    // Row 4 belongs to the art row "r.r", whose mirror starts with red, so transparency here can
    // only come from the shift. The top art row starts with a transparent pixel either way.
    EXPECT_EQ(image.At(run1->rect.x, run1->rect.y + 4), TRANSPARENT) << "the column the shift uncovered";
}

TEST(SheetBuilder, BrokenSourceFailsWithFileAndLineAndWritesNothing) {
    TempDir dir;
    const fs::path source = dir.path / "Broken.pix";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // BuildFiles reads it.
    std::ofstream(source) << "palette\nk #1a1020\n\nframe a\nkq\n";
    const fs::path png = dir.path / "out" / "Broken.png";
    const fs::path json = dir.path / "out" / "Broken.json";
    const auto errors = SheetBuilder::BuildFiles(source, png, json);
    ASSERT_EQ(errors.size(), 1u);
    // The prefix is the source path as passed in, then the line.
    EXPECT_EQ(errors[0], source.string() + ":5: colour 'q' at column 2 is not in the palette");
    EXPECT_FALSE(fs::exists(png));
    EXPECT_FALSE(fs::exists(json));
}

TEST(SheetBuilder, MissingSourceIsAnErrorNamingIt) {
    TempDir dir;
    const auto errors =
        SheetBuilder::BuildFiles(dir.path / "Nope.pix", dir.path / "a.png", dir.path / "a.json");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Nope.pix"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path / "a.png"));
}

TEST(SheetBuilder, WritesFilesThatMatchTheInMemoryBuild) {
    TempDir dir;
    const fs::path source = dir.path / "Kit.pix";
    std::ofstream(source) << SOURCE;
    // The UI folder does not exist yet, so BuildFiles has to create it.
    const fs::path png = dir.path / "UI" / "Kit.png";
    const fs::path json = dir.path / "UI" / "Kit.json";
    ASSERT_TRUE(SheetBuilder::BuildFiles(source, png, json).empty());
    const BuildOutcome expected = SheetBuilder::Build(SOURCE, "Kit.pix", "Kit.png");
    const std::string pngBytes = ReadAll(png);
    EXPECT_EQ(std::vector<std::uint8_t>(pngBytes.begin(), pngBytes.end()), expected.sheet.png);
    // Build was given bare file names and BuildFiles full paths. Equal text means the atlas names
    // its image without the folder.
    EXPECT_EQ(ReadAll(json), expected.sheet.atlas);
}

} // namespace
} // namespace art
