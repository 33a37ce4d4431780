#include "engine/render/SpriteSheet.h"

#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/FileLimits.h"
#include "engine/core/Log.h"

#include <SDL_image.h>

#include <cstdint>
#include <set>

namespace eng {
namespace {

constexpr Uint8 MAGENTA_R = 255, MAGENTA_G = 0, MAGENTA_B = 255;

// Takes ownership of the loaded surface and frees it whether or not the conversion works. Null
// passes straight through, so a failed load and a failed conversion both reach the caller as a
// null pointer.
SurfacePtr ToArgb(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return SurfacePtr(converted);
}

// The surface is 32-bit ARGB (ToArgb) and the rectangle inside it (checked against the atlas).
bool IsOpaque(const SDL_Surface& surface, const AtlasRect& rect) {
    // FromSurface may be given a surface in another format, whose pixels can't be read as 32-bit
    // words here; it is reported as not opaque.
    if (rect.w <= 0 || rect.h <= 0 || surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        // The pitch is in bytes and may be larger than four times the width, so the row is found
        // by byte offset before the cast to pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch);
        // The alpha is the top byte of each pixel: 0xff102030 shifts down to 0xff and passes,
        // while a single 0xfe102030 makes the whole frame not opaque.
        for (int x = rect.x; x < rect.x + rect.w; ++x)
            if ((row[x] >> 24) != 0xffu) return false;
    }
    return true;
}

SurfacePtr MagentaSurface() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, SpriteSheet::PLACEHOLDER_SIDE,
                                                SpriteSheet::PLACEHOLDER_SIDE, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, MAGENTA_R, MAGENTA_G, MAGENTA_B, 255));
    return s;
}

Sprite WholePicture(const std::string& name, int w, int h, float pixelsPerUnit) {
    Sprite s;
    s.name = name;
    s.rect = {0, 0, w, h};
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::string SpriteNameOf(const std::string& sheet, const std::string& frame) {
    return frame.empty() ? sheet : sheet + SpriteAtlas::FRAME_SEPARATOR + frame;
}

// Each unknown sprite name is reported once for the whole run, however often it is drawn.
bool FirstReport(std::string_view name) {
    // The transparent comparator lets a string_view be looked up without building a string, so a
    // repeated miss costs just the search.
    static std::set<std::string, std::less<>> reported;
    if (reported.count(name)) return false;
    reported.emplace(name);
    return true;
}

} // namespace

