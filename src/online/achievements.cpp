/*
 * Describes the achievements by number and moves them from open to claimable. CompleteAchievement
 * marks one as met and names it for the announcement; activateAchievementCheck then answers 1
 * until the claimed flag is set, which the caller has to do. Titles and rewards depend on the
 * number alone, while the flags live in the caller's Account.
 */
#include "online/achievements.h"

#include "rules/constants.h"

#include <array>

#include "localisation/text.h"
#include "online/neighbours.h"
#include "state/functions.h"
#include "state/account.h"

namespace gridfront {
namespace {

constexpr int kTotal = Constants::TotalAchievements;

// Thresholds filled into the titles, in order of the achievements of each group.
constexpr std::array<int, 7> kGamesWon = {5, 15, 30, 50, 100, 200, 300};          // 1..7
constexpr std::array<int, 6> kRanks = {3, 5, 7, 8, 9, 10};                         // 8..13
constexpr std::array<int, 3> kDifficulties = {3, 4, 5};                            // 14..16
constexpr std::array<int, 9> kSpyMissions = {104, 105, 103, 205, 206, 208, 212, 213, 202};  // 19..27
constexpr std::array<int, 3> kResourceSites = {20, 30, 40};                        // 28..30

// Entry n - 1 is the reward of achievement n, so the groups must keep the order and sizes of the
// tables above: achievement 14 reads entry 13, which is 100 tokens.
constexpr std::array<int, kTotal> kRewards = {100, 200, 300, 400, 500, 750, 1000,      // 1..7
                                              250, 500, 750, 1000, 1250, 1500,       // 8..13
                                              100, 200, 300,                         // 14..16
                                              100, 200,                              // 17, 18
                                              100, 100, 100, 100, 100, 100, 100, 100, 100,  // 19..27
                                              100, 200, 300};                        // 28..30

std::string T(int id) { return Neighbours().text(id); }

// Expects n within 1..30, which achievementTextTitle checks first. Each group subtracts its first
// number to index its table, so achievement 10 reads kRanks[2], rank 7, and achievement 22 reads
// kSpyMissions[3], mission 205.
std::string Title(int n) {
    const OnlineNeighbours& lookups = Neighbours();
    if (n <= 7) return ReplaceAll(T(11914), "{numberOfGames}", std::to_string(kGamesWon[n - 1]));
    if (n <= 13) return T(11912) + " " + lookups.CommandRankLevelText(kRanks[n - 8]);
    if (n <= 16) return ReplaceAll(T(11915), "{difficultyLevel}", lookups.difficultyTitleText(kDifficulties[n - 14]));
    if (n == 17) return T(11916);
    if (n == 18) return T(11917);
    if (n <= 27) return T(11918) + ": " + lookups.GetSpyMissionText(kSpyMissions[n - 19]);
    return ReplaceAll(T(11919), "{numberOfResources}", std::to_string(kResourceSites[n - 28]));
}

bool InRange(int n) { return n >= 1 && n <= kTotal; }

}  // namespace

std::string Achievements::achievementTextTitle(int select) {
    if (!InRange(select)) return "???";
    return LineBreaks(Title(select));
}

std::string Achievements::achievementTextInformation(int select) {
    if (!InRange(select)) return "???";
    return LineBreaks(ReplaceAll(T(11666), "{tokensNumber}", Functions::getFormatedAmount(RewardTokens(select))));
}

// Achievement 1 and numbers outside the range share the first picture.
std::string Achievements::achievementImage(int type) {
    if (type >= 2 && type <= kTotal) return "Images/achievements/achievement" + std::to_string(type);
    return "Images/achievements/achievement1";
}

std::string Achievements::achievementStatusImage(int type) {
    return type == 1 ? "Images/icons/icon_greendot_btn" : "Images/icons/icon_reddot_btn";
}

int Achievements::activateAchievementCheck(const Account& account, int achievementID) {
    // The check has to come before the arrays are indexed.
    if (!InRange(achievementID)) return 0;
    const auto i = static_cast<std::size_t>(achievementID);
    return account.achievement[i] == 0 && account.completedAchievement[i] == 1 ? 1 : 0;
}

void Achievements::CompleteAchievement(Account& account, int achievementID) {
    if (!InRange(achievementID)) return;
    const auto i = static_cast<std::size_t>(achievementID);
    // A repeated call stops here, so an achievement already met or claimed is not announced again.
    if (account.achievement[i] != 0 || account.completedAchievement[i] != 0) return;
    account.completedAchievement[i] = 1;
    account.activateAchievement = achievementID;
}

int Achievements::RewardTokens(int select) { return InRange(select) ? kRewards[select - 1] : 0; }

}  // namespace gridfront
