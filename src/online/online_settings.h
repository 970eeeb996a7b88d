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

OnlineSettings& CurrentOnlineSettings();

}  // namespace gridfront
