#pragma once
// The game's log: one line per call, to standard error. Tests can capture the lines.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces where lines go (nullptr restores standard error). Returns the previous sink.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static Sink SetSink(Sink sink);
};

}  // namespace platform
