#pragma once
// Reading a picture file (a PNG) with bounds: the file is read whole only when it is a regular file of a
// sane size, and its header is checked before decoding, so a file that declares 16000x16000 costs an error
// instead of a gigabyte of pixels.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The largest side of a picture the game decodes; sprite sheets are far smaller.
constexpr int MAX_PICTURE_SIDE = 8192;

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size a PNG's header declares, or nothing when the bytes do not start as a PNG.
std::optional<PictureSize> PngHeaderSize(std::string_view bytes);

// The decoded picture (the caller frees it), or null with `error` naming the file and the reason.
SDL_Surface* LoadPicture(const std::filesystem::path& file, std::string& error);

} // namespace eng
