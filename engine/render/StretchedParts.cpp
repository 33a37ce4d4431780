/*
 * Caches stretched copies of sheet parts as textures for a software renderer. Get answers from the
 * map when it can; otherwise it stretches the part on a surface, uploads it and charges its size
 * to the budget. A null result tells the caller to draw the part another way. EndFrame advances
 * the frame counter that Get stamps on parts, and frees those left unused too long.
 */
#include "engine/render/StretchedParts.h"

#include "engine/render/SpriteSheet.h"
#include "engine/render/Window.h"

namespace eng {
namespace {

SDL_Surface* Stretch(SDL_Surface* sheet, const SDL_Rect& source, int width, int height) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // The sheet's pixels are taken as they are, alpha included, rather than blended onto the empty part.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(sheet, &mode);
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    SDL_Rect from = source;
    const bool stretched = SDL_BlitScaled(sheet, &from, out, nullptr) == 0;
    SDL_SetSurfaceBlendMode(sheet, mode);
    if (stretched) return out;
    SDL_FreeSurface(out);
    return nullptr;
}

} // namespace

StretchedParts::StretchedParts(SDL_Renderer* target) : renderer(target), software(DrawsInSoftware(target)) {}

StretchedParts::~StretchedParts() {
    for (auto& [key, part] : parts)
        if (part.texture) SDL_DestroyTexture(part.texture);
}

// Subtracts the size before erasing, because the iterator and its part are gone afterwards.
void StretchedParts::Release(std::map<Key, Part>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes -= it->second.bytes;
    parts.erase(it);
}

SDL_Texture* StretchedParts::Get(const std::shared_ptr<const SpriteSheet>& sheet, const SDL_Rect& source,
                                 int width, int height) {
    if (!software || !sheet || !sheet->Surface() || width <= 0 || height <= 0) return nullptr;
    if (source.w == width && source.h == height) return nullptr;
    // The size is part of the key, so one slice drawn at two sizes takes two textures.
    const Key key{sheet.get(), source.x, source.y, source.w, source.h, width, height};
    auto it = parts.find(key);
    // The same address may belong to a new sheet after the old one was released.
    if (it != parts.end() && it->second.sheet.lock() != sheet) {
        Release(it);
        it = parts.end();
    }
    if (it != parts.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    // Four bytes a pixel: a 256 x 64 part counts 65,536 bytes, and 256 of those fill the budget
    // exactly.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (bytes + size > BUDGET_BYTES) return nullptr;
    SDL_Surface* stretched = Stretch(sheet->Surface(), source, width, height);
    if (!stretched) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, stretched);
    SDL_FreeSurface(stretched);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Recorded after every step that can fail, so the byte total covers just the textures held.
    parts[key] = Part{sheet, texture, size, frame};
    bytes += size;
    return texture;
}

void StretchedParts::EndFrame() {
    ++frame;
    for (auto it = parts.begin(); it != parts.end();) {
        auto next = std::next(it);
        // A part last used at frame 10 survives at 130 and goes at 131. The next iterator is taken
        // first because Release erases this one.
        if (frame - it->second.lastUsed > FRAMES_KEPT_UNUSED) Release(it);
        it = next;
    }
}

} // namespace eng
