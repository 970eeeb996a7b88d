/*
 * Spends and grants tokens, claims achievements and sends the account forms to the server. The
 * functions work on the account held in the central state: they check first, and a refusal returns
 * before anything is changed. Purchases, bonuses and advert rewards then alter the balance in
 * memory, call updateTokensInformation, and both write the save and post to the server.
 * selectedFreeOption is shared by two roads, holding 1 to 7 for a free offer and 1000 plus the
 * number for an achievement claim.
 */
#include "actions/token_actions.h"

#include "map/map_tallies.h"
#include "online/achievements.h"
#include "online/game_packages.h"
#include "online/server_requests.h"
#include "state/numbers.h"
#include "state/records.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kFirstAccountID = 2;  // a device without an account holds user id 1
constexpr int kBigMapMemory = 3500;  // megabytes the two largest maps need (more than this)

// The map a map option opens, 0 for an option that is no map (37 to 42 sell no map yet).
int MapOf(int option) {
    if (option >= 37 && option <= 42) return 0;
    return GamePackages::MapOfOption(option);
}

// The option is used directly as an index, so callers must pass IsShopOption first. This overload
// returns a reference, which lets SpendTokens mark the option as bought.
int& Flag(Account& a, int option) { return option == kNoAdsOption ? a.noAdsOption : a.gameOption[option]; }
int Flag(const Account& a, int option) { return option == kNoAdsOption ? a.noAdsOption : a.gameOption[option]; }

}  // namespace

bool IsShopOption(int option) { return (option >= 1 && option <= kLastGameOption) || option == kNoAdsOption; }

OptionState OptionStateOf(const Account& account, int option) {
    if (!IsShopOption(option)) return OptionState::Neither;
    const int flag = Flag(account, option);
    const int map = MapOf(option);
    // A map reached by play counts as owned whatever its flag says. With uMaxMapUnlocked at 12,
    // the option for map 12 is Owned, while that for map 13 with flag 0 is Open. MapOf's 0 for a
    // non-map option must be excluded, or every such option would look owned.
    const bool playedOpen = map > 0 && account.uMaxMapUnlocked >= map;
    if (flag == 1 || playedOpen) return OptionState::Owned;
    return flag == 0 ? OptionState::Open : OptionState::Neither;
}

bool OptionRowShown(int option, int memoryMegabytes) {
    // The limit itself is not enough: 3500 megabytes hides both rows and 3501 shows them.
    if (option == 35 || option == 36) return memoryMegabytes > kBigMapMemory;
    return IsShopOption(option) && !(option >= 37 && option <= 42);
}

TokenSpend SpendTokens(Zorv_Handler& s, int option, std::function<void(bool)> onComplete) {
    if (!IsShopOption(option)) return {MessageCode::OptionOwned};
    const int cost = GamePackages::packagesTokensCost(option);
    if (s.uID < kFirstAccountID) return {MessageCode::NoAccount};
    // A balance equal to the cost is enough, so the subtraction below can reach 0 but not go under
    // it. A balance of 0 is refused whatever the cost.
    if (s.tokensNum <= 0 || s.tokensNum < cost) return {MessageCode::TooFewTokens};
    // An option the account holds, also a map unlocked by play, is not sold again.
    if (OptionStateOf(s, option) != OptionState::Open) return {MessageCode::OptionOwned};
    if (option == kNoAdsOption && s.packagesBought == 0) return {MessageCode::NoAdsBeforeTokens};

    s.boughtOptionNum = option;
    s.tokensNum -= cost;
    s.tokensUsed = AddClamped(s.tokensUsed, cost);
    Flag(s, option) = 1;
    s.updateTokensInformation();
    PostGameTokensUpdateData(s, std::move(onComplete));
    return {MessageCode::None, SaveManager::Save()};
}

int CheckAccount(Zorv_Handler& s) {
    const int accounts = [] {
        int n = 0;
        for (const TblTokens& row : SaveManager::Data().tblTokens) n += row.UserID >= kFirstAccountID ? 1 : 0;
        return n;
    }();
    // The count is taken before any registration, so a return of 0 means a registration was
    // requested by this call. With an account row present nothing is posted and only the two
    // server flags are raised.
    if (accounts > 0) {
        s.serverScreens.runConnectionToServer = true;
        s.finishToRunServer = true;
    } else {
        PostGameRegisterData(s);
    }
    return accounts;
}

namespace {

// A network's marks: on the device, on the account, and the request to open its page.
struct Network {
    // Pointers to members let one routine serve all networks. The row order is the network number
    // less 1, so moving a row would grant and mark the wrong network.
    int PlayerSettingsData::*device;
    int Account::*account;
    bool Account::*call;
};
constexpr Network kNetworks[kSocialNetworks] = {
    {&PlayerSettingsData::facebook, &Account::bonusFacebook, &Account::callFacebook},
    {&PlayerSettingsData::instagram, &Account::bonusInstagram, &Account::callInstegram},
    {&PlayerSettingsData::twitter, &Account::bonusTwitter, &Account::callTwitter},
    {&PlayerSettingsData::youtube, &Account::bonusYoutube, &Account::callYoutube},
    {&PlayerSettingsData::tiktok, &Account::bonusTiktok, &Account::callTikTok},
    {&PlayerSettingsData::discord, &Account::bonusDiscord, &Account::callDiscord},
};
constexpr int kReportedOffer = 7;

}  // namespace

