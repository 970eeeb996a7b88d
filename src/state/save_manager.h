#pragma once
// The save file "Save.json" in the data folder: read on first use, written whole by Save().
#include <filesystem>
#include <memory>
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

    // Loading on first use.
    static PlayerSettingsData& PlayerSettings();
    static GameStateData& game();
    static SaveData& Data();

    // What the last load had to do about a bad file, for the message dialog.
    using LoadProblem = platform::KeptAside;
    static const LoadProblem& LastLoadProblem();

    // Forgets the data in memory, so the next use reads the file again (tests, tools).
    static void Unload();
};

}  // namespace gridfront
