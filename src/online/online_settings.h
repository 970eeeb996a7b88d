#pragma once
// Where the game server is and how the access code is enciphered. These come from the settings
// file; there is no built-in server: with no address every request ends as a connection failure
// and the game plays offline.
#include <string>

namespace gridfront {

struct OnlineSettings {
    std::string serverBaseAddress;  // an https address, empty when no server is set up
    std::string accessCode;         // the 12-character code the server knows
    std::string cipherKey;          // 16 characters
    std::string cipherIV;           // 16 characters
};

// The settings in force (nothing set until LoadOnlineSettings).
OnlineSettings& CurrentOnlineSettings();

// Reads "serverBaseAddress", "accessCode", "cipherKey" and "cipherIV" from the settings file
// ("settings.json" in the data folder). A server address that is not https is refused and
// logged, so the game stays offline rather than sending the account in the clear.
void LoadOnlineSettings();

}  // namespace gridfront
