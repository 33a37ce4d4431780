/*
 * Opens fonts on demand and shares them between callers. Get looks in the map first, then tries
 * the file unless the library did not start or the path has failed before, and stores whatever
 * comes out, box fonts included. Each font also holds the library token, so SDL2_ttf outlasts a
 * font still in use after Clear or after the cache itself is gone.
 */
#include "engine/text/FontCache.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace eng {
namespace {

// SDL2_ttf counts its initialisations; one shared token per process keeps the count at one while any cache
// or font needs the library, and quits it after the last one is gone.
std::shared_ptr<void> AcquireLibrary() {
    // Weak, so that this static does not itself keep SDL2_ttf running; after the last owner is
    // gone, the next call starts it again.
    static std::weak_ptr<void> shared;
    if (auto token = shared.lock()) return token;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL2_ttf cannot start: ") + TTF_GetError() + "; texts show as boxes");
        return nullptr;
    }
    std::shared_ptr<void> token(new int(0), [](void* marker) {
        delete static_cast<int*>(marker);
        TTF_Quit();
    });
    shared = token;
    return token;
}

} // namespace

FontCache::FontCache() : library(AcquireLibrary()) {}

FontCache::~FontCache() = default;

void FontCache::SetDefaultFonts(std::string regularPath, std::string boldPath) {
    defaultPath = std::move(regularPath);
    defaultBoldPath = std::move(boldPath);
}

std::shared_ptr<const Font> FontCache::Get(const std::string& path, int size, int outline, bool embolden) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    size = std::clamp(size, MIN_SIZE, MAX_SIZE);
    outline = std::clamp(outline, 0, MAX_OUTLINE);
    const Key key{path, size, outline, embolden};
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;

    TTF_Font* face = nullptr;
    if (library && !failedPaths.count(path)) {
        face = TTF_OpenFont(path.c_str(), size);
        if (!face) {
            // Kept by path alone and untouched by Clear, so no other size of this file is tried
            // either.
            failedPaths.insert(path);
            Log::Error("Text: cannot open the font " +
                       (path.empty() ? std::string("(no path given)") : path) + ": " + TTF_GetError() +
                       "; its texts show as boxes");
        }
    }
    if (face) {
        TTF_SetFontOutline(face, outline);
        if (embolden) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    }
    auto font = std::make_shared<const Font>(library, face, path, size, outline);
    fonts.emplace(key, font);
    return font;
}

} // namespace eng
