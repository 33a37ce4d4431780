#pragma once
// From a source file to the clip the game loads: .sfx becomes a mono WAV, .song a stereo Ogg Vorbis.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hogsound {

constexpr float MUSIC_QUALITY = 0.4f;
// Above this a clip counts as too hot: the tool warns, so the file's level gets turned down.
constexpr double PEAK_WARNING = 0.95;

// Each throws SourceError for a malformed source; fileName is used in the messages only.
std::vector<uint8_t> BuildEffectWav(std::string_view text, const std::string& fileName,
                                    std::ostream& warnings);
std::vector<uint8_t> BuildSongOgg(std::string_view text, const std::string& fileName, std::ostream& warnings);

// Reads the source, chooses the format by its extension and writes the output (whole or not at all).
// Returns 0 on success; otherwise writes "file:line: message" to errors and returns 1.
int CompileSoundFile(const std::filesystem::path& source, const std::filesystem::path& output,
                     std::ostream& errors);

} // namespace hogsound
