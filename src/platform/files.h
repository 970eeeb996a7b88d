#pragma once
// The app's private data folder and whole-file reads and writes in it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFolder {
public:
    // The folder the game keeps its files in. Set once at start (the desktop uses the
    // platform's per-user folder; tests and tools pass --data-dir). Created when missing.
    static bool Set(const std::filesystem::path& folder, std::string* error = nullptr);
    static const std::filesystem::path& Path();
    // A file in the data folder; name is a plain file name.
    static std::filesystem::path File(std::string_view name);
};

// Replaces target with bytes as one step: the bytes go to a temporary file in the same folder,
// are flushed to disk and renamed over the target. On any failure the old file stays whole and
// the temporary file is removed.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Fault injection for tests of the write path: the next atomic write fails at the given step.
enum class WriteFault { None, HalfWritten, BeforeRename };
void InjectWriteFaultForTests(WriteFault fault);

}  // namespace platform
