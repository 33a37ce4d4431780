// The files a sprite sheet reads: its picture must lie inside the resource root, be a regular file, and
// declare a sane size in its header before anything is decoded.
#include "engine/render/SpriteSheet.h"

#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes pictures and atlases into a temporary folder, loads them through SpriteSheet::Load and
// checks both the sheet and what was logged. A refused picture gives a placeholder sheet instead
// of a failure, so the tests ask IsPlaceholder and then search the captured errors for the reason.
// The resource root is the folder's "root" subfolder, which leaves room beside it for files that
// must stay out of reach. This real picture serves as the valid one.
const fs::path KIT_PICTURE = fs::path(HOGFRONT_TEST_ASSETS) / "UI" / "Kit.png";

// The first bytes of a PNG whose header declares the size; nothing after the header.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the leading zero bytes, which would otherwise end the string at
    // once. The value is 13, the header's data size: two sizes of four bytes and the five bytes
    // added below.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores numbers with the highest byte first: 16000 becomes 00 00 3E 80.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0') + std::string(64, '\0');
    return bytes;
}

class SpriteSheetFilesTest : public testing::Test {
protected:
    // These tests provoke errors on purpose, so the echo is silenced. The setting is shared by the
    // whole process, so TearDown must turn it back on for later tests.
    void SetUp() override { eng::Log::SetEchoToStderr(false); }
    void TearDown() override { eng::Log::SetEchoToStderr(true); }

    // An atlas at Sheets/<name>.json naming `image`, with one frame of one pixel.
    void WriteAtlas(const std::string& name, const std::string& image) {
        // The image text goes into the JSON unescaped, so it must hold no quote or backslash.
        dir.Write(
            "root/Sheets/" + name + ".json",
            R"({"image": ")" + image +
                R"(", "pixelsPerUnit": 16, "frames": [{"name": "dot", "x": 0, "y": 0, "w": 1, "h": 1}]})");
    }
    // Joins only the Error entries, one per line. Warnings are left out, so a reason logged at a
    // lower level does not satisfy the checks.
    std::string ErrorsOf(const eng::LogCapture& log) {
        std::string text;
        for (const eng::LogEntry& e : log.Entries())
            if (e.level == eng::LogLevel::Error) text += e.message + "\n";
        return text;
    }

    TempDir dir;
};

TEST_F(SpriteSheetFilesTest, AnAtlasPictureIsFoundBesideItButNeverOutsideTheRoot) {
    fs::create_directories(dir.Path() / "root" / "Pics");
    fs::copy_file(KIT_PICTURE, dir.Path() / "root" / "Pics" / "kit.png");
    // A valid picture, so when it is refused the cause must be its place and not its content.
    fs::copy_file(KIT_PICTURE, dir.Path() / "outside.png");
    dir.Write("secret.png", "TOP-SECRET-CONTENT that must never reach the log");
    WriteAtlas("inside", "../Pics/kit.png");
    // Paths start from root/Sheets, so two steps up reach the files beside the root. The list
    // covers climbing out as well as absolute paths.
    const std::vector<std::string> outside = {"../../outside.png", "../../secret.png",
                                              "../../../../etc/passwd", "/etc/passwd",
                                              (dir.Path() / "outside.png").string()};
    for (std::size_t i = 0; i < outside.size(); ++i)
        WriteAtlas("out" + std::to_string(i), outside[i]);

    eng::Resources resources(dir.Path() / "root");
    eng::LogCapture log;
    auto inside = eng::SpriteSheet::Load(resources, "Sheets/inside");
    EXPECT_FALSE(inside->IsPlaceholder()) << ErrorsOf(log);
    for (std::size_t i = 0; i < outside.size(); ++i) {
        SCOPED_TRACE(outside[i]);
        // Without this, errors from the previous atlas would still be in the text searched below.
        log.Clear();
        auto sheet = eng::SpriteSheet::Load(resources, "Sheets/out" + std::to_string(i));
        EXPECT_TRUE(sheet->IsPlaceholder());
        EXPECT_NE(ErrorsOf(log).find("Sheets/out" + std::to_string(i) + ".json"), std::string::npos)
            << ErrorsOf(log);
        EXPECT_EQ(ErrorsOf(log).find("TOP-SECRET"), std::string::npos);
        // Text typical of /etc/passwd: finding it would mean that the file's content had been
        // quoted in an error.
        EXPECT_EQ(ErrorsOf(log).find("root:"), std::string::npos);
    }
}

// A picture that declares 16000x16000 once took 2 GB to decode; now the header alone refuses it.
TEST_F(SpriteSheetFilesTest, APictureDeclaringMoreThan8192ASideIsRefusedBeforeDecoding) {
    dir.Write("root/Sheets/huge.png", PngHeader(16000, 16000));
    // Just one side is over the limit, by one pixel, and the area is small, so this fails only if
    // each side is checked by itself.
    dir.Write("root/Sheets/wide.png", PngHeader(8193, 16));
    dir.Write("root/Sheets/fake.png", "not a picture at all");
    eng::Resources resources(dir.Path() / "root");
    const auto started = std::chrono::steady_clock::now();
    struct Case {
        const char* path;
        const char* why;
    };
    for (const Case& c :
         {Case{"Sheets/huge", "declares 16000x16000"}, Case{"Sheets/wide", "declares 8193x16"},
          Case{"Sheets/fake", "is not a PNG picture"}}) {
        eng::LogCapture log;
        EXPECT_TRUE(eng::SpriteSheet::Load(resources, c.path)->IsPlaceholder()) << c.path;
        EXPECT_NE(ErrorsOf(log).find(c.why), std::string::npos) << ErrorsOf(log);
    }
    // The time covers all three loads and guards against a large picture being decoded before it
    // is refused.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);

    // Exactly 8192 on both sides is still accepted. The unequal sizes on the next line would
    // reveal width and height being swapped, and the last input ends inside the signature.
    ASSERT_TRUE(eng::PngHeaderSize(PngHeader(8192, 8192)));
    EXPECT_EQ(eng::PngHeaderSize(PngHeader(8192, 7))->height, 7u);
    EXPECT_FALSE(eng::PngHeaderSize("\x89PNG"));
}

} // namespace
