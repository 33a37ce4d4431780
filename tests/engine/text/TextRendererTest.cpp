/*
 * Renders text with real font files and checks the pixels and sizes of the pictures that come out.
 * The fixture gives each test a font cache set up with a regular and a bold font, and its Render
 * helper covers requests that need only a text and a size. Tests of outlines, shadows, wrapping
 * and fonts fill in a TextRequest themselves. Exact pixels depend on the font, so most checks
 * count pixels of a colour or compare two pictures, and the layout inside the picture tells where
 * each run was drawn. The last test also leaves a PNG in the temporary folder.
 */
#include "engine/text/TextRenderer.h"

#include "engine/core/Log.h"
#include "engine/text/TestFonts.h"
#include "engine/text/Utf8.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace eng {
namespace {

// Channels run from 0 to 1, so the tolerance of 0.1 is about 25 steps of an 8-bit channel. That
// leaves room for rounding when pixels are blended.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.1f;
}
// Looks at the colour only and not at alpha, so a nearly transparent pixel can still be white. The
// test of edge colours depends on this.
bool IsWhite(Color c) {
    return Near(c.r, 1) && Near(c.g, 1) && Near(c.b, 1);
}
// Alpha is ignored here too, so a fully transparent pixel stored as zeros would pass. Callers have
// to rule such pixels out by their alpha.
bool IsBlack(Color c) {
    return Near(c.r, 0) && Near(c.g, 0) && Near(c.b, 0);
}

class TextRendererTest : public testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body. A missing font file is then
    // reported by its path, not as a row of puzzling pixel counts.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(test::RegularFontPath())) << test::RegularFontPath();
        fonts.SetDefaultFonts(test::RegularFontPath(), test::BoldFontPath());
    }

    // Everything but the text and size keeps its default.
    TextPicture Render(const std::string& text, int size = 32) {
        TextRequest request;
        request.text = text;
        request.layout.size = size;
        return TextRenderer::Render(request, fonts);
    }

    // GoogleTest builds a new fixture for each test, so fonts loaded by one test are not seen by
    // another.
    FontCache fonts;
};

TEST_F(TextRendererTest, DrawsLatinAndCyrillicAndGrowsWithTheText) {
    // The list holds plain character pointers, and the loop variable turns each into a std::string
    // so that the + below can join them.
    for (const std::string text : {"Hello, hedgehog!", "Привіт, їжак! Ґанок є."}) {
        const TextPicture shorter = Render(text);
        const TextPicture longer = Render(text + " " + text);
        ASSERT_TRUE(shorter.surface) << text;
        ASSERT_TRUE(longer.surface) << text;
        EXPECT_EQ(shorter.surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
        EXPECT_GT(test::CountOpaque(shorter.surface.get()), 200) << text;
        // The longer text is the shorter one twice with a space between, so it should be about
        // twice as wide. Asking for more than one and a half times leaves room for the margins.
        // The height must not change, since without a width limit both stay on one line.
        EXPECT_GT(longer.Width(), shorter.Width() + shorter.Width() / 2) << text;
        EXPECT_EQ(longer.Height(), shorter.Height()) << text;
    }
}

TEST_F(TextRendererTest, EmptyTextGivesNoPicture) {
    const TextPicture picture = Render("");
    EXPECT_FALSE(picture.surface);
    EXPECT_EQ(picture.Width(), 0);
}

TEST_F(TextRendererTest, EdgesKeepTheTextColour) {
    // Anti-aliased edges are partly transparent but still white: blending into the transparent picture must
    // not darken them, or text would get a grey fringe over bright art.
    const TextPicture picture = Render("Sw");
    ASSERT_TRUE(picture.surface);
    const int faint = test::CountPixels(picture.surface.get(), 0.02f, [](Color c) { return c.a < 0.9f; });
    const int faintButDark =
        test::CountPixels(picture.surface.get(), 0.02f, [](Color c) { return c.a < 0.9f && !IsWhite(c); });
    // Makes sure there are edge pixels at all; otherwise finding no dark ones would prove nothing.
    EXPECT_GT(faint, 10);
    EXPECT_EQ(faintButDark, 0);
}

TEST_F(TextRendererTest, ColourTagsColourTheirOwnLetters) {
    const TextPicture picture = Render("<color=red>HH</color><color=#00f>HH</color>", 40);
    ASSERT_TRUE(picture.surface);
    // Run positions are relative to the layout box, and originX moves them into the picture. The
    // second run starts where the colours should change.
    const int middle = picture.originX + picture.layout.runs.at(1).x;
    // Counts accepted pixels on one side of the border: columns 0 up to middle, or middle up to
    // the right end. Pixels at half alpha or less are skipped, because faint edges say little
    // about a letter's own colour.
    auto count = [&](auto accept, bool left) {
        int n = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = left ? 0 : middle; x < (left ? middle : picture.Width()); ++x) {
                const Color c = TextSurface::PixelAt(picture.surface.get(), x, y);
                if (c.a > 0.5f && accept(c)) ++n;
            }
        return n;
    };
    auto red = [](Color c) { return Near(c.r, 1) && Near(c.g, 0) && Near(c.b, 0); };
    auto blue = [](Color c) { return Near(c.r, 0) && Near(c.g, 0) && Near(c.b, 1); };
    EXPECT_GT(count(red, true), 100);
    EXPECT_EQ(count(blue, true), 0);
    EXPECT_GT(count(blue, false), 100);
    EXPECT_EQ(count(red, false), 0);
}

