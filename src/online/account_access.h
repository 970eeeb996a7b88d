#pragma once
// The account values the option catalogue and the achievements read from the central state.

namespace gridfront {

int AccountTokensNum();
int ClaimedAchievement(int n);    // achievementN: 1 once the reward was claimed
int CompletedAchievement(int n);  // completedAchievementN: 1 once met in this run

}  // namespace gridfront
