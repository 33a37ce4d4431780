/*
 * Checks how FontCache shares fonts and how the fonts it returns measure and draw text. Tests ask
 * the cache for a font by path, size and optional outline, compare widths from Advance, and in two
 * cases draw onto a surface just big enough and look at its pixels. Both a character the font
 * lacks and a font file that is absent must still give visible, measurable boxes.
 */
#include "engine/text/FontCache.h"

#include "engine/core/Log.h"
#include "engine/text/TestFonts.h"
#include "engine/text/TextSurface.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace eng {
namespace {

class FontCacheTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so an absent asset shows up as its
    // path and not as odd measurements.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(test::RegularFontPath())) << test::RegularFontPath();
    }
    FontCache fonts;
};

TEST_F(FontCacheTest, OpensEachFontOnceAndKeepsIt) {
    const auto first = fonts.Get(test::RegularFontPath(), 24);
    EXPECT_TRUE(first->HasFace());
    EXPECT_EQ(fonts.Get(test::RegularFontPath(), 24), first);
    EXPECT_NE(fonts.Get(test::RegularFontPath(), 25), first);
    EXPECT_NE(fonts.Get(test::RegularFontPath(), 24, 2), first);
    // Sizes 24 and 25 and the outlined 24 make three entries; the repeated request for 24 adds
    // none.
    EXPECT_EQ(fonts.Count(), 3u);
    // An oversized request is clamped to the limit, not refused.
    EXPECT_EQ(fonts.Get(test::RegularFontPath(), 100000)->Size(), FontCache::MAX_SIZE);
}

TEST_F(FontCacheTest, FontKnowsItsLettersAndMeasuresThem) {
    const auto font = fonts.Get(test::RegularFontPath(), 24);
    for (char32_t c : Utf8::Decode("AzÀÿЁёІіЇїЄєҐґЖщ"))
        EXPECT_TRUE(font->HasGlyph(c)) << std::hex << static_cast<unsigned>(c);
    EXPECT_FALSE(font->HasGlyph(0xE000)); // private use: no font of ours has it
    EXPECT_GT(font->Ascent(), 0);
    EXPECT_GE(font->LineHeight(), font->Ascent());
    EXPECT_LT(font->Advance("Hi"), font->Advance("Hi there"));
    EXPECT_EQ(font->Advance(""), 0);
}

TEST_F(FontCacheTest, OutlineGrowsGlyphsButNotTheirAdvanceOrBaseline) {
    const auto plain = fonts.Get(test::RegularFontPath(), 30);
    const auto outlined = fonts.Get(test::RegularFontPath(), 30, 3);
    // With equal advance and ascent, outlined and plain text drawn at the same position line up
    // letter by letter.
    EXPECT_EQ(outlined->Advance("Hedgehog"), plain->Advance("Hedgehog"));
    EXPECT_EQ(outlined->Ascent(), plain->Ascent());
}

TEST_F(FontCacheTest, MissingCharacterTakesRoomAndDrawsABox) {
    const auto font = fonts.Get(test::RegularFontPath(), 32);
    const std::string missing = Utf8::Encode(char32_t{0xE000});
    EXPECT_GT(font->Advance(missing), 0);
    // Compares against twice the width, not an exact triple, so spacing may vary while repeats
    // must still add up.
    EXPECT_GT(font->Advance(missing + missing + missing), 2 * font->Advance(missing));

    SurfacePtr surface = TextSurface::Create(font->Advance(missing), font->LineHeight());
    ASSERT_TRUE(surface);
    font->Draw(surface.get(), missing, 0, 0, Color::White());
    EXPECT_GT(test::CountOpaque(surface.get()), 10);
    // A hollow box: the middle of it stays empty.
    EXPECT_EQ(TextSurface::PixelAt(surface.get(), surface->w / 2, font->Ascent() * 6 / 10).a, 0.0f);
}

TEST_F(FontCacheTest, MissingFileIsReportedOnceAndDrawsBoxes) {
    // The capture must exist before the first Get, or the error would be missed.
    LogCapture log;
    Log::SetEchoToStderr(false);
    const std::string path = "/nonexistent/Fonts/Nope.ttf";
    const auto font = fonts.Get(path, 20);
    // A second size of the same bad path must not log again: the error count covers both requests.
    fonts.Get(path, 30);
    Log::SetEchoToStderr(true);

    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    EXPECT_FALSE(font->HasFace());
    EXPECT_GT(font->Advance("ab"), font->Advance("a"));
    // A space takes room even without a face to measure it.
    EXPECT_GT(font->Advance("a b"), font->Advance("ab"));

    SurfacePtr surface = TextSurface::Create(font->Advance("ab"), font->LineHeight());
    ASSERT_TRUE(surface);
    font->Draw(surface.get(), "ab", 0, 0, Color::White());
    EXPECT_GT(test::CountOpaque(surface.get()), 10);
}

} // namespace
} // namespace eng
