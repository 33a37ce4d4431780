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
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const ArtFrame& frame = sheet.frames[i];
        const FrameRect& rect = packed.rects[i];
        Json entry{{"name", frame.name}, {"x", rect.x}, {"y", rect.y},
                   {"w", rect.w},        {"h", rect.h}, {"pivot", {frame.pivot.x, frame.pivot.y}}};
        if (frame.border)
            entry["border"] = {frame.border->left * scale, frame.border->bottom * scale,
                               frame.border->right * scale, frame.border->top * scale};
        text += (i == 0 ? "\n    " : ",\n    ") + entry.dump();
    }
    text += "\n  ]\n}\n";
    return text;
}

} // namespace art
