#pragma once
// The audio log: one tab-separated line per sound or track started (frame, channel, name, volume, pitch), so
// a headless run can be checked for what it played and when.

#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

class AudioLog {
public:
    AudioLog() = default;
    ~AudioLog();
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;

    // An empty path closes the log. Returns false (and logs nothing itself) when the file cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file != nullptr; }

    void Write(int64_t frame, const std::string& channel, const std::string& name, float volume, float pitch);

private:
    FILE* file = nullptr;
};

} // namespace eng
