/*
 * Turns a resource path into a shared clip. Load answers from its map when it can; on a miss
 * LoadUncached checks the path, tries the candidate files in order and passes the first one found
 * to Decode. Decode reads the whole file and picks a reader by extension, and OpenOgg settles
 * whether an Ogg is decoded now or kept encoded. Failures are logged where they occur and come
 * back as null.
 */
#include "engine/audio/AudioClipCache.h"

#include "engine/assets/Resources.h"
#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace eng {
namespace {

// Both extensions must keep the same length: Decode cuts WAV_EXTENSION.size() characters from
// either, so `Audio/jump.ogg` is named `Audio/jump`.
const std::string WAV_EXTENSION = ".wav";
const std::string OGG_EXTENSION = ".ogg";

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // In one read: a track is a megabyte, and byte by byte that costs more than opening it.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec) {
        bytes.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        // Keeps just the bytes that arrived, in case the file is shorter than its reported size.
        // Such a short read sets the fail bit but not the bad bit, so it still counts as read.
        bytes.resize(static_cast<size_t>(in.gcount()));
        return !in.bad();
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::filesystem::path Resolve(const std::filesystem::path& root, const std::string& relative) {
    return root.empty() ? std::filesystem::path(relative) : root / relative;
}

// A short Ogg is decoded whole; a long one stays encoded and streams when it plays.
PcmDecodeResult OpenOgg(std::vector<uint8_t> bytes, std::shared_ptr<const OggTrack>& streamed) {
    OggOpenResult opened = OggReader::Open(std::move(bytes));
    if (!opened.track) return PcmDecodeResult::Failure(opened.error);
    const OggTrack& track = *opened.track;
    if (static_cast<double>(track.frames) >= OggReader::STREAM_MIN_SECONDS * track.sampleRate) {
        streamed = std::move(opened.track);
        // The empty but present PcmData marks success, since Decode takes a missing pcm for a
        // failure; `streamed` carries the actual track.
        return {PcmData{}, {}, opened.warning};
    }
    PcmDecodeResult result = OggReader::Decode(track);
    // A warning from decoding wins over one from opening, as the result has room for one.
    if (result.pcm && result.warning.empty()) result.warning = opened.warning;
    return result;
}

std::shared_ptr<const AudioClip> Decode(const std::string& path, const std::string& candidate,
                                        const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        Log::Error("Audio clip " + path + ": cannot read " + file.string());
        return nullptr;
    }
    std::shared_ptr<const OggTrack> streamed;
    PcmDecodeResult result =
        EndsWith(candidate, OGG_EXTENSION) ? OpenOgg(std::move(bytes), streamed) : WavReader::Decode(bytes);
    if (!result.pcm) {
        Log::Error("Audio clip " + path + ": cannot decode " + file.string() + ": " + result.error);
        return nullptr;
    }
    if (!result.warning.empty())
        Log::Warning("Audio clip " + path + ": " + file.string() + ": " + result.warning);
    // The clip is named by its resource path without extension, however it was asked for.
    std::string name = candidate.substr(0, candidate.size() - WAV_EXTENSION.size());
    if (streamed) return std::make_shared<const AudioClip>(std::move(name), std::move(streamed));
    return std::make_shared<const AudioClip>(std::move(name), std::move(*result.pcm));
}

std::shared_ptr<const AudioClip> LoadUncached(const std::filesystem::path& root, const std::string& path) {
    if (path.empty()) {
        Log::Error("Audio clip: empty clip path");
        return nullptr;
    }
    // Clip names come from content (a theme's music, a level's sounds): under a root they stay inside it.
    if (!root.empty() && !Resources::IsResourcePath(path)) {
        Log::Error("Audio clip " + path + ": not a path inside the resource root; nothing is played");
        return nullptr;
    }
    std::vector<std::string> candidates;
    if (EndsWith(path, WAV_EXTENSION) || EndsWith(path, OGG_EXTENSION))
        candidates = {path};
    else
        candidates = {path + WAV_EXTENSION, path + OGG_EXTENSION};

    for (const std::string& candidate : candidates) {
        const std::filesystem::path file = Resolve(root, candidate);
        std::error_code ec;
        // The first file that exists decides: a .wav that fails to decode is not replaced by an
        // .ogg beside it. With the error code, a failed lookup counts as no file instead of
        // throwing.
        if (std::filesystem::is_regular_file(file, ec)) return Decode(path, candidate, file);
    }
    Log::Error("Audio clip " + path + ": not found (looked for " +
               Resolve(root, candidates.front()).string() + (candidates.size() > 1 ? " and .ogg" : "") + ")");
    return nullptr;
}

} // namespace

AudioClipCache& AudioClipCache::Shared() {
    static AudioClipCache cache;
    return cache;
}

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::filesystem::path& root,
                                                      const std::string& path) {
    // The path is keyed as it was asked for, so `jump` and `jump.wav` are separate entries with
    // separate clip objects.
    const std::string key = root.string() + '\n' + path;
    auto found = clips.find(key);
    if (found != clips.end()) return found->second;
    auto clip = LoadUncached(root, path);
    // A null result is stored too, which keeps later requests from searching the disk and logging
    // again.
    clips.emplace(key, clip);
    return clip;
}

} // namespace eng
