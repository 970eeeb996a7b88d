#pragma once
// The app's private data folder and whole-file reads and writes in it.
#include <cstddef>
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

// Removes the temporary files that atomic writes of processes no longer running left in folder
// (a write killed midway); a living process's write in progress is left alone. Setting the data
// folder does this. How many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// How large a file of each kind may be, far above any real one: a late game's save on the
// largest map is about 3 MB, a language file under 100 KB, the settings a few lines.
enum class FileKind { Save, Settings, Asset };
std::size_t SizeCap(FileKind kind);

// The whole file, or nothing when it cannot be read: a missing file, one that is not a regular
// file (a folder, a pipe, a device), one above its kind's size cap, a read that stops short and
// memory running out all give nothing, with what went wrong in error. Never blocks on a pipe.
// Without a kind the smallest cap holds.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileKind kind = FileKind::Settings,
                                         std::string* error = nullptr);

// A file the game could not read, kept aside so that nothing overwrites it.
struct KeptAside {
    bool badFileMovedAside = false;  // the file was bad (whether or not the move succeeded)
    std::filesystem::path movedTo;   // empty when the file could not be moved
    std::string reason;
};
// Renames the file to a name no file has yet, "<stem>.unreadable-1<ext>", "-2", ...; the new
// path, or empty when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// The first number from `from` on whose file "<prefix><number><extension>" does not exist in folder:
// numbers run from 0 to the largest int and wrap around, so a stored counter can neither overflow nor
// lead a new file over an old one. Nothing when the first 100,000 numbers tried are all taken.
std::optional<int> FreeFileNumber(const std::filesystem::path& folder, std::string_view prefix, std::string_view extension,
                                  int from);
// The number to store after `used`, wrapping to 0 past the largest int.
int NextFileNumber(int used);

// Copies the file to "<stem>.<tag>-1<ext>", "-2", ... (a name no file has yet), leaving the file
// itself as it is; the copy's path, or empty when it could not be made.
std::filesystem::path KeepCopy(const std::filesystem::path& file, std::string_view tag);

// Fault injection for tests of the write path: the next `writes` atomic writes fail at the given
// step (WriteFault::None clears it).
enum class WriteFault { None, HalfWritten, BeforeRename };
void InjectWriteFaultForTests(WriteFault fault, int writes = 1);

}  // namespace platform
