#pragma once
// Parts of sprite sheets kept stretched to the sizes they are drawn at, for a renderer that draws in
// software. Stretching while blending is several times dearer than a plain blended copy, and the interface
// draws the same slices at the same sizes frame after frame; a part not drawn for a while is let go, and
// the whole stays under a memory budget (beyond it, parts are stretched as they are drawn, as before).

#include "engine/render/Sprite.h"

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <tuple>

namespace eng {

class StretchedParts {
public:
    static constexpr std::size_t BUDGET_BYTES = 16u << 20;
    static constexpr int FRAMES_KEPT_UNUSED = 120;

    explicit StretchedParts(SDL_Renderer* target);
    ~StretchedParts();
    StretchedParts(const StretchedParts&) = delete;
    StretchedParts& operator=(const StretchedParts&) = delete;

    // The part `source` of the sheet, `width` x `height`: drawn 1:1 it shows the pixels the renderer's own
    // nearest-neighbour stretch would. Null on a GPU renderer, which stretches for nothing, for a part drawn
    // at its own size, and when the budget or the renderer refuses it.
    SDL_Texture* Get(const std::shared_ptr<const SpriteSheet>& sheet, const SDL_Rect& source, int width,
                     int height);
    // Once a frame, after drawing: lets go of the parts that were not drawn for FRAMES_KEPT_UNUSED frames.
    void EndFrame();

    std::size_t Bytes() const { return bytes; }
    std::size_t Count() const { return parts.size(); }

private:
    using Key = std::tuple<const SpriteSheet*, int, int, int, int, int, int>;
    struct Part {
        std::weak_ptr<const SpriteSheet> sheet;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        long lastUsed = 0;
    };

    void Release(std::map<Key, Part>::iterator it);

    SDL_Renderer* renderer;
    bool software = false;
    std::map<Key, Part> parts;
    std::size_t bytes = 0;
    long frame = 0;
};

} // namespace eng
