/*
 * Makes a texture from a sheet's picture on first request and returns the same one afterwards. The
 * cache owns its textures but only watches the sheets through weak pointers.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteSheet.h"

namespace eng {

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    // Must run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
    // textures itself.
    for (auto& [key, entry] : entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries.clear();
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const SpriteSheet>& sheet) {
    if (!sheet || !renderer) return nullptr;
    auto it = entries.find(sheet.get());
    // The same address may belong to a new sheet after the old one was released.
    if (it != entries.end() && it->second.sheet.lock() == sheet) return it->second.texture;
    if (it != entries.end()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries.erase(it);
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = sheet->Surface()) {
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        } else {
            Log::Error("TextureCache: cannot make a texture of " + sheet->Path() + ": " + SDL_GetError());
        }
    }
    // A null texture is stored too, so a failed sheet is neither retried nor logged again until
    // Clear.
    entries[sheet.get()] = Entry{sheet, texture};
    return texture;
}

} // namespace eng
