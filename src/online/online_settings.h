#pragma once
// Where the game server is. It comes from the settings file, beside the cipher key, IV and access
// code of the game's settings; there is no built-in server: with no address every request ends
// as a connection failure and the game plays offline.
#include <string>

namespace gridfront {

struct OnlineSettings {
    std::string serverBaseAddress;  // an https address, empty when no server is set up
};

// The settings in force (nothing set until LoadOnlineSettings).
OnlineSettings& CurrentOnlineSettings();

// Reads "serverBaseAddress" from the settings file
// ("settings.json" in the data folder). A server address that is not https is refused and
// logged, so the game stays offline rather than sending the account in the clear.
void LoadOnlineSettings();

}  // namespace gridfront
