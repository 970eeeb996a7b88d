#pragma once
// Settings that stay out of the repository: the cipher key, its IV and the shared access code.
// Their values come from the build (CMake options GRIDFRONT_CIPHER_KEY, GRIDFRONT_CIPHER_IV,
// GRIDFRONT_ACCESS_CODE) and, over those, from "settings.json" in the data folder. They are never
// logged. Further settings are added as members and one line in the table in settings.cpp.
#include <string>

#include "platform/files.h"

namespace gridfront {

struct GameSettings {
    static constexpr const char* kFileName = "settings.json";

    std::string cipherKey;   // 16 characters
    std::string cipherIV;    // 16 characters
    std::string accessCode;  // the shared access code sent to the game server
    std::string gameWebPage;  // the game's web page, where referral links lead
    // The start screen's links: the portal page, and for each social network the link that opens
    // its app and the web page opened when no app answers. Empty: the link is not offered.
    std::string portalPage;
    std::string facebookApp, facebookWeb, instagramApp, instagramWeb, twitterApp, twitterWeb;
    std::string youtubeApp, youtubeWeb, tiktokApp, tiktokWeb, discordApp, discordWeb;
    std::string soundCreditsSite;  // named on the credits screen
    std::string contactEmail;      // the token shop's contact mail; empty: not offered
    std::string communityInviteLink;  // the in-game menu's community; empty: not offered
    // The thirteen tutorial videos' web links in the tutorial menu's order, separated by spaces;
    // a video without a link is not offered.
    std::string tutorialVideos;
    // Where the C key of the map screen saves its pictures (a developer's tool); empty: the data
    // folder's "screenshots".
    std::string developerScreenshotFolder;

    // The settings in force (the build's values until Load() reads the file).
    static GameSettings& Current();
    // The build's values, then those of the settings file in the data folder. A missing file is
    // normal; a file that cannot be read or is not a JSON object is moved aside (never replaced
    // in place), reported in one log line and kept in LastLoadProblem() for the message dialog.
    static void Load();
    static const platform::KeptAside& LastLoadProblem();
    static GameSettings FromBuild();
};

}  // namespace gridfront
