#include "platform/preferences.h"

#include <limits>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform {
namespace {
Json Load() {
    const auto text = ReadWholeFile(DataFolder::File(Preferences::kFileName));
    if (!text) return Json::object();
    auto doc = ParseJson(*text);
    if (!doc || !doc->is_object()) {
        Log::Warning("the preferences file is unreadable; its values start again from their defaults");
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
