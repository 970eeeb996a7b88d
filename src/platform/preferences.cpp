/*
 * Keeps integers in one JSON object, which is loaded from disk afresh on each call. SetInt changes
 * one key in the loaded document and writes the whole of it back, so the other keys survive.
 */
#include "platform/preferences.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {
Json Load() {
    const auto path = DataFolder::File(Preferences::kFileName);
    std::error_code ec;
    // A symbolic link whose target is gone fails exists() but passes is_symlink(). It goes on to
    // the read and is handled as unreadable, not as a file that was never written.
    if (!std::filesystem::exists(path, ec) && !std::filesystem::is_symlink(path, ec)) return Json::object();
    const auto text = ReadWholeFile(path);
    auto doc = text ? ParseJson(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        // Kept aside, like the settings: the next write must not destroy what someone may want back.
        const auto movedTo = MoveAside(path);
        Log::Warning("the preferences file " + path.string() + " is unreadable" +
                     (movedTo.empty() ? std::string(" and cannot be moved aside")
                                      : "; it was kept as " + movedTo.filename().string()) +
                     ", and its values start again from their defaults");
        return Json::object();
    }
    return *doc;
}
}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json doc = Load();
    const auto it = doc.find(std::string(key));
    if (it == doc.end() || !it->is_number_integer()) return fallback;
    const auto value = it->get<long long>();
    // The check has to come before the cast: a stored 3000000000 fits long long but not int, and
    // gives the fallback.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

bool Preferences::SetInt(std::string_view key, int value) {
    Json doc = Load();
    doc[std::string(key)] = value;
    std::string error;
    if (!WriteFileAtomic(DataFolder::File(kFileName), DumpJson(doc), &error)) {
        Log::Warning("a preference could not be stored: " + error);
        return false;
    }
    return true;
}

}  // namespace platform
