#pragma once
// A sprite sheet asset: a PNG and, beside it, a JSON atlas naming its frames (see SpriteAtlas.h). A PNG with
// no atlas is one sprite, pivot at its centre. Sheets come from the resource store by path, so each is loaded
// once; a sheet whose picture is missing or broken logs one error and becomes a magenta placeholder, which
// draws where the art should have been instead of leaving a hole or stopping the game.
//
// Sprite names: "Path/To/Sheet#frame", or "Path/To/Sheet" for the sheet's first frame.

#include "engine/render/Sprite.h"
#include "engine/text/TextSurface.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;

class SpriteSheet {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 16.0f;
    static constexpr int PLACEHOLDER_SIDE = 16;

    // The resource store's loader for sheets: never null, a placeholder on failure.
    static std::shared_ptr<SpriteSheet> Load(Resources& resources, const std::string& path);
    // A sheet made from a picture already in memory (tools and tests); takes the surface.
    static std::shared_ptr<SpriteSheet> FromSurface(const std::string& path, SurfacePtr surface,
                                                    const SpriteAtlas* atlas);
    static std::shared_ptr<SpriteSheet> MakePlaceholder(const std::string& path);
    // Makes Resources::Get<SpriteSheet>(path) load sheets; safe to call more than once.
    static void RegisterLoader();

    // A sprite by its full name through a resource store (a component's: FindService<Resources>()). A missing
    // sheet or frame gives the placeholder (one error for each name); an empty name gives an empty reference.
    static SpriteRef Find(Resources* resources, std::string_view spriteName);

    const std::string& Path() const { return path; }
    bool IsPlaceholder() const { return placeholder; }
    // The picture, 32-bit ARGB with straight alpha.
    SDL_Surface* Surface() const { return surface.get(); }
    const std::vector<Sprite>& Sprites() const { return sprites; }

    // The frame by name (empty: the first one); null when there is none.
    const Sprite* FindFrame(std::string_view frame) const;

private:
    static SpriteRef SharedPlaceholder();

    std::string path;
    SurfacePtr surface;
    std::vector<Sprite> sprites;
    bool placeholder = false;
};

} // namespace eng
