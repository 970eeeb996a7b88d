/*
 * Answers the token balance and the achievement flags from one shared account, with 0 for an
 * achievement number outside 1 to 30.
 */
#include "online/account_access.h"

#include "online/account_access_temp.h"

namespace gridfront {

TempAccount& TempAccountValues() {
    static TempAccount account;
    return account;
}

int AccountTokensNum() { return TempAccountValues().tokensNum; }
int ClaimedAchievement(int n) { return n >= 1 && n <= 30 ? TempAccountValues().achievement[n] : 0; }
int CompletedAchievement(int n) { return n >= 1 && n <= 30 ? TempAccountValues().completedAchievement[n] : 0; }

}  // namespace gridfront
