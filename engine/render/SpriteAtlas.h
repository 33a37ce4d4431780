#pragma once
// A sprite sheet's atlas: which rectangles of the sheet's PNG are which frames. tools/art writes it from
// pixel art sources; an artist who paints a sheet by hand writes one beside the PNG. The format:
//
//   {"image": "Kit.png", "pixelsPerUnit": 16,
//    "frames": [{"name": "button", "x": 0, "y": 0, "w": 32, "h": 16, "pivot": [0.5, 0.5], "border": [4, 4, 4,
//    4]}]}
//
//   image          the PNG's file name, beside the atlas
//   pixelsPerUnit  image pixels per world unit (16 for world art)
//   frames         at least one, names unique (letters, digits, '_', '-', '.'; animations use <anim>-<n>)
//     x, y         the frame's top-left corner in pixels from the image's top-left; w, h its size (above 0)
//     pivot        normalised within the frame, (0, 0) its bottom-left corner; optional, default [0.5, 0.5]
//     border       the 9-slice border in pixels: left, bottom, right, top; present only when the frame has
//     one
//   Other members are ignored, so the format can grow without breaking older readers.
//
// A sprite is named by the sheet's path and a frame name, "Characters/Gorvan#run-2"; the path alone names the
// sheet's first frame, which is how a sheet of one frame is used.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AtlasRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct AtlasPivot {
    float x = 0.5f;
    float y = 0.5f;
};

struct AtlasBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

struct AtlasFrame {
    std::string name;
    AtlasRect rect;
    AtlasPivot pivot;
    std::optional<AtlasBorder> border;
};

// A sprite name split at its '#': the sheet's path (no extension) and the frame, empty for the sheet's
// sprite.
struct SpriteName {
    std::string sheet;
    std::string frame;
};

class SpriteAtlas {
public:
    static constexpr char FRAME_SEPARATOR = '#';

    // On failure the error names the source and, where known, the line or the offending member.
    static std::optional<SpriteAtlas> Parse(std::string_view json, const std::string& sourceName,
                                            std::string& error);
    static std::optional<SpriteAtlas> Load(const std::filesystem::path& path, std::string& error);

    static SpriteName SplitName(std::string_view spriteName);

    const std::string& Image() const { return image; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const std::vector<AtlasFrame>& Frames() const { return frames; }

    const AtlasFrame* Find(std::string_view frameName) const;
    // The frame a sprite name's frame part asks for: the named one, or the first when the part is empty.
    const AtlasFrame* Resolve(std::string_view frameName) const;

    // Once the image is loaded: empty when every frame lies inside it, otherwise the first that does not.
    std::string CheckBounds(int imageWidth, int imageHeight) const;

private:
    std::string image;
    float pixelsPerUnit = 16.0f;
    std::vector<AtlasFrame> frames;
    std::map<std::string, std::size_t, std::less<>> byName;
};

} // namespace eng