bool SocialBonusTaken(const Zorv_Handler& s, int network) {
    // Offer 7 lies beyond the networks and has no marks, so it gets false here and is not held to
    // one grant.
    if (network < 1 || network > kSocialNetworks) return false;
    const Network& n = kNetworks[network - 1];
    // Either mark is enough: the device's stops a second account on the same device, the account's
    // stops the same account on another device.
    return SaveManager::PlayerSettings().*n.device != 0 || s.*n.account != 0;
}

TokenSpend TakeSocialBonus(Zorv_Handler& s, std::function<void(bool)> onComplete) {
    const int offer = s.selectedFreeOption;
    // A selectedFreeOption left by an achievement claim, such as 1017, is above 7 and ends here
    // without a grant.
    if (offer < 1 || offer > kReportedOffer) return {};
    if (s.uID < kFirstAccountID) return {MessageCode::NoAccount};
    // Each network's bonus is granted once: the promotion pop-up may offer one the menu hides.
    if (SocialBonusTaken(s, offer)) return {};
    if (offer <= kSocialNetworks) {
        const Network& n = kNetworks[offer - 1];
        SaveManager::PlayerSettings().*n.device = 1;
        s.*n.account = 1;
        s.freeTokensAdded = kSocialBonus;
    }
    // For a network the amount was set just above; for offer 7 it is whatever freeTokensAdded
    // already holds, so that must be filled in before the call.
    s.tokensNum = AddClamped(s.tokensNum, s.freeTokensAdded);
    s.updateTokensInformation();
    const bool saved = SaveManager::Save();
    if (offer <= kSocialNetworks) s.*kNetworks[offer - 1].call = true;
    PostGameTokensUpdateData(s, std::move(onComplete));
    return {MessageCode::None, saved};
}

bool RewardAdvert(Zorv_Handler& s) {
    // CheckVideoRewards counts the rewards granted, and at the limit the call returns before any
    // flag, token or request is touched.
    if (s.CheckVideoRewards >= kAdvertRewardsPerAccount) return false;
    s.showRewardVideo = true;
    s.showRewardCoolDown = true;
    s.tokensNum = AddClamped(s.tokensNum, kAdvertReward);
    s.CheckVideoRewards += 1;
    s.updateTokensInformation();
    SaveManager::Save();
    PostGameRewardAds(s);
    return true;
}

namespace {

constexpr int kClaimOffer = 1000;  // a claim goes to the server as 1000 + the achievement

}  // namespace

int CompleteAchievementsFound(Zorv_Handler& s) {
    const int sites = CountPlayerResources(s, s.X.PlayerID);
    const std::pair<bool, int> checks[] = {
        {s.X.TechSatellite >= 10, 17}, {s.X.TechNuclearWarHead >= 50, 18},
        {sites >= 20, 28},             {sites >= 30, 29},
        {sites >= 40, 30},
    };
    // One achievement at most is completed per call, in table order. With 32 sites and neither
    // technology reached, 28 comes first; 29 follows in a later call once 28 carries one of its
    // two marks.
    for (const auto& [met, n] : checks) {
        const auto i = static_cast<std::size_t>(n);
        if (!met || s.achievement[i] != 0 || s.completedAchievement[i] != 0) continue;
        Achievements::CompleteAchievement(s, n);
        return n;
    }
    return 0;
}

TokenSpend ClaimAchievement(Zorv_Handler& s, int achievement) {
    // This check comes before the number is used as an index into the achievement arrays.
    if (Achievements::activateAchievementCheck(s, achievement) != 1) return {};
    if (s.uID < kFirstAccountID) return {MessageCode::NoAccount};
    const auto i = static_cast<std::size_t>(achievement);
    // Set before the request is posted, since this is where the claim's number is placed:
    // achievement 17 becomes 1017.
    s.selectedFreeOption = kClaimOffer + achievement;
    s.achievement[i] = 1;
    PostGameTokensUpdateData(s);
    s.completedAchievement[i] = 0;
    s.activateAchievement = 0;
    return {MessageCode::None, SaveManager::Save()};
}

namespace {

void TakeFields(Zorv_Handler& s, const AccountFields& fields) {
    s.connectedEmail = fields.email;
    s.connectedPassword = fields.password;
    s.connectedCode = fields.code;
    // Status and refresh flag are reset before each request, so the result of an earlier attempt
    // does not linger while the new one runs.
    s.connectDataStatus = 0;
    s.updateConnectScreen = false;
}

}  // namespace

bool SendConnectData(Zorv_Handler& s, const AccountFields& fields) {
    switch (s.connectType) {
        case 1:
            TakeFields(s, fields);
            PostGameConnectData(s);
            return true;
        case 3:
            TakeFields(s, fields);
            // Must follow TakeFields, which would otherwise put the typed code back over the "0".
            s.connectedCode = "0";
            PostGameForgotDataStep1(s);
            return true;
        case 4:
            TakeFields(s, fields);
            PostGameForgotDataStep2(s);
            return true;
        // Type 2 also lands here and sends nothing, because loading an account goes through
        // SendLoadData.
        default:
            return false;
    }
}

bool SendLoadData(Zorv_Handler& s, const AccountFields& fields) {
    if (s.connectType != 2) return false;
    TakeFields(s, fields);
    PostGameLoadAccountData(s);
    return true;
}

void DeleteAccount(Zorv_Handler& s) {
    s.connectedEmail.clear();
    s.connectedPassword.clear();
    s.connectedCode.clear();
    s.connectAccountStatusFinal = 0;
    WebPostDeleteAccount(s);
}

}  // namespace gridfront::actions
