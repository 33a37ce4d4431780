#pragma once
// Where the Tiled fixtures live, and a quiet log while the loader is made to complain on purpose.

#include "engine/core/Log.h"

#include <string>

namespace eng::test {

inline std::string TiledData(const std::string& relative) {
    return std::string(HOGFRONT_TEST_DATA) + "/tiled/" + relative;
}

// Captures what the loader logs and keeps it off the test output.
class QuietLog {
public:
    QuietLog() { Log::SetEchoToStderr(false); }
    ~QuietLog() { Log::SetEchoToStderr(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    LogCapture capture;
};

} // namespace eng::test
