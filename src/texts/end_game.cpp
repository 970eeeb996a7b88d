/*
 * Turns the result of a finished game and a few counts into display text. Each text is picked by
 * numeric id, looked up through T and passed through wartext::LineBreaks; the id arithmetic relies
 * on neighbouring ids belonging together. The rank functions share one threshold table, so a rank
 * and the experience shown for it stay in step. Nothing here keeps state between calls.
 */
#include "texts/end_game.h"

#include <array>
#include <string_view>

#include "combat/war_text.h"
#include "platform/random.h"
#include "state/functions.h"

namespace gridfront::EndGame {

namespace {

using wartext::T;

constexpr int kWon = 1;
constexpr int kLost = 2;

// Verdict bands: the first whose share of the controllable cells (in percent) the player reached.
struct Band {
    float atLeast;
    int wonTitle, lostTitle;  // the verdict text is the id after the title
};
// Must stay in descending order, because the search stops at the first match; with 10 in front, a
// share of 95 would get the lowest listed verdict.
constexpr Band kBands[] = {
    {90.0f, 10907, 10927}, {80.0f, 10909, 10929}, {70.0f, 10911, 10931}, {60.0f, 10913, 10933},
    {50.0f, 10915, 10935}, {40.0f, 10917, 10937}, {30.0f, 10919, 10939}, {20.0f, 10921, 10941},
    {10.0f, 10923, 10943},
};
constexpr Band kBelowEveryBand = {0.0f, 10925, 10945};
constexpr int kVerdictLabel = 10906;

constexpr int kFirstClosing = 10947;  // ten in a row
constexpr int kClosingTexts = 10;

// Experience needed for ranks 2..10.
constexpr std::array<int, CommandRanks - 1> kRankThresholds = {2500,   7500,   15000,  30000, 75000,
                                                                150000, 250000, 500000, 750000};
// Rank names: 1..9 in a row, rank 10 just before them.
constexpr int kFirstRankName = 11901;
constexpr int kTopRankName = 11900;

// The share in percent, in single precision. A map without controllable cells counts every cell
// held as all of it.
float Share(int totalTiles, int controlledTiles) {
    // Avoids dividing by zero; the 100 given here lands in the top band.
    if (totalTiles == 0) return controlledTiles > 0 ? 100.0f : 0.0f;
    return static_cast<float>(controlledTiles) * 100.0f / static_cast<float>(totalTiles);
}

std::string Statistic(int label, int value, std::string_view unit = {}) {
    // The unit follows the number directly, so it has to bring its own leading space.
    return wartext::LineBreaks(T(label)) + "\r\n" + Functions::getFormatedAmount(value) + std::string(unit);
}

}  // namespace

std::string endGameText(int gameEndStatus, int totalTiles, int controlledTiles) {
    if (gameEndStatus != kWon && gameEndStatus != kLost) return {};
    const float share = Share(totalTiles, controlledTiles);
    // Stays in force when the share is under 10. For example, 45 of 60 cells is 75 percent, which
    // selects the 70 band: a win shows title 10911 and verdict 10912.
    Band band = kBelowEveryBand;
    for (const Band& b : kBands)
        if (share >= b.atLeast) {
            band = b;
            break;
        }
    const int title = gameEndStatus == kWon ? band.wonTitle : band.lostTitle;
    return wartext::LineBreaks(T(title) + "\n" + T(kVerdictLabel) + ": " + T(title + 1));
}

std::string endGameRandomText() {
    const int drawn = platform::Random::Range(1, kClosingTexts + 1);
    // The draw counts from one, so 1 gives id 10947 and 10 gives 10956.
    return wartext::LineBreaks(T(kFirstClosing + drawn - 1));
}

std::string endGameStatusText(int gameEndStatus) {
    return wartext::LineBreaks(T(gameEndStatus == kWon ? 10961 : 10962));
}

std::string sTotalTilesText(int value) { return Statistic(10317, value, " km"); }
std::string sTotalCitiesText(int value) { return Statistic(10886, value); }
std::string sTotalFactoriesText(int value) { return Statistic(10319, value); }
std::string sTotalGeneralsText(int value) { return Statistic(10960, value); }
std::string sTotalAdmiralsText(int value) { return Statistic(11895, value); }
std::string sTotalCanControlLandText(int value) { return Statistic(10413, value, " km"); }
std::string sTotalTurnsText(int value) { return Statistic(11899, value); }

int CommandRankLevelCheck(int uExperience) {
    int rank = 1;
    // The rank is one plus the number of thresholds reached: 20000 passes 2500, 7500 and 15000,
    // giving rank 4.
    for (int threshold : kRankThresholds)
        if (uExperience >= threshold) ++rank;
    return rank;
}

int CommandRankLevelNeed(int uLevel) {
    if (uLevel == 1) return kRankThresholds[0] - 1;
    // Rank 2 sits at index 0 and rank 10 at index 8.
    if (uLevel >= 2 && uLevel <= CommandRanks) return kRankThresholds[static_cast<std::size_t>(uLevel - 2)];
    return 1;
}

std::string CommandRankLevelText(int uLevel) {
    if (uLevel < 1 || uLevel > CommandRanks) uLevel = 1;
    // Rank 9 maps to 11909; rank 10 needs its own id because the row ends there.
    return wartext::LineBreaks(T(uLevel == CommandRanks ? kTopRankName : kFirstRankName + uLevel - 1));
}

}  // namespace gridfront::EndGame
