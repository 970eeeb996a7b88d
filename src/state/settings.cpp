#include "state/settings.h"

#include "platform/crypto.h"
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

// 16 printable characters from the system's random source.
std::string RandomSettingText() {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (unsigned char b : platform::SecureRandomBytes(16)) out += alphabet[b % 62];
    return out;
}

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
    // Without a configured cipher the local token record could not be kept, and tokens would be
    // lost at every start. Such a game makes a key and IV of its own, once, and keeps them in the
    // settings file. (A build that talks to the game server configures the server's values.)
    if (s.cipherKey.size() != 16 || s.cipherIV.size() != 16) {
        if (s.cipherKey.size() != 16) s.cipherKey = RandomSettingText();
        if (s.cipherIV.size() != 16) s.cipherIV = RandomSettingText();
        platform::Json doc = platform::Json::object();
        bool keepable = true;  // a settings file we cannot read is left as the player wrote it
        if (auto text = platform::ReadWholeFile(path)) {
            auto old = platform::ParseJson(*text);
            keepable = old && old->is_object();
            if (keepable) doc = std::move(*old);
        }
        doc["cipherKey"] = s.cipherKey;
        doc["cipherIV"] = s.cipherIV;
        std::string error;
        if (keepable && !platform::WriteFileAtomic(path, doc.dump(2), &error))
            platform::Log::Warning(std::string("cannot keep the cipher settings in ") + kFileName + ": " + error);
    }
    Current() = std::move(s);
}

}  // namespace gridfront
