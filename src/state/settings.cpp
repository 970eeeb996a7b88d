#include "state/settings.h"

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

#ifndef GRIDFRONT_CIPHER_KEY
#define GRIDFRONT_CIPHER_KEY ""
#endif
#ifndef GRIDFRONT_CIPHER_IV
#define GRIDFRONT_CIPHER_IV ""
#endif
#ifndef GRIDFRONT_ACCESS_CODE
#define GRIDFRONT_ACCESS_CODE ""
#endif

namespace gridfront {
namespace {

struct Entry {
    const char* name;
    std::string GameSettings::*member;
};
// One line per setting the file may hold.
constexpr Entry kEntries[] = {
    {"cipherKey", &GameSettings::cipherKey},
    {"cipherIV", &GameSettings::cipherIV},
    {"accessCode", &GameSettings::accessCode},
    {"gameWebPage", &GameSettings::gameWebPage},
};

}  // namespace

GameSettings GameSettings::FromBuild() {
    GameSettings s;
    s.cipherKey = GRIDFRONT_CIPHER_KEY;
    s.cipherIV = GRIDFRONT_CIPHER_IV;
    s.accessCode = GRIDFRONT_ACCESS_CODE;
    return s;
}

GameSettings& GameSettings::Current() {
    static GameSettings current = FromBuild();
    return current;
}

void GameSettings::Load() {
    GameSettings s = FromBuild();
    const auto path = platform::DataFolder::File(kFileName);
    if (auto text = platform::ReadWholeFile(path)) {
        auto doc = platform::ParseJson(*text);
        if (!doc || !doc->is_object()) {
            platform::Log::Warning(std::string(kFileName) + " is not a JSON object; the built-in settings are used");
        } else {
            for (const auto& e : kEntries) {
                auto it = doc->find(e.name);
                if (it != doc->end() && it->is_string()) s.*e.member = it->get<std::string>();
            }
        }
    }
    Current() = std::move(s);
}

}  // namespace gridfront