// Draws the same text plain, outlined and shadowed, so that any difference comes from the one
// setting changed. The outline colour is left at its default, which the count of black pixels
// relies on.
TEST_F(TextRendererTest, OutlineAndShadowAddDarkPixelsAroundTheLetters) {
    TextRequest request;
    request.text = "Ilk";
    request.layout.size = 40;
    const TextPicture plain = TextRenderer::Render(request, fonts);

    TextRequest outlined = request;
    outlined.outlineWidth = 3;
    const TextPicture rimmed = TextRenderer::Render(outlined, fonts);

    TextRequest shadowed = request;
    shadowed.shadowX = 4;
    shadowed.shadowY = 5;
    shadowed.shadowColor = Color::Black();
    const TextPicture shadow = TextRenderer::Render(shadowed, fonts);

    ASSERT_TRUE(plain.surface && rimmed.surface && shadow.surface);
    // The plain picture is the control: it has no black, so black in the other two must come from
    // the outline or the shadow.
    EXPECT_EQ(test::CountPixels(plain.surface.get(), 0.5f, IsBlack), 0);
    EXPECT_GT(test::CountPixels(rimmed.surface.get(), 0.5f, IsBlack), 100);
    EXPECT_GT(test::CountPixels(shadow.surface.get(), 0.5f, IsBlack), 100);
    // The letters themselves stay white on top, and as many as before.
    const int letters = test::CountPixels(plain.surface.get(), 0.9f, IsWhite);
    EXPECT_NEAR(test::CountPixels(rimmed.surface.get(), 0.9f, IsWhite), letters, letters / 10);
    // The picture grows by the outline on every side and by the shadow on its side; the box stays put.
    EXPECT_EQ(rimmed.Width(), plain.Width() + 6);
    // An outline of 3 adds 3 pixels on the left and 3 on the right, so the width grows by 6 and
    // the origin moves by 3. A shadow 5 down adds 5 rows at the bottom only, which leaves originY
    // as it was.
    EXPECT_EQ(rimmed.originX, plain.originX + 3);
    EXPECT_EQ(shadow.Height(), plain.Height() + 5);
    EXPECT_EQ(shadow.originY, plain.originY);
}

