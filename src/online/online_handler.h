#pragma once
// The central state the server requests read and write. Until the game's central state object
// carries the account fields and the token record, a stand-in of the same shape holds them; the
// requests only use the names below, so they move over by changing OnlineHandler.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace gridfront {

struct OnlinePlayerSettings {
    int langID = 1;
    int login = 1;
    int connected = 0;
    std::string referrerData;
};

class OnlineHandlerStandIn : public platform::Component {
public:
    // Account fields.
    std::string deviceUniqueID, cSecretKey, cHashedKey, externalUserID;
    int externalType = 0;
    int RegisterPlayerStatus = 0, LoadPlayerDataStatus = 0, connectDataStatus = 0, connectAccountStatusFinal = 0;
    int deleteAccountProcess = 0, checkVersionStatus = 0, connectType = 0, boughtOptionNum = 0, selectedFreeOption = 0;
    bool finishToRunServer = false, gotTokensData = false, checkGameVersionInServer = false;
    bool updateConnectScreen = false, showRewardCoolDown = false, showRewardVideo = false;
    std::string countryCode, connectedEmail, connectedPassword, connectedCode;

    // Account copy; gameOption[n] is gameOptionN (index 0 unused), achievement[n] achievementN.
    int uID = 0, packagesBought = 0, tokensNum = 0, tokensUsed = 0;
    std::array<int, 51> gameOption{};
    int noAdsOption = 0;
    int bonusFacebook = 0, bonusTwitter = 0, bonusYoutube = 0, bonusInstagram = 0, bonusDiscord = 0,
        bonusTiktok = 0, bonusNewsletter = 0, bonusFeedback = 0;
    int CheckVideoRewards = 0, uGamesCompleted = 0, uExperience = 0, newPlayer = 0, allowPackages = 0;
    int uMaxMapUnlocked = 3;
    std::array<int, 31> achievement{};
    std::array<int, 31> completedAchievement{};
    int activateAchievement = 0;

    // Token record and save (plain lines here; the real record enciphers them).
    struct TokenRow {
        int UserID = 0;
        std::string line;
    };
    std::vector<TokenRow> tokenRows;
    OnlinePlayerSettings settings;
    int saves = 0;
    int gamesWiped = 0;

    int checkTokensTable() const { return static_cast<int>(tokenRows.size()); }
    void emptyTokensData() { tokenRows.clear(); }
    void createEmptyTokensData();
    void getTokensInformation();
    void loadEmptyAccount();
    void addTokensRow();
    void updateTokensInformation();
    void emptyPlayersData() {
        ++gamesWiped;
        Save();
    }
    void Save() { ++saves; }
    OnlinePlayerSettings& PlayerSettings() { return settings; }

    static OnlineHandlerStandIn* Instance;
    void OnCreate() override {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    std::string TokenLine() const;
};

using OnlineHandler = OnlineHandlerStandIn;

// The account copy's field for member i of the account load (0..98, in its order).
int& AccountMember(OnlineHandler& h, std::size_t i);

}  // namespace gridfront
