/*
 * Sends log lines to one replaceable sink, or to stderr while none is set.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "gridfront %s: %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

// Returns the previous sink so a caller can put it back; an empty one restores stderr.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace platform
