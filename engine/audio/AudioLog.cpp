#include "engine/audio/AudioLog.h"

#include <cinttypes>

namespace eng {

AudioLog::~AudioLog() {
    Close();
}

bool AudioLog::Open(const std::string& path) {
    Close();
    if (path.empty()) return true;
    file = std::fopen(path.c_str(), "w");
    return file != nullptr;
}

void AudioLog::Close() {
    if (file) std::fclose(file);
    file = nullptr;
}

void AudioLog::Write(int64_t frame, const std::string& channel, const std::string& name, float volume,
                     float pitch) {
    if (!file) return;
    std::fprintf(file, "%" PRId64 "\t%s\t%s\t%.4g\t%.4g\n", frame, channel.c_str(), name.c_str(),
                 static_cast<double>(volume), static_cast<double>(pitch));
    // A run that dies still leaves a log up to its last sound.
    std::fflush(file);
}

} // namespace eng
