#include "actions/token_actions.h"

#include <algorithm>
#include <climits>

#include "online/game_packages.h"
#include "online/server_requests.h"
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

int& Flag(Account& a, int option) { return option == kNoAdsOption ? a.noAdsOption : a.gameOption[option]; }
int Flag(const Account& a, int option) { return option == kNoAdsOption ? a.noAdsOption : a.gameOption[option]; }

}  // namespace

bool IsShopOption(int option) { return (option >= 1 && option <= kLastGameOption) || option == kNoAdsOption; }

OptionState OptionStateOf(const Account& account, int option) {
    if (!IsShopOption(option)) return OptionState::Neither;
    const int flag = Flag(account, option);
    const int map = MapOf(option);
    const bool playedOpen = map > 0 && account.uMaxMapUnlocked >= map;
    if (flag == 1 || playedOpen) return OptionState::Owned;
    return flag == 0 ? OptionState::Open : OptionState::Neither;
}

bool OptionRowShown(int option, int memoryMegabytes) {
    if (option == 35 || option == 36) return memoryMegabytes > kBigMapMemory;
    return IsShopOption(option) && !(option >= 37 && option <= 42);
}

TokenSpend SpendTokens(Zorv_Handler& s, int option, std::function<void(bool)> onComplete) {
    if (!IsShopOption(option)) return {MessageCode::OptionOwned};
    const int cost = GamePackages::packagesTokensCost(option);
    if (s.uID < kFirstAccountID) return {MessageCode::NoAccount};
    if (s.tokensNum <= 0 || s.tokensNum < cost) return {MessageCode::TooFewTokens};
    // An option the account holds, also a map unlocked by play, is not sold again.
    if (OptionStateOf(s, option) != OptionState::Open) return {MessageCode::OptionOwned};
    if (option == kNoAdsOption && s.packagesBought == 0) return {MessageCode::NoAdsBeforeTokens};

    s.boughtOptionNum = option;
    s.tokensNum -= cost;
    s.tokensUsed = static_cast<int>(std::min<long long>(static_cast<long long>(s.tokensUsed) + cost, INT_MAX));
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
    if (accounts > 0) {
        s.serverScreens.runConnectionToServer = true;
        s.finishToRunServer = true;
    } else {
        PostGameRegisterData(s);
    }
    return accounts;
}

}  // namespace gridfront::actions
