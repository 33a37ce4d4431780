/*
 * Decodes a tile layer's "data" into one TiledCell per cell of the layer. ReadTiledTileData works
 * out the number of cells from the size, turns away compressed data and picks a reader by
 * encoding. Both readers compare the data with that number before reserving the cells, so a large
 * stated size alone claims no memory, and both hand the raw 32-bit gid, flags included, to
 * TiledCell::FromRaw.
 */
#include "engine/tiled/TiledTileDataReader.h"

#include "engine/tiled/Base64.h"

namespace eng {
namespace {

std::vector<TiledCell> ReadArray(const TiledJsonReader& layer, std::size_t count) {
    const nlohmann::json& data = layer.MemberNode("data");
    if (!data.is_array()) layer.Fail("data", "expected an array of tile ids for the CSV encoding");
    if (data.size() != count)
        layer.Fail("data", "holds " + std::to_string(data.size()) + " cells, the layer's size needs " +
                               std::to_string(count));
    std::vector<TiledCell> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& value = data[i];
        // Integers may be stored signed or unsigned, so both are accepted when not negative;
        // fractions and other types are refused.
        const bool whole =
            value.is_number_unsigned() || (value.is_number_integer() && value.get<long long>() >= 0);
        // Compared in 64 bits before narrowing, or 4294967296 would wrap to 0 and pass as an empty
        // cell.
        if (!whole || value.get<unsigned long long>() > 0xFFFFFFFFull)
            layer.Fail("data[" + std::to_string(i) + "]",
                       "expected a tile id (an integer from 0 to 4294967295), found " + value.dump());
        cells.push_back(TiledCell::FromRaw(static_cast<std::uint32_t>(value.get<unsigned long long>())));
    }
    return cells;
}

std::vector<TiledCell> ReadBase64(const TiledJsonReader& layer, std::size_t count) {
    const std::optional<std::vector<std::uint8_t>> bytes = DecodeBase64(layer.String("data"));
    if (!bytes) layer.Fail("data", "is not valid base64");
    // Each cell takes four bytes, so a 2 by 2 layer needs exactly 16.
    if (bytes->size() != count * 4)
        layer.Fail("data", "holds " + std::to_string(bytes->size() / 4) + " cells, the layer's size needs " +
                               std::to_string(count));
    std::vector<TiledCell> cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* b = bytes->data() + 4 * i; // little-endian, as Tiled writes it
        // Shifting makes the result independent of the host's byte order, and widening first keeps
        // the top byte out of the sign bit of an int. Bytes 05 00 00 80 give 0x80000005, gid 5
        // with the highest flag set.
        cells.push_back(TiledCell::FromRaw(
            static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24));
    }
    return cells;
}

} // namespace

std::vector<TiledCell> ReadTiledTileData(const TiledJsonReader& layer, int width, int height) {
    // Widened before multiplying, so the product is not computed in int.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::string compression = layer.OptionalString("compression");
    if (!compression.empty())
        layer.Fail("compression",
                   "\"" + compression +
                       "\" compressed tile data is not supported; save the map with the tile layer "
                       "format CSV or uncompressed Base64");
    const std::string encoding = layer.OptionalString("encoding", "csv");
    if (encoding == "csv") return ReadArray(layer, count);
    if (encoding == "base64") return ReadBase64(layer, count);
    // Fail does not return, so no value is needed after it.
    layer.Fail("encoding", "unknown encoding \"" + encoding + "\"");
}

} // namespace eng
