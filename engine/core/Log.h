#pragma once
// The engine's log: three levels, plain text to standard error, and capture sinks for tests.

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    // Errors logged since the start of the run (the headless summary reports it).
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    // Standard error output can be switched off (tests keep their output short) and a file added.
    static void SetEchoToStderr(bool echo);
    static bool SetFile(const std::string& path);

    // Sinks see every entry; the returned id removes the sink again.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log entries for the lifetime of the object: a test's view of what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    int Count(LogLevel level) const;
    // True when an entry of the level contains the text.
    bool Contains(LogLevel level, const std::string& text) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int sinkId;
};

} // namespace eng
