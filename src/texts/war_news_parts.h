#pragma once
// What the war reports share: texts by number with their fillings, the report sentences that the
// attacker's and the observer's reports have in common, and the families of the attacker's report.
#include <string>
#include <string_view>
#include <vector>

namespace gridfront {
class Zorv_Handler;
struct WarRecord;
}  // namespace gridfront

namespace gridfront::News::detail {

inline constexpr std::string_view kBreak = "\r\n";

// A placeholder and what replaces it.
struct Fill {
    std::string_view placeholder;
    std::string value;
};
using Fills = std::vector<Fill>;

// Numbers fill as plain decimal digits, with a minus sign when negative and no group separators.
inline std::string Number(int value) { return std::to_string(value); }
// Text n of the current language with every occurrence of each placeholder replaced, in the order given.
std::string Text(int n, const Fills& fills = {});
std::string Filled(std::string text, const Fills& fills);

// A report's main text and whether the losses line follows it.
struct Report {
    std::string text;
    bool losses = false;
};
// The line that points to the table of losses, with its line break.
std::string LossesLine();
// The fate of an army carried by the attacked ships, with its line break; empty when nothing befell it.
std::string CarriedArmyLine(const WarRecord& r);
// The report of an action that has no text of its own.
std::string FallbackText(bool success, std::string_view primaryCountry, std::string_view targetCountry);

// Text `first + step x (rank - low)` for a rank within low..high, `other` for any other rank.
int ByRank(int rank, int low, int high, int first, int other, int step = 1);

// The texts of the battles of a move: won with ranks 1..5, lost with ranks 6..10, one text for
// every other rank on each side. A step of 2 leaves room for the fortified form, one id higher.
struct BattleTexts {
    int action, wonFirst, wonOther, lostFirst, lostOther, step;
};
int BattleText(const BattleTexts& texts, bool won, int rank, bool fortified);
// The texts of a ranged strike: the failure at `base`, the success of ranks 3..8 from `base + 2`
// and of every other rank at `base + 1`; with `topFromEight` every rank above 8 reads as 8.
int RangedStrikeText(int base, bool success, int rank, bool topFromEight);

// Transport helicopters a raid lost, and the raiders who went down with them: 13 a helicopter
// (12.5 rounded up), at most 50.
struct RaidLosses {
    int helicopters = 0;
    int troops = 0;
    // So many raiders fell that the raid's report is that loss alone.
    bool Heavy() const { return helicopters >= 1 && troops >= 26; }
};
RaidLosses RaidLossesOf(const WarRecord& r);

// A commando raid told sentence by sentence: the heavy-loss text, the helicopter line, then success or failure.
// With a target name, "{targetCountry}" is filled first in every sentence.
struct CommandoTexts {
    int heavy, helicopters, success, failure;
};
Report CommandoReport(const CommandoTexts& texts, const RaidLosses& losses, bool success, const std::string* target);

// Mines struck: the head by outcome (1 or 2; no head for any other), a line break and the result.
struct MineTexts {
    int headOne, headTwo, success, failure;
};
Report MinesReport(const MineTexts& texts, int outcome, bool success);

// The attacker's report of each family of actions.
Report PlayerBattle(const Zorv_Handler& s, int action, bool success, int rank);
Report PlayerRangedStrike(const Zorv_Handler& s, int action, bool success, int rank);
Report PlayerCommandoRaid(const Zorv_Handler& s, int action, bool success);
Report PlayerDeepSeaRaid(const Zorv_Handler& s, int action, bool success);
Report PlayerSeekOrDrones(const Zorv_Handler& s, int action, int rank);
Report PlayerMines(const Zorv_Handler& s, int action, bool success);
Report PlayerStorm(const Zorv_Handler& s, int rank);
Report PlayerSubmarineStrike(const Zorv_Handler& s, int rank);
Report PlayerStealthAttack(const Zorv_Handler& s);
Report PlayerMilitaryBombing(const Zorv_Handler& s, int action, bool success, int rank);
Report PlayerIndustryBombing(const Zorv_Handler& s, bool success);
Report PlayerResearchBombing(const Zorv_Handler& s, bool success);
Report PlayerMissileSites(const Zorv_Handler& s, bool success);
Report PlayerBallisticStrike(const Zorv_Handler& s, int action, int rank);
Report PlayerNuclearStrike(const Zorv_Handler& s);

}  // namespace gridfront::News::detail
