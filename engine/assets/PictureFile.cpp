/*
 * Turns a PNG file into an SDL surface in stages, each of which can stop the load with its own
 * error text. PngHeaderSize works on raw bytes alone; LoadPicture gives it the bytes it read, then
 * decodes from that same buffer.
 */
#include "engine/assets/PictureFile.h"

#include "engine/core/FileLimits.h"

#include <SDL_image.h>

namespace eng {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// The signature, then the first chunk, which must be IHDR: length (4 bytes), type (4), width (4), height (4).
constexpr std::size_t IHDR_TYPE_AT = 12;
constexpr std::size_t IHDR_WIDTH_AT = 16;
constexpr std::size_t IHDR_HEIGHT_AT = 20;
// The height field starts at 20 and takes 4 bytes, so 24 is the least input both BigEndian32 reads
// stay inside.
constexpr std::size_t HEADER_BYTES = 24;

// Bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320. Without the cast to unsigned char, a byte above 127
// could be sign-extended and overwrite the higher bits.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<PictureSize> PngHeaderSize(std::string_view bytes) {
    if (bytes.size() < HEADER_BYTES || bytes.substr(0, PNG_SIGNATURE.size()) != PNG_SIGNATURE ||
        bytes.substr(IHDR_TYPE_AT, 4) != "IHDR")
        return std::nullopt;
    return PictureSize{BigEndian32(bytes, IHDR_WIDTH_AT), BigEndian32(bytes, IHDR_HEIGHT_AT)};
}

SDL_Surface* LoadPicture(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> bytes = ReadBoundedFile(file, MAX_PICTURE_FILE_BYTES, &error);
    if (!bytes) return nullptr;
    std::optional<PictureSize> size = PngHeaderSize(*bytes);
    if (!size) {
        error = file.string() + " is not a PNG picture";
        return nullptr;
    }
    // A side of exactly MAX_PICTURE_SIDE still passes.
    if (size->width > MAX_PICTURE_SIDE || size->height > MAX_PICTURE_SIDE) {
        error = file.string() + " declares " + std::to_string(size->width) + "x" +
                std::to_string(size->height) + " pixels, more than the " + std::to_string(MAX_PICTURE_SIDE) +
                " a side a picture may have";
        return nullptr;
    }
    // The stream reads from `bytes` without copying, so the buffer has to live until decoding
    // ends. IMG_LoadPNG_RW leaves the stream open, hence the close below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* picture = stream ? IMG_LoadPNG_RW(stream) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!picture) error = "cannot read the picture " + file.string() + ": " + IMG_GetError();
    return picture;
}

} // namespace eng
