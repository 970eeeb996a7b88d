#pragma once
// Resources by path, as the game names them ("Images/flags/flag_4", "Music/game_start.ogg").
// Files live under the assets folder; a path with no file is simply absent, and each kind of
// resource decides what stands in for it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
public:
    // The assets folder (the build tree's assets/ unless set).
    static const std::filesystem::path& Root();
    static void SetRoot(const std::filesystem::path& root);

    // The file for a resource path, trying the path as given and then with each extension
    // listed; nothing when no such file exists or the path leaves the assets folder.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions = {});
    // A text asset, read whole.
    static std::optional<std::string> ReadText(std::string_view path);

    // Cuts a four-character extension (".ogg", ".png") off a resource path.
    static std::string StripExtension(std::string_view path);
};

}  // namespace platform
