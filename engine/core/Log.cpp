/*
 * Sends each message to standard error, an optional file and the registered sinks, and counts
 * errors and warnings. Everything goes through Log::Write, which works on one shared LogState.
 * LogCapture is a sink tied to an object's lifetime: it registers itself when built and removes
 * itself when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <memory>

namespace eng {
namespace {

struct LogState {
    bool echo = true;
    int errors = 0;
    int warnings = 0;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
    // The deleter closes the file when another replaces it or when the state is destroyed at exit.
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &fclose};
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    // Counted before any output, so the totals hold even with the echo off and no file set.
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), message.c_str());
    if (s.file) {
        std::fprintf(s.file.get(), "[%s] %s\n", Prefix(level), message.c_str());
        // Flushed after each line, so the last messages are in the file even if the program
        // crashes.
        std::fflush(s.file.get());
    }
    // Copy so that a sink may remove itself while being called.
    auto sinks = s.sinks;
    LogEntry entry{level, message};
    for (auto& [id, sink] : sinks)
        sink(entry);
}

int Log::ErrorCount() {
    return State().errors;
}
int Log::WarningCount() {
    return State().warnings;
}
void Log::ResetCounts() {
    State().errors = 0;
    State().warnings = 0;
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

bool Log::SetFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    // A failed open leaves the earlier file in use; a successful one empties whatever the path
    // held.
    if (!f) return false;
    State().file.reset(f);
    return true;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids only go up and are not reused after a removal, so an old id cannot remove a newer sink.
    int id = s.nextSinkId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why LogCapture cannot be copied and must
    // remove the sink in its destructor.
    sinkId = Log::AddSink([this](const LogEntry& e) { entries.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId);
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries)
        n += e.level == level;
    return n;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (const auto& e : entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace eng
