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
    {"portalPage", &GameSettings::portalPage},
    {"facebookApp", &GameSettings::facebookApp},
    {"facebookWeb", &GameSettings::facebookWeb},
    {"instagramApp", &GameSettings::instagramApp},
    {"instagramWeb", &GameSettings::instagramWeb},
    {"twitterApp", &GameSettings::twitterApp},
    {"twitterWeb", &GameSettings::twitterWeb},
    {"youtubeApp", &GameSettings::youtubeApp},
    {"youtubeWeb", &GameSettings::youtubeWeb},
    {"tiktokApp", &GameSettings::tiktokApp},
    {"tiktokWeb", &GameSettings::tiktokWeb},
    {"discordApp", &GameSettings::discordApp},
    {"discordWeb", &GameSettings::discordWeb},
    {"soundCreditsSite", &GameSettings::soundCreditsSite},
    {"contactEmail", &GameSettings::contactEmail},
    {"communityInviteLink", &GameSettings::communityInviteLink},
    {"tutorialVideos", &GameSettings::tutorialVideos},
    {"developerScreenshotFolder", &GameSettings::developerScreenshotFolder},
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

namespace {
platform::KeptAside& Problem() {
    static platform::KeptAside problem;
    return problem;
}
}  // namespace

const platform::KeptAside& GameSettings::LastLoadProblem() { return Problem(); }

void GameSettings::Load() {
    GameSettings s = FromBuild();
    Problem() = {};
    const auto path = platform::DataFolder::File(kFileName);
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec) || std::filesystem::is_symlink(path, ec);
    // The file as read, kept to be written back with the cipher settings added.
    std::optional<platform::Json> doc;
    if (present) {
        std::string reason;
        if (auto text = platform::ReadWholeFile(path, platform::FileKind::Settings, &reason)) {
            doc = platform::ParseJson(*text);
            if (!doc || !doc->is_object()) {
                reason = doc ? "it is not a JSON object"
                             : !platform::JsonDepthWithin(*text)
                                   ? "it is nested deeper than " + std::to_string(platform::kMaxJsonDepth) + " levels"
                                   : "it is not well-formed JSON";
                doc.reset();
            }
        }
        if (doc) {
            for (const auto& e : kEntries) {
                auto it = doc->find(e.name);
                if (it != doc->end() && it->is_string()) s.*e.member = it->get<std::string>();
            }
        } else {
            // Never replaced in place: its keys may be the only way to read the token record.
            auto& problem = Problem();
            problem.badFileMovedAside = true;
            problem.reason = reason;
            problem.movedTo = platform::MoveAside(path);
            platform::Log::Error(std::string("the settings in ") + path.string() + " cannot be read (" + reason +
                                 (problem.movedTo.empty() ? ") and cannot be moved aside; the built-in settings are used"
                                                          : "); it was kept as " + problem.movedTo.filename().string() +
                                                                " and the built-in settings are used"));
        }
    }
    // Without a configured cipher the local token record could not be kept, and tokens would be
    // lost at every start. Such a game makes a key and IV of its own, once, and keeps them in the
    // settings file. (A build that talks to the game server configures the server's values.)
    if (s.cipherKey.size() != 16 || s.cipherIV.size() != 16) {
        if (s.cipherKey.size() != 16) s.cipherKey = RandomSettingText();
        if (s.cipherIV.size() != 16) s.cipherIV = RandomSettingText();
        // A bad file that could not be moved aside stays as it is; these keys last for this run.
        const bool fileInTheWay = Problem().badFileMovedAside && Problem().movedTo.empty();
        if (!doc) doc = platform::Json::object();
        (*doc)["cipherKey"] = s.cipherKey;
        (*doc)["cipherIV"] = s.cipherIV;
        std::string error;
        // The document is at most kMaxJsonDepth deep, so the recursive writer is safe here.
        if (!fileInTheWay &&
            !platform::WriteFileAtomic(path, doc->dump(2, ' ', false, platform::Json::error_handler_t::replace), &error))
            platform::Log::Warning(std::string("cannot keep the cipher settings in ") + kFileName + ": " + error);
    }
    Current() = std::move(s);
}

}  // namespace gridfront
