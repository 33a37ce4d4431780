#include "engine/audio/AudioClipCache.h"

#include "engine/audio/OggReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace eng {
namespace {

const std::string WAV_EXTENSION = ".wav";
const std::string OGG_EXTENSION = ".ogg";

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::filesystem::path Resolve(const std::filesystem::path& root, const std::string& relative) {
    return root.empty() ? std::filesystem::path(relative) : root / relative;
}

using Decoded = AudioClipCache::Decoded;

Decoded Decode(const std::string& path, const std::string& candidate, const std::filesystem::path& file) {
    Decoded out;
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        out.errors.push_back("Audio clip " + path + ": cannot read " + file.string());
        return out;
    }
    PcmDecodeResult result =
        EndsWith(candidate, OGG_EXTENSION) ? OggReader::Decode(bytes) : WavReader::Decode(bytes);
    if (!result.pcm) {
        out.errors.push_back("Audio clip " + path + ": cannot decode " + file.string() + ": " + result.error);
        return out;
    }
    if (!result.warning.empty())
        out.warnings.push_back("Audio clip " + path + ": " + file.string() + ": " + result.warning);
    // The clip is named by its resource path without extension, however it was asked for.
    std::string name = candidate.substr(0, candidate.size() - WAV_EXTENSION.size());
    out.clip = std::make_shared<const AudioClip>(std::move(name), std::move(*result.pcm));
    return out;
}

// Touches nothing shared, so it may run on a worker thread.
Decoded LoadUncached(const std::filesystem::path& root, const std::string& path) {
    if (path.empty()) return Decoded{nullptr, {"Audio clip: empty clip path"}, {}};
    std::vector<std::string> candidates;
    if (EndsWith(path, WAV_EXTENSION) || EndsWith(path, OGG_EXTENSION))
        candidates = {path};
    else
        candidates = {path + WAV_EXTENSION, path + OGG_EXTENSION};

    for (const std::string& candidate : candidates) {
        const std::filesystem::path file = Resolve(root, candidate);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return Decode(path, candidate, file);
    }
    return Decoded{nullptr,
                   {"Audio clip " + path + ": not found (looked for " + Resolve(root, candidates.front()).string() +
                    (candidates.size() > 1 ? " and .ogg" : "") + ")"},
                   {}};
}

std::shared_ptr<const AudioClip> Report(Decoded decoded) {
    for (const std::string& e : decoded.errors) Log::Error(e);
    for (const std::string& w : decoded.warnings) Log::Warning(w);
    return decoded.clip;
}

std::string KeyOf(const std::filesystem::path& root, const std::string& path) {
    return root.string() + '\n' + path;
}

} // namespace

AudioClipCache& AudioClipCache::Shared() {
    static AudioClipCache cache;
    return cache;
}

std::shared_ptr<const AudioClip> AudioClipCache::Load(const std::filesystem::path& root,
                                                      const std::string& path) {
    const std::string key = KeyOf(root, path);
    auto found = clips.find(key);
    if (found != clips.end()) return found->second;
    std::shared_ptr<const AudioClip> clip;
    auto started = pending.find(key);
    if (started != pending.end()) {
        clip = Report(started->second.get());
        pending.erase(started);
    } else {
        clip = Report(LoadUncached(root, path));
    }
    clips.emplace(key, clip);
    return clip;
}

void AudioClipCache::Prefetch(const std::filesystem::path& root, const std::string& path) {
    const std::string key = KeyOf(root, path);
    if (clips.count(key) || pending.count(key)) return;
    try {
        pending.emplace(key, std::async(std::launch::async, [root, path] { return LoadUncached(root, path); }));
    } catch (const std::system_error&) {
        // No thread to spare: the clip is simply decoded when it is first asked for.
    }
}

} // namespace eng
