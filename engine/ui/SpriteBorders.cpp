/*
 * Finds a sprite's borders by splitting its name into sheet and frame, then asking the sheet's
 * atlas for the frame. Atlases stay in one map shared by all callers, so a changed file is read
 * again only after Clear.
 */
#include "engine/ui/SpriteBorders.h"

#include "engine/assets/Resources.h"

#include <map>
#include <optional>

namespace eng {

namespace {
std::map<std::string, std::optional<SpriteAtlas>, std::less<>>& Atlases() {
    static std::map<std::string, std::optional<SpriteAtlas>, std::less<>> atlases;
    return atlases;
}

const SpriteAtlas* AtlasOf(Resources* resources, const std::string& sheet) {
    auto& atlases = Atlases();
    auto it = atlases.find(sheet);
    if (it == atlases.end()) {
        std::optional<SpriteAtlas> atlas;
        if (resources) {
            if (auto file = resources->Resolve(sheet, {".json"})) {
                std::string error;
                // The sheet loader reports a broken atlas; a sprite without borders is the quiet fallback.
                atlas = SpriteAtlas::Load(*file, error);
            }
        }
        // Failures are stored too, as an empty optional, so a missing or broken atlas is not
        // retried on every draw.
        it = atlases.emplace(sheet, std::move(atlas)).first;
    }
    // Points into the map, so it is valid only until Clear; Of returns a copy of the border.
    return it->second ? &*it->second : nullptr;
}
} // namespace

AtlasBorder SpriteBorders::Of(Resources* resources, std::string_view spriteName) {
    SpriteName name = SpriteAtlas::SplitName(spriteName);
    const SpriteAtlas* atlas = AtlasOf(resources, name.sheet);
    if (!atlas) return {};
    const AtlasFrame* frame = atlas->Resolve(name.frame);
    return frame && frame->border ? *frame->border : AtlasBorder{};
}

void SpriteBorders::Clear() {
    Atlases().clear();
}

} // namespace eng
