// The attacker's report: the frame every action shares, and the battles and ranged strikes.
#include <optional>

#include "localisation/text.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"
#include "texts/war_news_parts.h"

namespace gridfront::News {

using namespace detail;

namespace {

// The attacker's report of the action's family; nothing for an action without texts of its own.
std::optional<Report> MainReport(const Zorv_Handler& s, int action, bool success, int rank) {
    // Routes by family only; text ids and losses are settled in the Player functions. Several of
    // those take their last action as a default, so an action moved to another group here must be
    // known to the function it now reaches.
    switch (action) {
        case 100:
        case 200:
        case 211:
        case 119:
            // The sea battle 119 shares this function with the land battles, but has ranks of its
            // own that are handled there.
            return PlayerBattle(s, action, success, rank);
        case 101:
        case 201:
        case 213:
        case 104:
        case 105:
        case 203:
        case 214:
            return PlayerRangedStrike(s, action, success, rank);
        case 102:
        case 202:
            return PlayerCommandoRaid(s, action, success);
        case 106:
        case 204:
            return PlayerDeepSeaRaid(s, action, success);
        case 103:
        case 113:
            return PlayerSeekOrDrones(s, action, rank);
        case 115:
        case 116:
            return PlayerMines(s, action, success);
        case 107:
            return PlayerStorm(s, rank);
        case 114:
            return PlayerSubmarineStrike(s, rank);
        case 205:
            return PlayerStealthAttack(s);
        case 108:
        case 109:
        case 215:
        case 216:
            return PlayerMilitaryBombing(s, action, success, rank);
        case 207:
            return PlayerIndustryBombing(s, success);
        case 208:
            return PlayerResearchBombing(s, success);
        case 212:
            return PlayerMissileSites(s, success);
        case 110:
        case 209:
        case 217:
            return PlayerBallisticStrike(s, action, rank);
        case 111:
        case 112:
        case 210:
        case 218:
            return PlayerNuclearStrike(s);
        default:
            return std::nullopt;
    }
}

// The actions whose own ships or helicopters may carry an army, and so may report its fate.
bool ReportsCarriedArmy(int action) {
    // Asked only when MainReport found a report. The fallback text adds the army's line without
    // this test.
    switch (action) {
        case 102:
        case 104:
        case 105:
        case 107:
        case 108:
        case 109:
        case 114:
        case 202:
        case 203:
        case 205:
        case 214:
        case 215:
        case 216:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Builds the report in a fixed order: main text, losses line, then the carried army. Country names
// are already filled in by the Player functions, so no filling follows here.
std::string WarNewsPlayerText(const Zorv_Handler& s, int warActionID, bool resultsWarMission, int battleOutcomeRank) {
    std::string text;
    if (const auto report = MainReport(s, warActionID, resultsWarMission, battleOutcomeRank)) {
        text = report->text;
        if (report->losses) text += LossesLine();
        // CarriedArmyLine may still be empty for these actions; this test keeps the line out of
        // reports where the record's army fields should not be read.
        if (ReportsCarriedArmy(warActionID)) text += CarriedArmyLine(s);
    } else {
        // An action without a family still gets a sentence with both countries' names, so the text
        // never depends on the action being known.
        text = FallbackText(resultsWarMission, s.Attacker.CountryName, s.Defender.CountryName) + CarriedArmyLine(s);
    }
    return LineBreaks(std::move(text));
}

namespace detail {

Report PlayerBattle(const Zorv_Handler& s, int action, bool success, int rank) {
    static constexpr BattleTexts kTexts[] = {
        {100, 10733, 10743, 10757, 10767, 2},
        {200, 10745, 10750, 10769, 10774, 1},
        {211, 10751, 10756, 10775, 10780, 1},
        {119, 11796, 11801, 11802, 11807, 1},
    };
    int id = 0;
    // Both special ranks of 119 go before the table because BattleText would send them to the
    // common text of their side. Neither looks at the result: rank 21 or more reads 11849 and rank
    // 13 reads 11846, won or lost.
    if (action == 119 && rank >= 21) {
        id = 11849;
    } else if (action == 119 && rank == 13) {
        id = 11846;
    } else {
        // Needs one row for each action MainReport sends here; otherwise the id stays 0. A sea
        // battle lost with rank 6 reads 11802. The fortification is passed for each row, but only
        // the row of 100, with step 2, uses it.
        for (const auto& texts : kTexts)
            if (texts.action == action) id = BattleText(texts, success, rank, s.wEnemyFortified == 1);
    }
    return {Text(id, {{"{targetCountry}", s.Defender.CountryName}}), false};
}

Report PlayerRangedStrike(const Zorv_Handler& s, int action, bool success, int rank) {
    int base = 0;
    switch (action) {
        case 101:
            base = 10829;
            break;
        case 201:
            base = 10963;
            break;
        case 213:
            base = 10979;
            break;
        case 104:
        case 105:
            base = 11052;
            break;
        case 203:
            base = 11068;
            break;
        // Relies on MainReport sending no other action; a new ranged strike without a case would
        // take the texts of 214.
        default:
            base = 11084;
            break;  // 214
    }
    // Ranks above 8 are not drawn back to 8 here, for ships either: a success of rank 9 with
    // action 104 reads 11052 + 1 = 11053, while rank 8 reads 11052 + 2 + 5 = 11059. A failure
    // reads the base at any rank, yet has the losses line from rank 2 on.
    return {Text(RangedStrikeText(base, success, rank, false), {{"{targetCountry}", s.Defender.CountryName}}),
            rank >= 2};
}

}  // namespace detail

}  // namespace gridfront::News
