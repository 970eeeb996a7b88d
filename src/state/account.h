#pragma once
// The player's online account and tokens: the server exchange's statuses, the account copy
// (options, bonuses, achievements) and the local token record.
#include <array>
#include <string>
#include <vector>

namespace gridfront {

struct Account {
    // The names of the two reply members most server requests read.
    static constexpr const char* TAG_SUCCESS = "success";
    static constexpr const char* TAG_USER = "user";

    std::string deviceUniqueID, cSecretKey, cHashedKey, externalUserID;
    int externalType = 0;
    int RegisterPlayerStatus = 0, LoadPlayerDataStatus = 0, connectDataStatus = 0, connectAccountStatusFinal = 0,
        deleteAccountProcess = 0, checkVersionStatus = 0, connectType = 0, boughtOptionNum = 0,
        selectedFreeOption = 0, freeTokensAdded = 0;
    bool finishToRunServer = false, gotTokensData = false, checkGameVersionInServer = false,
         updateConnectScreen = false, accountConnected = false;
    bool callFacebook = false, callInstegram = false, callTwitter = false, callYoutube = false, callTikTok = false,
         callDiscord = false;
    std::string countryCode, connectedEmail, connectedPassword, connectedCode, codeGet;
    // The account copy. `gameOption<n>` -> gameOption[n] (1..50), `achievement<n>` ->
    // achievement[n], `completedAchievement<n>` -> completedAchievement[n] (1..30; index 0 unused).
    int uID = 0, packagesBought = 0, tokensNum = 0, tokensUsed = 0;
    std::array<int, 51> gameOption{};
    int noAdsOption = 0;
    int bonusFacebook = 0, bonusTwitter = 0, bonusYoutube = 0, bonusInstagram = 0, bonusDiscord = 0,
        bonusTiktok = 0, bonusNewsletter = 0, bonusFeedback = 0;
    int CheckVideoRewards = 0, uGamesCompleted = 0, uExperience = 0, newPlayer = 0, allowPackages = 0;
    int uMaxMapUnlocked = 3;
    std::array<int, 31> achievement{};
    std::array<int, 31> completedAchievement{};  // memory only
    int activateAchievement = 0, markedAchievement = 0;

    // The 57 values of the local token record, as decimal texts.
    std::vector<std::string> tokenLineValues() const;
    void getTokensInformation();
    void loadEmptyAccount();
    void addTokensRow();
    void updateTokensInformation();
};

}  // namespace gridfront
