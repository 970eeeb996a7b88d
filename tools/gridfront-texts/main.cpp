// gridfront-texts: prints the English texts the news composers make for given inputs.
//   gridfront-texts [--asset-dir DIR] COMMAND ARGS...
// It runs headless, in a data folder of its own that it removes again, so it never touches a
// player's save.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "commands.h"
#include "localisation/language.h"
#include "localisation/text.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "state/zorv_handler.h"

namespace {

constexpr const char* kUsage =
    "usage: gridfront-texts [--asset-dir DIR] COMMAND ARGS...\n"
    "  war ACTION RESULT RANK [--FIELD VALUE ...]   RESULT 1 or 0; any war record field as an option\n"
    "  relations NEWS STATUS\n"
    "  spy MISSION RESULT\n"
    "  info SCREEN VIEW\n"
    "  endgame STATUS TOTAL CONTROLLED\n"
    "  rank EXPERIENCE\n";

// The tool always reads English and stores nothing.
class EnglishOnly final : public gridfront::LanguageSettingsStore {
public:
    // The fixed id makes the run independent of any stored language choice.
    int LoadLanguageId() override { return gridfront::languages::kEnglish; }
    void SaveLanguageId(int) override {}
};

// A fresh folder under the system's temporary folder, removed when the run ends.
class OwnDataFolder {
public:
    OwnDataFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns true just when it made the folder itself, so a name already in
        // use is passed over and the destructor removes nothing that was there before. After 100
        // failed tries the path stays empty, which main reports.
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            auto candidate = base / ("gridfront-texts-" + std::to_string(rd()) + std::to_string(rd()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
        }
    }
    ~OwnDataFolder() {
        std::error_code ec;
        // The error_code form reports a failed removal through ec instead of throwing a filesystem
        // error out of a destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder when it ends, while the other still uses it.
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

using Command = int (*)(const textstool::Args&, gridfront::Zorv_Handler&);

// Names match exactly; null means an unknown command, which main answers with the usage text and
// status 2.
Command Find(std::string_view name) {
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        {"war", textstool::RunWar},       {"relations", textstool::RunRelations}, {"spy", textstool::RunSpy},
        {"info", textstool::RunInfo},     {"endgame", textstool::RunEndgame},     {"rank", textstool::RunRank},
    };
    for (const auto& [word, command] : kCommands)
        if (word == name) return command;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::size_t next = 0;
    if (next < words.size() && words[next] == "--asset-dir") {
        if (next + 1 >= words.size()) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        platform::Resources::SetRoot(words[next + 1]);
        // With "--asset-dir D rank 500", next becomes 2, so the command is rank and its arguments
        // are just 500.
        next += 2;
    }
    const Command command = next < words.size() ? Find(words[next]) : nullptr;
    if (command == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A command was found, so next is a valid index and next + 1 reaches at most the end, which
    // gives no arguments.
    const textstool::Args args(words.begin() + static_cast<std::ptrdiff_t>(next + 1), words.end());

    // Declared before the engine and the state, so the folder is removed after both are gone.
    OwnDataFolder data;
    std::string error;
    if (data.Path().empty() || !platform::DataFolder::Set(data.Path(), &error)) {
        std::fprintf(stderr, "gridfront-texts: no data folder of its own: %s\n", error.c_str());
        return 1;
    }

    // English only: the file of language 1 (and the unused entry 0 before it).
    auto containers = gridfront::languages::ConfiguredContainers();
    containers.resize(gridfront::languages::kEnglish + 1);
    // Declared ahead of the engine, so it still exists while the engine and its language object
    // are torn down.
    EnglishOnly settings;
    platform::Engine engine;
    auto& language = engine.Add<gridfront::Language>(std::move(containers), settings);
    language.Start();
    // One known text serves as a probe: if it comes back empty the run stops here, before a
    // command prints blanks.
    if (gridfront::GameText("_TEXT_LANG_1").empty()) {
        std::fprintf(stderr, "gridfront-texts: cannot read the English texts under %s\n",
                     platform::Resources::Root().string().c_str());
        return 1;
    }

    gridfront::Zorv_Handler state;
    gridfront::Zorv_Handler::Instance = &state;
    const int status = command(args, state);
    // Cleared before state goes out of scope, so the global pointer does not outlive its object.
    gridfront::Zorv_Handler::Instance = nullptr;
    return status;
}
