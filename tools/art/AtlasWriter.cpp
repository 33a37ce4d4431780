#include "tools/art/AtlasWriter.h"

#include <nlohmann/json.hpp>

namespace art {

std::string AtlasWriter::Write(const ArtSheet& sheet, const PackedSheet& packed,
                               const std::string& imageName) {
    using Json = nlohmann::ordered_json;
    const int scale = sheet.scale;
    std::string text = "{\n";
    text += "  \"image\": " + Json(imageName).dump() + ",\n";
    text += "  \"pixelsPerUnit\": " + std::to_string(sheet.pixelsPerUnit * scale) + ",\n";
    text += "  \"frames\": [";
    bool first = true;
    auto add = [&](const std::string& name, const ArtFrame& frame, const FrameRect& rect) {
        Json entry{{"name", name}, {"x", rect.x}, {"y", rect.y},
                   {"w", rect.w},  {"h", rect.h}, {"pivot", {frame.pivot.x, frame.pivot.y}}};
        if (frame.border)
            entry["border"] = {frame.border->left * scale, frame.border->bottom * scale,
                               frame.border->right * scale, frame.border->top * scale};
        text += (first ? "\n    " : ",\n    ") + entry.dump();
        first = false;
    };
    // A tile set's frames are its tile ids, which is what a Tiled layer stores; the artist's names follow as
    // second names for the same pictures, for code that places a tile by what it is.
    const bool tiles = sheet.tileGrid.has_value();
    for (std::size_t i = 0; i < sheet.frames.size(); ++i)
        add(tiles ? std::to_string(i) : sheet.frames[i].name, sheet.frames[i], packed.rects[i]);
    if (tiles)
        for (std::size_t i = 0; i < sheet.frames.size(); ++i)
            add(sheet.frames[i].name, sheet.frames[i], packed.rects[i]);
    text += "\n  ]\n}\n";
    return text;
}

} // namespace art