// The sprite is added even when the magenta surface can't be made, so the sheet has a first sprite
// for SharedPlaceholder and FindFrame to point at.
std::shared_ptr<SpriteSheet> SpriteSheet::MakePlaceholder(const std::string& path) {
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->path = path;
    sheet->placeholder = true;
    sheet->surface = MagentaSurface();
    Sprite s = WholePicture(path, PLACEHOLDER_SIDE, PLACEHOLDER_SIDE, DEFAULT_PIXELS_PER_UNIT);
    s.placeholder = true;
    sheet->sprites.push_back(s);
    return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromSurface(const std::string& path, SurfacePtr surface,
                                                      const SpriteAtlas* atlas) {
    if (!surface) return MakePlaceholder(path);
    if (atlas) {
        // This must come before the opacity scan below, which reads pixels straight from each
        // frame's rectangle and does no clipping of its own.
        std::string outside = atlas->CheckBounds(surface->w, surface->h);
        if (!outside.empty()) {
            Log::Error("SpriteSheet: " + path + ": " + outside + "; drawing a placeholder instead");
            return MakePlaceholder(path);
        }
    }
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->path = path;
    sheet->surface = std::move(surface);
    if (atlas) {
        for (const AtlasFrame& f : atlas->Frames()) {
            Sprite s;
            s.name = SpriteNameOf(path, f.name);
            s.rect = f.rect;
            s.pivot = {f.pivot.x, f.pivot.y};
            s.pixelsPerUnit = atlas->PixelsPerUnit();
            sheet->sprites.push_back(s);
        }
    }
    // Covers both a picture without an atlas and an atlas that yields no frames: the whole picture
    // becomes one sprite under the sheet's plain path.
    if (sheet->sprites.empty())
        sheet->sprites.push_back(
            WholePicture(path, sheet->surface->w, sheet->surface->h, DEFAULT_PIXELS_PER_UNIT));
    for (Sprite& s : sheet->sprites)
        s.opaque = IsOpaque(*sheet->surface, s.rect);
    return sheet;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Load(Resources& resources, const std::string& path) {
    std::optional<SpriteAtlas> atlas;
    std::filesystem::path picture;
    // An atlas takes precedence over a PNG of the same path, since it names its own image. If the
    // atlas can't be read or its image can't be found, the result is a placeholder; the PNG is not
    // tried on its own.
    if (auto atlasFile = resources.Resolve(path, {".json"})) {
        std::string error;
        atlas = SpriteAtlas::Load(*atlasFile, error);
        if (!atlas) {
            Log::Error("SpriteSheet: " + error + "; drawing a placeholder instead");
            return MakePlaceholder(path);
        }
        auto image = resources.ResolveBeside(path, atlas->Image());
        if (!image) {
            Log::Error("SpriteSheet: " + atlasFile->string() + ": the image \"" +
                       ShortExcerpt(atlas->Image()) +
                       "\" is not a file beside the atlas inside the resource root; drawing a placeholder");
            return MakePlaceholder(path);
        }
        picture = *image;
    } else if (auto png = resources.Resolve(path, {".png"})) {
        picture = *png;
    } else {
        Log::Error("SpriteSheet: no picture for \"" + path + "\" (looked for " + path + ".png and " + path +
                   ".json under " + resources.Root().string() + "); drawing a magenta placeholder");
        return MakePlaceholder(path);
    }
    std::string error;
    SurfacePtr surface = ToArgb(LoadPicture(picture, error));
    if (!surface) {
        Log::Error("SpriteSheet: " + error + "; drawing a magenta placeholder");
        return MakePlaceholder(path);
    }
    return FromSurface(path, std::move(surface), atlas ? &*atlas : nullptr);
}

const Sprite* SpriteSheet::FindFrame(std::string_view frame) const {
    if (sprites.empty()) return nullptr;
    if (frame.empty()) return &sprites.front();
    // A placeholder stands in for every frame of the sheet it replaces.
    if (placeholder) return &sprites.front();
    // Sprites are stored under full names, so asking the sheet "Kit" for "button" searches for
    // "Kit#button".
    std::string wanted = SpriteNameOf(path, std::string(frame));
    for (const Sprite& s : sprites)
        if (s.name == wanted) return &s;
    return nullptr;
}

SpriteRef SpriteSheet::SharedPlaceholder() {
    // Made on first use and kept until the program ends, so references to it stay valid after the
    // sheet that was asked for is gone.
    static std::shared_ptr<SpriteSheet> shared = MakePlaceholder("(missing)");
    return {shared, &shared->sprites.front()};
}

void SpriteSheet::RegisterLoader() {
    // The initialiser of a function-local static runs once, so later calls do nothing.
    static const bool registered = [] {
        Resources::SetLoader<SpriteSheet>(&SpriteSheet::Load);
        return true;
    }();
    (void)registered;
}

SpriteRef SpriteSheet::Find(Resources* resources, std::string_view spriteName) {
    if (spriteName.empty()) return {};
    // The loader has to be registered before Get asks the store for a sheet.
    RegisterLoader();
    // "Characters/Gorvan#run-2" gives the sheet "Characters/Gorvan" and the frame "run-2".
    SpriteName name = SpriteAtlas::SplitName(spriteName);
    std::shared_ptr<SpriteSheet> sheet = resources ? resources->Get<SpriteSheet>(name.sheet) : nullptr;
    if (!sheet) {
        if (FirstReport(spriteName))
            Log::Error("SpriteSheet: no resource store to load \"" + std::string(spriteName) + "\" from");
        return SharedPlaceholder();
    }
    if (const Sprite* s = sheet->FindFrame(name.frame)) return {sheet, s};
    if (FirstReport(spriteName))
        Log::Error("SpriteSheet: " + sheet->Path() + " has no frame \"" + name.frame +
                   "\"; drawing a magenta placeholder");
    return SharedPlaceholder();
}

} // namespace eng
