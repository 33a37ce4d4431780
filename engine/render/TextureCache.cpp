/*
 * Keeps one texture for each sheet, and for a software renderer a second one at twice the size.
 * Get and GetDoubled share Find, which returns the sheet's entry or makes it on first request.
 * Entries are keyed by the sheet's address but hold it weakly, so caching a texture doesn't keep
 * its sheet alive. The cache owns the textures, and callers borrow them.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/EnlargedRows.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Window.h"

#include <cstdint>

namespace eng {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Every pixel of the sheet as a 2x2 block.
SDL_Surface* DoubledSurface(SDL_Surface* original) {
    // Converted first so that the rows below can be read as 32-bit pixels whatever format the
    // original has.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(original, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    SDL_Surface* doubled =
        SDL_CreateRGBSurfaceWithFormat(0, source->w * 2, source->h * 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (doubled) {
        // Source row y fills output rows 2y and 2y + 1, so row 3 lands on rows 6 and 7.
        for (int y = 0; y < source->h; ++y)
            WriteEnlargedRows(
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(source->pixels) +
                                                       static_cast<std::size_t>(y) * source->pitch),
                source->w, 2,
                static_cast<std::uint8_t*>(doubled->pixels) +
                    static_cast<std::size_t>(2 * y) * doubled->pitch,
                static_cast<std::size_t>(doubled->pitch));
        FinishEnlargedRows();
    }
    SDL_FreeSurface(source);
    return doubled;
}

void DestroyTextures(const auto& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.doubled) SDL_DestroyTexture(entry.doubled);
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* target) : renderer(target), software(DrawsInSoftware(target)) {}

TextureCache::~TextureCache() {
    Clear();
}

// Pointers handed out earlier by Get and GetDoubled are invalid after this.
void TextureCache::Clear() {
    for (auto& [key, entry] : entries)
        DestroyTextures(entry);
    entries.clear();
}

TextureCache::Entry* TextureCache::Find(const std::shared_ptr<const SpriteSheet>& sheet) {
    if (!sheet || !renderer) return nullptr;
    auto it = entries.find(sheet.get());
    // The same address may belong to a new sheet after the old one was released.
    if (it != entries.end() && it->second.sheet.lock() == sheet) return &it->second;
    if (it != entries.end()) {
        DestroyTextures(it->second);
        entries.erase(it);
    }
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = sheet->Surface()) {
        texture = MakeTexture(renderer, surface);
        if (!texture)
            Log::Error("TextureCache: cannot make a texture of " + sheet->Path() + ": " + SDL_GetError());
    }
    Entry& entry = entries[sheet.get()];
    // Stored even when the texture is null, so a failed upload isn't retried or logged again on
    // each draw; a new attempt needs Clear or a new sheet.
    entry = Entry{sheet, texture};
    return &entry;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const SpriteSheet>& sheet) {
    Entry* entry = Find(sheet);
    return entry ? entry->texture : nullptr;
}

SDL_Texture* TextureCache::GetDoubled(const std::shared_ptr<const SpriteSheet>& sheet) {
    if (!software) return nullptr;
    Entry* entry = Find(sheet);
    // A sheet without a picture has no texture either, so this also keeps a null surface from
    // reaching DoubledSurface.
    if (!entry || !entry->texture) return nullptr;
    if (!entry->doubledTried) {
        // Set before the attempt, so a copy that can't be made is not tried again on every draw.
        entry->doubledTried = true;
        if (SDL_Surface* doubled = DoubledSurface(sheet->Surface())) {
            entry->doubled = MakeTexture(renderer, doubled);
            SDL_FreeSurface(doubled);
        }
    }
    return entry->doubled;
}

} // namespace eng
