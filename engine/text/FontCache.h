#pragma once
// Fonts opened once per file, pixel size, outline width and weight, and kept for reuse: the interface asks
// for the same few every frame. SDL2_ttf is initialised with the first cache and shut down after the last
// font is gone. A file that cannot be opened is reported once and answered with the box font (see Font).

#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace eng {

class FontCache {
public:
    static constexpr int MIN_SIZE = 1;
    static constexpr int MAX_SIZE = 512;
    static constexpr int MAX_OUTLINE = 32;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Sizes and outlines outside their ranges are clamped. `embolden` thickens the glyphs of a regular face,
    // for bold text when no bold file is given. Never null.
    std::shared_ptr<const Font> Get(const std::string& path, int size, int outline = 0,
                                    bool embolden = false);

    // Used by texts that name no font of their own; `boldPath` may be empty.
    void SetDefaultFonts(std::string regularPath, std::string boldPath);
    const std::string& DefaultPath() const { return defaultPath; }
    const std::string& DefaultBoldPath() const { return defaultBoldPath; }

    std::size_t Count() const { return fonts.size(); }
    void Clear() { fonts.clear(); }

private:
    using Key = std::tuple<std::string, int, int, bool>;

    std::shared_ptr<void> library;
    std::map<Key, std::shared_ptr<const Font>> fonts;
    std::set<std::string> failedPaths;
    std::string defaultPath;
    std::string defaultBoldPath;
};

} // namespace eng
