#pragma once
// A line of text drawn straight onto the screen over everything else, for messages that must show whatever
// the scene holds (or when no scene could be loaded at all): a band across the top, or the whole screen.

#include "engine/text/CachedText.h"
#include "engine/text/FontCache.h"

#include <SDL.h>

#include <filesystem>
#include <string>

namespace game {

class OverlayText {
public:
    explicit OverlayText(std::filesystem::path resourceRoot) : root(std::move(resourceRoot)) {}
    ~OverlayText();
    OverlayText(const OverlayText&) = delete;
    OverlayText& operator=(const OverlayText&) = delete;

    // `wholeScreen`: the text in the middle of a dark screen; otherwise in a band across the top.
    void Draw(SDL_Renderer* renderer, int width, int height, const std::string& text, bool wholeScreen);

private:
    std::filesystem::path root;
    eng::FontCache fonts;
    eng::CachedText cache;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    int textureVersion = -1;
};

} // namespace game
