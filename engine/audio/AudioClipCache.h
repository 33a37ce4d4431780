#pragma once
// Finds clips by resource path under a resource root and keeps each one for the whole run, so the same path
// always yields the same clip object (callers compare clips by identity to tell tracks apart).

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

class AudioClipCache {
public:
    // The run's cache, which the audio system and the resource store share.
    static AudioClipCache& Shared();

    // `Audio/Sounds/jump3` finds <root>/Audio/Sounds/jump3.wav, else .ogg; a path with either extension is
    // taken as it is. An Ogg file of OggReader::STREAM_MIN_SECONDS or more stays encoded and streams when
    // played; anything shorter is decoded here. A missing or broken clip logs one error naming it and yields
    // null, now and on every later request for the same path.
    std::shared_ptr<const AudioClip> Load(const std::filesystem::path& root, const std::string& path);

    size_t Size() const { return clips.size(); }

private:
    // Keyed by root and path together, so two roots never share a clip.
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips;
};

} // namespace eng
