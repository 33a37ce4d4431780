#pragma once
// The 9-slice borders of sprites. The render side keeps only what world sprites need, so the interface reads
// the borders from the sheet's atlas itself, once per sheet.

#include "engine/render/SpriteAtlas.h"

#include <string>
#include <string_view>

namespace eng {

class Resources;

class SpriteBorders {
public:
    // The border of the named sprite in image pixels; all zero when it has none or the atlas is unreadable.
    static AtlasBorder Of(Resources* resources, std::string_view spriteName);
    static void Clear();
};

} // namespace eng
