#pragma once
// One TrueType face at one pixel size (and outline width), over SDL2_ttf. Characters the face has no glyph
// for are drawn as a hollow box of their own width, so a missing letter is seen rather than silently lost.
// A Font made without a face (its file could not be opened) draws every character as such a box: texts stay
// placed and visible, and the logged error says which file is missing.

#include "engine/core/Math.h"

#include <SDL2/SDL_surface.h>

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Font {
public:
    // `face` is an opened TTF_Font (owned from now on) or null for the box-only font. `library` keeps
    // SDL2_ttf initialised for as long as the font lives.
    Font(std::shared_ptr<void> library, void* face, std::string path, int size, int outline);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path; }
    int Size() const { return size; }
    int Outline() const { return outline; }
    bool HasFace() const { return face != nullptr; }

    // Pen advance in pixels, not counting the outline (which grows a glyph on every side, not its advance).
    int Advance(std::string_view utf8) const;
    int Ascent() const;
    int LineHeight() const;
    bool HasGlyph(char32_t c) const;

    // Draws with the pen at `x` and the line's top at `top`, blended into an ARGB8888 surface. An outlined
    // font draws the grown shape, centred on where the plain glyphs go.
    void Draw(SDL_Surface* target, std::string_view utf8, int x, int top, Color color) const;

private:
    int BoxAdvance() const;
    void DrawBox(SDL_Surface* target, int x, int top, Color color) const;
    void DrawGlyphs(SDL_Surface* target, const std::string& utf8, int x, int top, Color color) const;
    int FaceAdvance(const std::string& utf8) const;

    std::shared_ptr<void> library;
    void* face; // TTF_Font*, kept out of this header so users need no SDL2_ttf
    std::string path;
    int size;
    int outline;
};

} // namespace eng
