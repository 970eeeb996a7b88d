// Any bytes as settings.json in the data folder: loading never crashes and always ends with a
// usable cipher. A file the game cannot use is kept aside byte for byte; one the game completes
// keeps every member it had, and the next start reads the same cipher from it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "online/online_settings.h"
#include "platform/files.h"
#include "platform/json.h"
#include "state/settings.h"

namespace {
bool IsCipherText(const platform::Json& doc, const char* key) {
    const auto it = doc.find(key);
    return it != doc.end() && it->is_string() && it->get_ref<const std::string&>().size() == 16;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::UseOwnDataFolder("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using gridfront::GameSettings;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto path = platform::DataFolder::File(GameSettings::kFileName);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;

    GameSettings::Load();
    gridfront::LoadOnlineSettings();
    const GameSettings first = GameSettings::Current();
    fuzz::Check(first.cipherKey.size() == 16 && first.cipherIV.size() == 16);
    const std::string& server = gridfront::CurrentOnlineSettings().serverBaseAddress;
    fuzz::Check(server.empty() || server.starts_with("https://"));

    const auto original = platform::ParseJson(input);
    const bool object = original && original->is_object();
    const auto& problem = GameSettings::LastLoadProblem();
    if (problem.badFileMovedAside) {
        fuzz::Check(!object);
        fuzz::Check(!problem.movedTo.empty() && platform::ReadWholeFile(problem.movedTo) == input);
        std::filesystem::remove(problem.movedTo);
        return 0;
    }
    const auto after = platform::ReadWholeFile(path);
    fuzz::Check(after.has_value());
    if (*after == input) {
        // Left alone: either it could not be kept, or it already held a whole cipher.
        if (object && IsCipherText(*original, "cipherKey") && IsCipherText(*original, "cipherIV"))
            fuzz::Check(first.cipherKey == (*original)["cipherKey"] && first.cipherIV == (*original)["cipherIV"]);
        return 0;
    }
    fuzz::Check(object);
    const auto written = platform::ParseJson(*after);
    fuzz::Check(written && written->is_object() && IsCipherText(*written, "cipherKey") &&
                IsCipherText(*written, "cipherIV"));
    fuzz::Check((*written)["cipherKey"] == first.cipherKey && (*written)["cipherIV"] == first.cipherIV);
    for (const auto& [name, value] : original->items()) fuzz::Check(written->contains(name));

    GameSettings::Load();
    fuzz::Check(GameSettings::Current().cipherKey == first.cipherKey &&
                GameSettings::Current().cipherIV == first.cipherIV);
    return 0;
}
