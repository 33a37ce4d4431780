/*
 * Flattens a grid to RGBA bytes and has stb_image_write encode them into a vector through a
 * callback.
 */
#include "tools/art/PngEncoder.h"

#include <stb_image_write.h>

namespace art {
namespace {

void Append(void* context, void* data, int size) {
    // context is the address of Encode's output vector; appending keeps the bytes in order however
    // many calls deliver them.
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

} // namespace

std::vector<std::uint8_t> PngEncoder::Encode(const PixelGrid& image) {
    std::vector<std::uint8_t> bytes;
    if (image.Empty()) return bytes;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(image.Pixels().size() * 4);
    for (const Rgba& p : image.Pixels())
        rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    const int stride = image.Width() * 4;
    // Partial output is dropped, so a failure looks the same as an empty grid: no bytes.
    if (!stbi_write_png_to_func(Append, &bytes, image.Width(), image.Height(), 4, rgba.data(), stride))
        bytes.clear();
    return bytes;
}

} // namespace art