// The smallest rectangle holding the pixels that pass `accept`, as {left, top, right, bottom}.
template <typename Accept> SDL_Rect Extent(SDL_Surface* surface, float minAlpha, Accept accept) {
    // Starts inside out, so the first accepted pixel sets all four sides. The w and h fields hold
    // the last column and row, not sizes, and both stay at -1 if no pixel passes.
    SDL_Rect r{surface->w, surface->h, -1, -1};
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const Color c = TextSurface::PixelAt(surface, x, y);
            if (c.a <= minAlpha || !accept(c)) continue;
            r = {std::min(r.x, x), std::min(r.y, y), std::max(r.w, x), std::max(r.h, y)};
        }
    return r;
}

// White pixels give the extent of the letters, and pixels of any colour give the extent with the
// outline. The gap on each side should be the outline width of 3, give or take one pixel for soft
// edges. Since Extent keeps right and bottom in w and h, rim.w - letters.w is the gap on the
// right, not a difference of widths.
TEST_F(TextRendererTest, OutlineSurroundsTheLettersEvenly) {
    TextRequest request;
    request.text = "HIH";
    request.layout.size = 40;
    request.outlineWidth = 3;
    const TextPicture picture = TextRenderer::Render(request, fonts);
    ASSERT_TRUE(picture.surface);
    const SDL_Rect letters = Extent(picture.surface.get(), 0.9f, IsWhite);
    const SDL_Rect rim = Extent(picture.surface.get(), 0.3f, [](Color) { return true; });
    EXPECT_NEAR(letters.x - rim.x, 3, 1);
    EXPECT_NEAR(rim.w - letters.w, 3, 1);
    EXPECT_NEAR(letters.y - rim.y, 3, 1);
    EXPECT_NEAR(rim.h - letters.h, 3, 1);
}

// An H stands on the baseline and has nothing below it, so its lowest solid row marks the
// baseline. Rows are visited from top to bottom, so the last value written for each side is its
// lowest row.
TEST_F(TextRendererTest, BoldAndRegularRunsShareTheBaseline) {
    const TextPicture picture = Render("H<b>H</b>", 40);
    ASSERT_TRUE(picture.surface);
    const int split = picture.originX + picture.layout.runs.at(1).x;
    int boldBottom = -1, regularBottom = -1;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (TextSurface::PixelAt(picture.surface.get(), x, y).a > 0.5f)
                (x < split ? regularBottom : boldBottom) = y;
    EXPECT_EQ(boldBottom, regularBottom);
}

TEST_F(TextRendererTest, BoldRunsUseTheBoldFont) {
    const TextPicture regular = Render("Hedgehog");
    const TextPicture bold = Render("<b>Hedgehog</b>");
    ASSERT_TRUE(regular.surface && bold.surface);
    EXPECT_GT(bold.layout.contentWidth, regular.layout.contentWidth);
    EXPECT_GT(test::CountOpaque(bold.surface.get()), test::CountOpaque(regular.surface.get()));
}

TEST_F(TextRendererTest, WrapsInsideTheBoxWithRealFonts) {
    TextRequest request;
    request.text = "Привіт, їжак! Ґанок є. Hello, hedgehog!";
    request.layout.size = 24;
    request.layout.maxWidth = 160;
    request.layout.boxHeight = 200;
    request.layout.alignH = TextAlignH::Center;
    const TextPicture picture = TextRenderer::Render(request, fonts);
    ASSERT_TRUE(picture.surface);
    EXPECT_GE(picture.layout.lines.size(), 3u);
    for (const auto& line : picture.layout.lines)
        EXPECT_LE(line.x + line.width, 160);
    // The picture covers the whole 160 x 200 box even where the text leaves it empty.
    EXPECT_GE(picture.Width(), 160);
    EXPECT_GE(picture.Height(), 200);
}

TEST_F(TextRendererTest, MissingCharactersShowAsBoxes) {
    // These are the first and last code points of Unicode's private use area, which have no
    // standard character. The test relies on the fonts having no glyph for them.
    const std::string missing = Utf8::Encode(char32_t{0xE000}) + Utf8::Encode(char32_t{0xF8FF});
    const TextPicture picture = Render(missing);
    ASSERT_TRUE(picture.surface);
    EXPECT_GT(test::CountOpaque(picture.surface.get()), 40);
}

