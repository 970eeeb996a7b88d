#pragma once
// The save file "Save.json" in the data folder: read on first use, written whole by Save().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "state/save_data.h"

namespace gridfront {

class SaveManager {
public:
    static constexpr const char* kFileName = "Save.json";

    // The loaded save data; nullptr before the first load.
    static SaveData* GetSaveData();
    // Reads the file into memory. A missing file gives new save data that is written at once; a
    // file that cannot be read as a save is moved aside under a new name (never overwritten) and
    // the game goes on from a new save.
    static void Load();
    // Writes the whole save at once (atomically). False when it could not be written.
    static bool Save();

    // While a hold lives (holds may nest), Save() only notes that the file is due; when the
    // outermost hold ends, the file's text is made once, from the save as it then stands, and
    // written: a stretch of many saves (the computer turn) costs one text and one disk write. A
    // stretch without a save writes nothing; the file meanwhile stays the whole one written before.
    class WriteHold {
    public:
        WriteHold();
        ~WriteHold();
        WriteHold(const WriteHold&) = delete;
        WriteHold& operator=(const WriteHold&) = delete;
    };
    // How many times the file has been written since the program started.
    static std::uint64_t FilesWritten();

    // Loading on first use.
    static PlayerSettingsData& PlayerSettings();
    static GameStateData& game();
    static SaveData& Data();

    // The data folder when a write has failed since the player was last told (then cleared), so the
    // player hears of a failing folder once and again only after a write went through in between.
    static std::optional<std::filesystem::path> TakeUntoldWriteFailure();
    // Whether the last write of the file failed (a tool's exit status says so).
    static bool LastWriteFailed();

    // Moves the file aside, byte for byte, for a game that was read but cannot be played as a whole
    // (a check that needs the map); LastLoadProblem() then tells of it as of an unreadable file. The
    // data in memory stays for the caller to empty. The new path, or empty when the file could not
    // be moved (it then stays as it is).
    static std::filesystem::path KeepFileAside(const std::string& reason);

    // What the last load had to do about a bad file, for the message dialog.
    using LoadProblem = platform::KeptAside;
    static const LoadProblem& LastLoadProblem();

    // Forgets the data in memory, so the next use reads the file again (tests, tools).
    static void Unload();
};

}  // namespace gridfront
