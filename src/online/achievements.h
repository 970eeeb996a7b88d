#pragma once
// The 30 achievements: titles, rewards, badges, and whether one can be claimed now.
#include <string>

namespace gridfront {

struct Account;

class Achievements {
public:
    static std::string achievementTextTitle(int select);
    static std::string achievementTextInformation(int select);
    static std::string achievementImage(int type);
    static std::string achievementStatusImage(int type);
    // 1 when achievement N was completed in this run and its reward is not claimed yet.
    static int activateAchievementCheck(const Account& account, int achievementID);
    // Completes achievement N (1..30) unless it is already claimed or completed, and makes it the
    // one to announce.
    static void CompleteAchievement(Account& account, int achievementID);

    // The reward of achievement N in tokens, 0 outside 1..30.
    static int RewardTokens(int select);
};

}  // namespace gridfront
