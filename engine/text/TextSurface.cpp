/*
 * Makes transparent ARGB surfaces and blends colour into them on the CPU. The blending calls clip
 * their area to the target, hold a lock while touching pixels and pass each pixel through one
 * "over" formula, working in 0..1 floats and storing bytes. A target that is null or in another
 * pixel format is left untouched, because the channel shifts are fixed for ARGB8888.
 */
#include "engine/text/TextSurface.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace eng {
namespace {

// Locks a surface for the lifetime of the object when SDL requires it.
class SurfaceLock {
public:
    explicit SurfaceLock(SDL_Surface* surface_) : surface(surface_) {
        // Stays false when no lock was needed or taken, so the destructor unlocks only what this
        // object locked.
        locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    }
    ~SurfaceLock() {
        if (locked) SDL_UnlockSurface(surface);
    }
    // A copy would unlock the same surface a second time.
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface* surface;
    bool locked = false;
};

// The pitch counts bytes and may include padding after the last pixel, so the row offset is
// applied before the cast to 32-bit pixels.
std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

// The mask lets callers pass a pixel that is merely shifted, with higher channels still above the
// low byte.
float Unit(std::uint32_t byte) {
    return static_cast<float>(byte & 0xFF) / 255.0f;
}

// Clamping keeps the result in 0..255, so a channel cannot spill into its neighbour when shifted
// into place. 0.5 gives 127.5 and rounds to 128.
std::uint32_t Byte(float unit) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// Straight-alpha "over": `color` with coverage `alpha` on top of the ARGB pixel.
std::uint32_t Over(std::uint32_t pixel, Color color, float alpha) {
    const float dstA = Unit(pixel >> 24);
    const float outA = alpha + dstA * (1.0f - alpha);
    // Both layers are fully transparent here, and mix would divide by zero.
    if (outA <= 0.0f) return 0;
    // The old pixel's weight. Over an empty pixel it is 0, so mix returns the source colour
    // unchanged and only alpha carries the coverage; over an opaque pixel at alpha 0.25 it is
    // 0.75.
    const float keep = dstA * (1.0f - alpha);
    auto mix = [&](float src, std::uint32_t dst) { return (src * alpha + Unit(dst) * keep) / outA; };
    return (Byte(outA) << 24) | (Byte(mix(color.r, pixel >> 16)) << 16) |
           (Byte(mix(color.g, pixel >> 8)) << 8) | Byte(mix(color.b, pixel));
}

bool IsArgb(const SDL_Surface* surface) {
    return surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

} // namespace

SurfacePtr TextSurface::Create(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        Log::Error("Text: a text picture of " + std::to_string(width) + "x" + std::to_string(height) +
                   " pixels cannot be made");
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error(std::string("Text: cannot make a text picture: ") + SDL_GetError());
        return nullptr;
    }
    // Zero is transparent black, the empty state from which Over takes no colour.
    SDL_FillRect(surface.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    return surface;
}

void TextSurface::BlendCoverage(SDL_Surface* target, SDL_Surface* coverage, int x, int y, Color color) {
    if (!IsArgb(target) || !coverage || coverage->format->BytesPerPixel != 4 || coverage->format->Amask == 0)
        return;
    // The overlap in target coordinates. With x = -3 and a coverage 10 wide, columns 0 to 6 are
    // drawn, read from coverage columns 3 to 9.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(target->w, x + coverage->w), y1 = std::min(target->h, y + coverage->h);
    if (x0 >= x1 || y0 >= y1) return;
    // The coverage may order its channels differently from the target, so its alpha is found
    // through its own mask and shift.
    const std::uint32_t amask = coverage->format->Amask;
    const int ashift = coverage->format->Ashift;
    SurfaceLock lockTarget(target);
    SurfaceLock lockCoverage(coverage);
    for (int ty = y0; ty < y1; ++ty) {
        std::uint32_t* dst = Row(target, ty);
        const std::uint32_t* src = Row(coverage, ty - y);
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint32_t covered = (src[tx - x] & amask) >> ashift;
            if (covered == 0) continue;
            // Coverage scales the colour's own alpha: full coverage with alpha 0.5 blends at 0.5.
            dst[tx] = Over(dst[tx], color, Unit(covered) * color.a);
        }
    }
}

void TextSurface::BlendRect(SDL_Surface* target, SDL_Rect rect, Color color) {
    if (!IsArgb(target)) return;
    const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    const int x1 = std::min(target->w, rect.x + rect.w), y1 = std::min(target->h, rect.y + rect.h);
    SurfaceLock lock(target);
    for (int ty = y0; ty < y1; ++ty) {
        std::uint32_t* dst = Row(target, ty);
        for (int tx = x0; tx < x1; ++tx)
            dst[tx] = Over(dst[tx], color, color.a);
    }
}

void TextSurface::BlendFrame(SDL_Surface* target, SDL_Rect rect, int thickness, Color color) {
    // At least one pixel, at most half the shorter side: a 10x6 rectangle with thickness 5 gets 3,
    // and the side strips below then have no height.
    const int t = std::clamp(thickness, 1, std::max(1, std::min(rect.w, rect.h) / 2));
    BlendRect(target, {rect.x, rect.y, rect.w, t}, color);
    BlendRect(target, {rect.x, rect.y + rect.h - t, rect.w, t}, color);
    // The sides start below the top strip and stop above the bottom one; otherwise a translucent
    // colour would blend twice in the corners.
    BlendRect(target, {rect.x, rect.y + t, t, rect.h - 2 * t}, color);
    BlendRect(target, {rect.x + rect.w - t, rect.y + t, t, rect.h - 2 * t}, color);
}

Color TextSurface::PixelAt(SDL_Surface* surface, int x, int y) {
    if (!IsArgb(surface) || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Clear();
    SurfaceLock lock(surface);
    const std::uint32_t pixel = Row(surface, y)[x];
    return {Unit(pixel >> 16), Unit(pixel >> 8), Unit(pixel), Unit(pixel >> 24)};
}

} // namespace eng
