/*
 * Maps resource names to files under one replaceable root folder. Find refuses names that are
 * empty, absolute or contain a parent step, then tests the exact name before the extensions in the
 * order given, and ReadText builds on it.
 */
#include "platform/resources.h"

#include "platform/files.h"

namespace platform {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = GRIDFRONT_ASSET_DIR;
    return root;
}
// Resource paths are ours, but keep them inside the assets folder all the same.
bool Contained(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    // Joining an absolute path to the root with the / operator would discard the root.
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return !path.empty();
}
}  // namespace

const std::filesystem::path& Resources::Root() { return RootPath(); }
void Resources::SetRoot(const std::filesystem::path& root) { RootPath() = root; }

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!Contained(path)) return std::nullopt;
    std::error_code ec;
    const auto base = RootPath() / std::string(path);
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        auto candidate = base;
        // Appends to the name and replaces nothing, so "map.v2" with ".png" becomes "map.v2.png".
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file, FileKind::Asset);
}

std::string Resources::StripExtension(std::string_view path) {
    // Looks for a dot exactly four from the end: "a.ogg" becomes "a", while ".png" alone and
    // "a.jpeg" stay whole.
    if (path.size() > 4 && path[path.size() - 4] == '.') return std::string(path.substr(0, path.size() - 4));
    return std::string(path);
}

}  // namespace platform
