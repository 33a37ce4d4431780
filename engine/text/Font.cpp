#include "engine/text/Font.h"

#include "engine/text/TextSurface.h"
#include "engine/text/Utf8.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

TTF_Font* Face(void* face) {
    return static_cast<TTF_Font*>(face);
}

int Scaled(int size, float factor) {
    return static_cast<int>(std::lround(static_cast<float>(size) * factor));
}

// Proportions of the box font, close to DejaVu Sans so that a text laid out with either takes similar room.
constexpr float BOX_ASCENT = 0.93f;
constexpr float BOX_LINE_HEIGHT = 1.17f;
constexpr float BOX_SPACE = 0.32f;

} // namespace

Font::Font(std::shared_ptr<void> library_, void* face_, std::string path_, int size_, int outline_)
    : library(std::move(library_)), face(face_), path(std::move(path_)), size(size_), outline(outline_) {}

Font::~Font() {
    if (face) TTF_CloseFont(Face(face));
}

int Font::Ascent() const {
    // SDL2_ttf adds the outline twice to an outlined face's ascent; the pen's line is the plain one.
    return face ? TTF_FontAscent(Face(face)) - 2 * outline : Scaled(size, BOX_ASCENT);
}

int Font::LineHeight() const {
    return face ? TTF_FontLineSkip(Face(face)) : Scaled(size, BOX_LINE_HEIGHT);
}

bool Font::HasGlyph(char32_t c) const {
    return face && TTF_GlyphIsProvided32(Face(face), c) != 0;
}

int Font::BoxAdvance() const {
    return std::max(4, Scaled(size, 0.6f));
}

int Font::FaceAdvance(const std::string& utf8) const {
    int width = 0, height = 0;
    if (utf8.empty() || TTF_SizeUTF8(Face(face), utf8.c_str(), &width, &height) != 0) return 0;
    return std::max(0, width - 2 * outline);
}

// Splits the text into stretches the face can draw and single missing characters, and hands each to `onText`
// or `onBox` with the pen position it starts at.
template <typename OnText, typename OnBox>
static int WalkPieces(const Font& font, std::string_view utf8, OnText onText, OnBox onBox) {
    int pen = 0;
    std::string piece;
    auto flush = [&] {
        if (piece.empty()) return;
        pen += onText(piece, pen);
        piece.clear();
    };
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = Utf8::Next(utf8, pos);
        if (c == U' ' && !font.HasFace()) {
            flush();
            pen += std::max(1, static_cast<int>(std::lround(font.Size() * BOX_SPACE)));
        } else if (font.HasGlyph(c)) {
            Utf8::Append(piece, c);
        } else {
            flush();
            pen += onBox(pen);
        }
    }
    flush();
    return pen;
}

int Font::Advance(std::string_view utf8) const {
    return WalkPieces(
        *this, utf8, [&](const std::string& piece, int) { return FaceAdvance(piece); },
        [&](int) { return BoxAdvance(); });
}

void Font::Draw(SDL_Surface* target, std::string_view utf8, int x, int top, Color color) const {
    WalkPieces(
        *this, utf8,
        [&](const std::string& piece, int pen) {
            DrawGlyphs(target, piece, x + pen, top, color);
            return FaceAdvance(piece);
        },
        [&](int pen) {
            DrawBox(target, x + pen, top, color);
            return BoxAdvance();
        });
}

void Font::DrawGlyphs(SDL_Surface* target, const std::string& utf8, int x, int top, Color color) const {
    // Drawn in white and tinted while blending: the surface's alpha is the glyphs' coverage.
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(Face(face), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyphs) return;
    TextSurface::BlendCoverage(target, glyphs.get(), x - outline, top - outline, color);
}

void Font::DrawBox(SDL_Surface* target, int x, int top, Color color) const {
    const int advance = BoxAdvance();
    const int gap = std::max(1, size / 12);
    const int height = std::max(3, Scaled(Ascent(), 0.78f));
    const int thickness = std::max(1, size / 14);
    const SDL_Rect box{x + gap - outline, top + Ascent() - height - outline, advance - 2 * gap + 2 * outline,
                       height + 2 * outline};
    TextSurface::BlendFrame(target, box, thickness + 2 * outline, color);
}

} // namespace eng