TEST_F(TextRendererTest, MissingFontStillShowsTheText) {
    LogCapture log;
    // The error is expected, so it is kept off the console while the capture still records it.
    // Echo is turned back on before the first ASSERT, which could leave the test early and silence
    // the tests that follow.
    Log::SetEchoToStderr(false);
    TextRequest request;
    request.text = "Hello";
    request.fontPath = "/nonexistent/Missing.ttf";
    const TextPicture picture = TextRenderer::Render(request, fonts);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/Missing.ttf"));
    ASSERT_TRUE(picture.surface);
    EXPECT_GT(test::CountOpaque(picture.surface.get()), 40);
}

// Draws the three languages' sample lines on a dark panel and writes it out, for a person to look at.
TEST_F(TextRendererTest, WritesTheLanguageSamplesToAPicture) {
    // Built by a lambda that is called on the spot, so the list can be filled step by step and
    // still be const.
    const std::vector<TextRequest> samples = [] {
        std::vector<TextRequest> list;
        auto add = [&](std::string text, int size, int outline, int maxWidth, TextAlignH align) {
            TextRequest request;
            request.text = std::move(text);
            request.layout.size = size;
            request.layout.maxWidth = maxWidth;
            request.layout.alignH = align;
            request.outlineWidth = outline;
            list.push_back(request);
        };
        add("The quick brown hedgehog jumps over the lazy fox. <color=#3f9>NG+</color>", 28, 0, 0,
            TextAlignH::Left);
        add("Съешь же ещё этих мягких французских булок, да выпей чаю. <b>ЁЖИК</b>", 28, 0, 0,
            TextAlignH::Left);
        add("Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!", 28, 0, 0, TextAlignH::Left);
        // The three escaped bytes are U+E000 in UTF-8, so the sample also shows how a missing
        // character looks.
        add("<color=orange>Привіт, їжак!</color> Ґанок є. <color=red>Missing: \xEE\x80\x80</color>", 36, 3, 0,
            TextAlignH::Left);
        add("A longer dialog line that wraps inside a frame, centred, with <color=yellow>a coloured "
            "word</color> "
            "and <b>bold</b> text.",
            24, 2, 520, TextAlignH::Center);
        return list;
    }();

    const int width = 1100, gap = 12;
    // One gap on top and one below each picture: heights of 40 and 50 would give 12 + 52 + 62 =
    // 126. The pictures are rendered first because the sheet needs its full height when it is
    // created.
    int height = gap;
    std::vector<TextPicture> pictures;
    for (const auto& sample : samples) {
        pictures.push_back(TextRenderer::Render(sample, fonts));
        ASSERT_TRUE(pictures.back().surface) << sample.text;
        height += pictures.back().Height() + gap;
    }
    SurfacePtr sheet = TextSurface::Create(width, height);
    ASSERT_TRUE(sheet);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 60, 90, 255));
    int y = gap;
    for (const auto& picture : pictures) {
        SDL_Rect place{gap, y, picture.Width(), picture.Height()};
        SDL_BlitSurface(picture.surface.get(), nullptr, sheet.get(), &place);
        // Advances by the picture's own height, since SDL_BlitSurface writes the clipped rectangle
        // back into place.
        y += picture.Height() + gap;
    }

    const auto folder = std::filesystem::temp_directory_path() / "hogfront-text";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "language-samples.png").string();
    ASSERT_EQ(IMG_SavePNG(sheet.get(), file.c_str()), 0) << IMG_GetError();
    // Reads the file back to show that it is a valid image of the full size, not just that saving
    // reported success.
    SurfacePtr reread(IMG_Load(file.c_str()));
    ASSERT_TRUE(reread) << IMG_GetError();
    EXPECT_EQ(reread->w, width);
    EXPECT_EQ(reread->h, height);
    std::cout << "language samples: " << file << "\n";
}

} // namespace
} // namespace eng
