// The war news as everyone but the attacker reads it: the one-line entry of the war news list and
// the observer's full report. A successful stealth-type action keeps its attacker unnamed to all
// but the attacker.
#include <optional>

#include "combat/war_catalogue.h"
#include "localisation/language_data.h"
#include "localisation/text.h"
#include "rules/technology.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"
#include "texts/war_news_parts.h"

namespace gridfront::News {

using namespace detail;

namespace {

// WarNewsShortText and WarNewsResultsText ask this together with success, so a failed action of
// the set still names its attacker. An action added here also needs its own case in
// HiddenAttackerText, whose default would otherwise give it the text of 205.
bool IsStealthType(int action) {
    return action == 102 || action == 106 || action == 114 || action == 202 || action == 204 || action == 205;
}

// The list entry's text by action and result; 0 for an action without one.
int ShortText(int action, bool success) {
    int id = 0;
    // The ids run in pairs, success first and failure one higher: action 102 gives 11377 + 2 * 2 =
    // 11381 when it succeeds and 11382 when it fails. Actions in none of the ranges, such as 117,
    // 118 and 206, keep 0.
    if (action >= 100 && action <= 116)
        id = 11377 + 2 * (action - 100);
    else if (action == 119)
        id = 11844;
    else if (action >= 200 && action <= 205)
        id = 11411 + 2 * (action - 200);
    else if (action >= 207 && action <= 218)
        id = 11423 + 2 * (action - 207);
    // The condition groups as (id == 0 || success), so a failed action without an entry stays 0
    // and does not turn into text 1.
    return id == 0 || success ? id : id + 1;
}

// The list entry of a stealth-type action whose attacker stays hidden.
int HiddenAttackerText(int action) {
    // Called only after IsStealthType has accepted the action, which is what lets the default
    // stand for 205 alone.
    switch (action) {
        case 102:
            return 11686;
        case 106:
            return 11687;
        case 114:
            return 11709;
        case 202:
            return 11710;
        case 204:
            return 11711;
        default:
            return 11712;  // 205
    }
}

// Decides the losses line of the air raids. It looks at both sides' interceptors and the
// attacker's bombers; what else the defender lost does not bring the line up.
bool AircraftLost(const WarRecord& r) {
    return r.wInterceptorsAttackerLost() > 0 || r.wBombersAttackerLost() > 0 || r.wInterceptorsDefenderLost() > 0;
}

// The launched number is read from the attacker's ballistic losses, so a missile that was fired
// counts as lost whether it hit or was intercepted.
Fills MissileFills(const WarRecord& r) {
    return {{"{missilesLaunched}", Number(r.wBallisticAttackerLost())},
            {"{missilesIntercepted}", Number(r.wMissilesIntercepted)},
            {"{missilesHit}", Number(r.wMissilesHit)}};
}

Fills SubmarineFills(const WarRecord& r) {
    return {{"{attackerSubmarinesLost}", Number(r.wSubmarinesAttackerLost())},
            {"{defenderABMsDestroyed}", Number(r.wAntiBallisticDefenderLost())}};
}

// The observer's main text with the fillings of its own; the two names are filled afterwards.
// Nothing for an action without texts of its own.
std::optional<Report> ObserverReport(const Zorv_Handler& s, int action, bool success, int rank) {
    // Text ids and the rule for the losses line are chosen here together. The texts come back with
    // "{attackerName}" and "{defenderName}" still in them, and the caller must fill both.
    switch (action) {
        case 100:
        case 200:
        case 211: {
            static constexpr BattleTexts kTexts[] = {
                {100, 11449, 11459, 11473, 11483, 2},
                {200, 11461, 11466, 11485, 11490, 1},
                {211, 11467, 11472, 11491, 11496, 1},
            };
            // Each of the three case labels needs its row in the table, or the action falls
            // through to the fallback text. Action 100 won with rank 3 gives 11449 + 2 * 2 =
            // 11453, and 11454 against a fortified enemy; the rows of step 1 ignore the
            // fortification.
            for (const auto& texts : kTexts)
                if (texts.action == action)
                    return Report{Text(BattleText(texts, success, rank, s.wEnemyFortified == 1)), false};
            return std::nullopt;
        }
        case 119: {
            // Rank 13 is tested before the result, so it reads 11848 for a success and a failure
            // alike. Otherwise a win of rank 2 gives 11829 and a defeat of rank 7 gives 11835.
            constexpr BattleTexts kAtSea{119, 11828, 11833, 11834, 11839, 1};
            return Report{Text(rank == 13 ? 11848 : BattleText(kAtSea, success, rank, false)), false};
        }
        case 101:
            // A success of rank 5 reads 11497 + 2 + 2 = 11501. The losses line depends on the rank
            // alone, so a failure of rank 2 or more has it too.
            return Report{Text(RangedStrikeText(11497, success, rank, false)), rank >= 2};
        case 201:
            return Report{Text(RangedStrikeText(11505, success, rank, false)), rank >= 2};
        case 213:
            return Report{Text(RangedStrikeText(11513, success, rank, false)), rank >= 2};
        // The ships' bombardments name their texts "_GAMETEXT11537" to "_GAMETEXT11560"; all of
        // them lie among the names GetInnerTextFromStringID serves, so the lookup by number reads the same.
        case 104:
        case 105:
            // Ranks above 8 count as 8 here: a success of rank 11 reads 11537 + 2 + 5 = 11544, the
            // last id before the block of 203 begins at 11545. Each of the three bombardment
            // blocks takes eight ids in this way.
            return Report{Text(RangedStrikeText(11537, success, rank, true)), rank >= 2};
        case 203:
            return Report{Text(RangedStrikeText(11545, success, rank, true)), rank >= 2};
        case 214:
            return Report{Text(RangedStrikeText(11553, success, rank, true)), rank >= 2};
        case 102:
            // Both raids share the heavy-loss and helicopter texts and differ in the result texts.
            // The null target leaves "{targetCountry}" unfilled, as the observer's names go in
            // later under other placeholders.
            return CommandoReport({11525, 11526, 11527, 11528}, RaidLossesOf(s), success, nullptr);
        case 202:
            return CommandoReport({11525, 11526, 11529, 11530}, RaidLossesOf(s), success, nullptr);
        case 103:
            // Ranks 1 to 4 read 11571 to 11574 and others 11575. Below rank 4 the losses line
            // comes without a look at the record; from 4 on it takes a lost attack helicopter.
            return Report{Text(ByRank(rank, 1, 4, 11571, 11575)), rank < 4 || s.wAttackHelicoptersAttackerLost() > 0};
        case 113:
            return Report{Text(ByRank(rank, 1, 4, 11576, 11580)),
                          s.wDronesAttackerLost() > 0 || s.wAntiAirDefenderLost() > 0};
        case 106:
        case 204: {
            const int id = action == 106 ? (success ? 11531 : 11532) : (success ? 11533 : 11534);
            // Unlike the attacker's report of the same raids, a single lost soldier or helicopter
            // is enough for the losses line, and the text does not tell how many went down.
            return Report{Text(id), s.wTransportShipsDefenderLost() > 0 || s.wBattleshipsDefenderLost() > 0 ||
                                        s.wTroopsAttackerLost() > 0 || s.wTransportHelicoptersAttackerLost() > 0};
        }
        case 107:
            return Report{Text(ByRank(rank, 1, 5, 11613, 11618)),
                          s.wAircraftCarriersAttackerLost() > 0 || s.wAircraftCarriersDefenderLost() > 0 ||
                              s.wBattleshipsAttackerLost() > 0 || s.wBattleshipsDefenderLost() > 0 ||
                              s.wSubmarinesAttackerLost() > 0 || s.wSubmarinesDefenderLost() > 0};
        case 108:
        case 109:
        case 215:
        case 216:
            // Four actions share two texts, and "{targetType}" tells them apart through the
            // action's own name.
            return Report{Text(success ? 11561 : 11570, {{"{targetType}", War::GetWarActionText(action)}}),
                          AircraftLost(s)};
        case 110:
        case 209:
        case 217:
            // A launch alone brings the losses line, since the missiles fired are the attacker's
            // losses. The family from 111 on shows it only when at least one missile hit.
            return Report{Text(success ? 11595 : 11599, MissileFills(s)),
                          s.wTroopsDefenderLost() > 0 || s.wBallisticAttackerLost() > 0};
        case 111:
        case 112:
        case 210:
        case 218:
            return Report{Text(success ? 11603 : 11607, MissileFills(s)), s.wMissilesHit > 0};
        case 114:
            // Same fillings as 205 below, but only here do sunk transport ships and battleships
            // also count for the losses line.
            return Report{Text(success ? 11619 : 11623, SubmarineFills(s)),
                          s.wTransportShipsDefenderLost() > 0 || s.wBattleshipsDefenderLost() > 0 ||
                              s.wSubmarinesAttackerLost() > 0 || s.wAntiBallisticDefenderLost() > 0};
        case 205:
            return Report{Text(success ? 11608 : 11612, SubmarineFills(s)),
                          s.wSubmarinesAttackerLost() > 0 || s.wAntiBallisticDefenderLost() > 0};
        case 115:
            return MinesReport({11521, 11522, 10723, 10725}, s.wEnemyLandMines, success);
        case 116:
            return MinesReport({11523, 11524, 11373, 11374}, s.wEnemySeaMines, success);
        case 207:
            // The number of halted turns is taken from wIndustryAttackAttackerLost; the losses
            // line looks at the aircraft and not at that number.
            return Report{Text(success ? 11840 : 11841, {{"{targetType}", Text(11234)},
                                                         {"{turnsHalted}", Number(s.wIndustryAttackAttackerLost)}}),
                          AircraftLost(s)};
        case 208:
            // Lost technology levels bring the losses line just as lost aircraft do, so a raid
            // that cost no aircraft may still show it.
            return Report{
                Text(success ? 11581 : 11585, {{"{targetType}", Text(11216)},
                                               {"{specificTechName}", Technology::GetTechnologyName(s.wTechLostTypeID)},
                                               {"{techLevelsLost}", Number(s.wTechLostLevels)},
                                               {"{otherTechLevelsLost}", Number(s.wOtherTechLevelsLost)}}),
                s.wInterceptorsAttackerLost() > 0 || s.wBombersAttackerLost() > 0 || s.wTechLostLevels > 0 ||
                    s.wOtherTechLevelsLost > 0};
        case 212:
            return Report{Text(success ? 11842 : 11843, {{"{missilesDestroyed}", Number(s.wBallisticDefenderLost())}}),
                          AircraftLost(s)};
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string WarNewsShortText(int warActionID, bool resultsWarMission, std::string_view attackerName,
                             std::string_view defenderName, int attackID, int playerID) {
    // Picks the entry in layers: the numbered text, then the hidden one in its place, then a
    // general sentence when nothing was found. Only after that are names filled and line breaks
    // converted.
    const int id = ShortText(warActionID, resultsWarMission);
    std::string text = id == 0 ? std::string() : Text(id);
    const bool hidden = IsStealthType(warActionID) && resultsWarMission;
    if (hidden && attackID != playerID) text = Text(HiddenAttackerText(warActionID));
    if (hidden) text += std::string(kBreak) + Text(11677);
    // Reached by an action without an entry and by an entry whose text is empty. A hidden action
    // never gets here, because the line break added above already makes its text non-empty.
    if (text.empty()) {
        std::string name = War::GetWarActionText(warActionID);
        if (name.empty() || name == "???") name = "an unspecified operation";
        text = Text(resultsWarMission ? 11447 : 11448, {{"{attacker}", std::string(attackerName)},
                                                        {"{attackType}", name},
                                                        {"{defender}", std::string(defenderName)}});
    } else {
        text = Filled(std::move(text),
                      {{"{attacker}", std::string(attackerName)}, {"{defender}", std::string(defenderName)}});
    }
    return LineBreaks(std::move(text));
}

std::string WarNewsResultsText(const Zorv_Handler& s, int warActionID, bool resultsWarMission, int battleOutcomeRank) {
    // The mask depends on who reads: X.PlayerID is compared with the country that started the
    // action, so the attacker still sees the name here.
    std::string attacker = IsStealthType(warActionID) && resultsWarMission && s.warPrimaryCountryID != s.X.PlayerID
                               ? std::string("???")
                               : s.warAttackerName;
    if (attacker.empty()) attacker = s.Attacker.CountryName;
    // A defender id of 0 stands for no player, and text 11783 takes the place of the name.
    std::string defender = s.Y.PlayerID != 0 ? s.warDefenderName : Text(11783);
    if (defender.empty()) defender = s.Defender.CountryName;

    std::string text;
    if (const auto report = ObserverReport(s, warActionID, resultsWarMission, battleOutcomeRank)) {
        text = Filled(report->text, {{"{attackerName}", attacker}, {"{defenderName}", defender}});
        if (report->losses) text += LossesLine();
    } else {
        text = FallbackText(resultsWarMission, attacker, defender);
    }
    // The carried army is reported here for any action, while the attacker's report limits it to
    // certain ones. The line breaks are converted last so that those of the added lines are
    // included.
    return LineBreaks(text + CarriedArmyLine(s));
}

// Only the 24 names from 11537 to 11560 are looked up, and the whole name must match. Any other id
// comes back in double square brackets instead of failing, which keeps it visible in the output.
std::string GetInnerTextFromStringID(const LanguageData& langData, std::string_view stringId) {
    for (int n = 11537; n <= 11560; ++n)
        if (stringId == GameTextId(n)) return langData.Field(stringId);
    return "[[" + std::string(stringId) + "]]";
}

}  // namespace gridfront::News
