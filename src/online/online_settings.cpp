#include "online/online_settings.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "state/settings.h"

namespace gridfront {
namespace {

constexpr const char* kSettingsFile = GameSettings::kFileName;

struct Entry {
    const char* name;
    std::string OnlineSettings::*member;
};
constexpr Entry kEntries[] = {
    {"serverBaseAddress", &OnlineSettings::serverBaseAddress},
};

bool IsHttps(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    return address.size() > scheme.size() && address.compare(0, scheme.size(), scheme) == 0;
}

}  // namespace

OnlineSettings& CurrentOnlineSettings() {
    static OnlineSettings settings;
    return settings;
}

void LoadOnlineSettings() {
    OnlineSettings s;
    if (const auto text = platform::ReadWholeFile(platform::DataFolder::File(kSettingsFile))) {
        const auto doc = platform::ParseJson(*text);
        if (doc && doc->is_object()) {
            for (const Entry& e : kEntries) {
                const auto it = doc->find(e.name);
                if (it != doc->end() && it->is_string()) s.*e.member = it->get<std::string>();
            }
        }
    }
    if (!s.serverBaseAddress.empty() && !IsHttps(s.serverBaseAddress)) {
        platform::Log::Warning("the game server address is not an https address; the game stays offline");
        s.serverBaseAddress.clear();
    }
    CurrentOnlineSettings() = std::move(s);
}

}  // namespace gridfront
