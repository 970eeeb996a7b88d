#include "state/save_manager.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"

namespace gridfront {
namespace {

struct State {
    std::unique_ptr<SaveData> data;
    SaveManager::LoadProblem problem;
    bool writingBlocked = false;  // a bad file could not be moved aside; writing would destroy it
    int holds = 0;
    bool heldSave = false;  // a save was asked for while writes are held
    std::uint64_t filesWritten = 0;
    bool lastWriteFailed = false;
    bool failureUntold = false;
};

State& S() {
    static State state;
    return state;
}

bool WriteText(const std::string& text) {
    std::string error;
    const auto path = platform::DataFolder::File(SaveManager::kFileName);
    if (!platform::WriteFileAtomic(path, text, &error)) {
        platform::Log::Error("the game could not be saved to " + path.string() + ": " + error);
        if (!S().lastWriteFailed) S().failureUntold = true;
        S().lastWriteFailed = true;
        return false;
    }
    ++S().filesWritten;
    S().lastWriteFailed = false;
    return true;
}

// Moves the file aside under a new name and records why; the new path, or empty when it could not
// be moved.
std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& reason) {
    auto& problem = S().problem;
    problem.badFileMovedAside = true;
    problem.reason = reason;
    problem.movedTo = platform::MoveAside(path);
    return problem.movedTo;
}

}  // namespace

SaveData* SaveManager::GetSaveData() { return S().data.get(); }

void SaveManager::Load() {
    State& s = S();
    s.problem = {};
    s.writingBlocked = false;
    const auto path = platform::DataFolder::File(kFileName);
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec);
    if (!present) {
        s.data = std::make_unique<SaveData>();
        Save();
        return;
    }
    std::string readError;
    const auto text = platform::ReadWholeFile(path, platform::FileKind::Save, &readError);
    SaveReadResult read;
    if (text) {
        read = ReadSaveJson(*text);
    } else {
        read.error = readError;
    }
    if (read.save) {
        s.data = std::make_unique<SaveData>(std::move(*read.save));
        // A language that is no longer offered becomes English, in the file too.
        if (read.languageMended) Save();
        return;
    }

    SetAside(path, read.error);
    s.data = std::make_unique<SaveData>();
    if (s.problem.movedTo.empty()) {
        s.writingBlocked = true;
        platform::Log::Error("the saved game in " + path.string() + " cannot be read (" + read.error +
                             ") and cannot be moved aside; a new game is started and will not be saved, so the old "
                             "file stays as it is");
        return;
    }
    platform::Log::Error("the saved game in " + path.string() + " cannot be read (" + read.error +
                         "); it was kept as " + s.problem.movedTo.filename().string() + " and a new save was started");
    Save();
}

std::filesystem::path SaveManager::KeepFileAside(const std::string& reason) {
    const auto path = platform::DataFolder::File(kFileName);
    const auto movedTo = SetAside(path, reason);
    if (movedTo.empty())
        platform::Log::Error("the saved game in " + path.string() + " cannot be played (" + reason +
                             ") and cannot be moved aside; it stays as it is");
    else
        platform::Log::Error("the saved game in " + path.string() + " cannot be played (" + reason + "); it was kept as " +
                             movedTo.filename().string());
    return movedTo;
}

bool SaveManager::Save() {
    State& s = S();
    if (!s.data) Load();
    if (s.writingBlocked) return false;
    // The text of a held save would be thrown away by the next one: it is made once, when the
    // outermost hold writes the file.
    if (s.holds > 0) {
        s.heldSave = true;
        return true;
    }
    return WriteText(WriteSaveJson(*s.data));
}

SaveManager::WriteHold::WriteHold() { ++S().holds; }

SaveManager::WriteHold::~WriteHold() {
    State& s = S();
    if (--s.holds > 0 || !s.heldSave) return;
    s.heldSave = false;
    if (s.data && !s.writingBlocked) WriteText(WriteSaveJson(*s.data));
}

std::uint64_t SaveManager::FilesWritten() { return S().filesWritten; }

std::optional<std::filesystem::path> SaveManager::TakeUntoldWriteFailure() {
    if (!S().failureUntold) return std::nullopt;
    S().failureUntold = false;
    return platform::DataFolder::Path();
}

bool SaveManager::LastWriteFailed() { return S().lastWriteFailed || S().writingBlocked; }

SaveData& SaveManager::Data() {
    if (!S().data) Load();
    return *S().data;
}

PlayerSettingsData& SaveManager::PlayerSettings() { return Data().playerSettings; }

GameStateData& SaveManager::game() { return Data().game; }

const SaveManager::LoadProblem& SaveManager::LastLoadProblem() { return S().problem; }

void SaveManager::Unload() {
    S().data.reset();
    S().heldSave = false;
    S().problem = {};
    S().writingBlocked = false;
    S().lastWriteFailed = S().failureUntold = false;
}

}  // namespace gridfront
