#pragma once
// A text in a rectangle, drawn at the screen's resolution so it stays crisp at any window size: a font
// (regular or bold), a size in canvas units, a colour, an alignment, wrapping, optional best fit, colour and
// bold tags, and capitals that are right for Cyrillic. Its texture is remade only when what it shows changes.

#include "engine/text/CachedText.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <string>
#include <utility>

namespace eng {

enum class FontStyle { Normal, Bold };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <> struct EnumNames<FontStyle> {
    static constexpr std::array<std::pair<FontStyle, const char*>, 2> VALUES = {
        {{FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}}};
};
template <> struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<TextAnchor, const char*>, 9> VALUES = {
        {{TextAnchor::UpperLeft, "UpperLeft"},
         {TextAnchor::UpperCenter, "UpperCenter"},
         {TextAnchor::UpperRight, "UpperRight"},
         {TextAnchor::MiddleLeft, "MiddleLeft"},
         {TextAnchor::MiddleCenter, "MiddleCenter"},
         {TextAnchor::MiddleRight, "MiddleRight"},
         {TextAnchor::LowerLeft, "LowerLeft"},
         {TextAnchor::LowerCenter, "LowerCenter"},
         {TextAnchor::LowerRight, "LowerRight"}}};
};

class Text : public Graphic {
public:
    static constexpr const char* TYPE_NAME = "Text";
    static constexpr const char* REGULAR_FONT = "Fonts/DejaVuSans.ttf";
    static constexpr const char* BOLD_FONT = "Fonts/DejaVuSans-Bold.ttf";

    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 72;
    float lineSpacing = 1;
    bool upperCase = false;

    Text();
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    static void Describe(TypeBuilder<Text>& t);

    void SetText(std::string value) { text = std::move(value); }
    // What the text shows, capitals applied.
    std::string ShownText() const;
    // The request the text draws at a canvas scale in a screen rectangle.
    TextRequest RequestFor(const eng::Rect& screen, float scale) const;
    // How many times the picture was made; unchanged while nothing it shows changes.
    int PictureVersion() const { return cache.Version(); }

    void Draw(UiDrawContext& context, const eng::Rect& screen) override;

private:
    void ReleaseTexture();

    CachedText cache;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int textureVersion = 0;
};

} // namespace eng
