/*
 * Resolves spy missions between the Attacker and Defender copies: one percentage roll decides
 * success, then a switch works out the effect of the mission. The results travel in `spyDataA` to
 * `spyDataD`, which are cleared after each roll, so they describe the latest mission only. Most
 * effects are merely reported there, but a few missions also write to the working copies, so the
 * copies must be loaded before the call and may differ after it. Drone reconnaissance has a
 * separate roll against the anti-air of the Z cell copy.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "combat/combat_math.h"
#include "combat/spy.h"
#include "combat/war_text.h"
#include "online/achievements.h"
#include "rules/generals.h"
#include "state/kinds.h"
#include "state/power.h"
#include "state/zorv_handler.h"

namespace gridfront::Spy {

using combat::DrawInclusive;

namespace {

// The position in the table is the sabotage index minus one. That index is what `spyDataA`
// carries, so reordering rows changes the meaning of values already stored.
struct SabotageEntry {
    int technology;  // tech::Id
    int nameText;
};
// Battleships come before transport ships here, as in the saved player array.
constexpr SabotageEntry kSabotageOrder[20] = {
    {tech::Troops, 10652},
    {tech::ArmoredVehicles, 10267},
    {tech::Tanks, 10269},
    {tech::Artillery, 10271},
    {tech::AntiAir, 10273},
    {tech::Drones, 10275},
    {tech::TransportHelicopters, 10277},
    {tech::AttackHelicopters, 10279},
    {tech::Interceptors, 10281},
    {tech::Bombers, 10283},
    {tech::Battleships, 10287},
    {tech::TransportShips, 10285},
    {tech::AircraftCarriers, 10291},
    {tech::Submarines, 10289},
    {tech::MilitaryIndustry, 10236},
    {tech::NuclearWarHead, 10218},
    {tech::Espionage, 10251},
    {tech::CounterEspionage, 10254},
    {tech::CommandNetwork, 10245},
    {tech::LogisticsNetwork, 10248},
};

// The level of sabotage index 1..20 in a player copy.
int SabotageLevel(const PlayerCopy& copy, int index) { return *copy.Technology(kSabotageOrder[index - 1].technology); }

// Achievements count the human's own missions only, never a computer country's.
void CompleteForHuman(Zorv_Handler& s, int achievement) {
    if (s.Attacker.PlayerID == 1) Achievements::CompleteAchievement(s, achievement);
}

// A lead of one level either way changes nothing; from two levels on, the whole difference counts.
// Mission 205 (base 15, gain 3) with espionage 7 against counter-espionage 4 gives 15 + 3 * 3 =
// 24. The result is not clamped: against a roll of 1 to 100, a value of 0 or less cannot succeed
// and one of 100 or more cannot fail.
int SuccessChance(const Zorv_Handler& s, int missionID) {
    const int e = s.Attacker.TechEspionage;
    const int k = s.Defender.TechCounterEspionage;
    const int base = GetSpyMissionBaseSuccessRate(missionID);
    const int gain = GetSpyIncreasesChance(missionID);
    if (e - k >= 2) return base + gain * (e - k);
    if (k - e >= 2) return base - gain * (k - e);
    return base;
}

// Fills in only the names for the failed mission and leaves both numbers at 0. It has to run after
// the four values are cleared, or the names would be wiped again.
void FailureTexts(Zorv_Handler& s, int missionID, const MapTileEntry& tile) {
    switch (missionID) {
        case 103:
        case 105:
            s.spyDataC = tile.UnitsGeneralName;
            s.spyDataD = s.Defender.CountryName;
            break;
        case 202:
            s.spyDataC = s.Defender.CountryName;
            break;
        case 203:
        case 204:
            s.spyDataD = s.Defender.CountryName;
            break;
        default:
            break;
    }
}

// Picks a technology of level 2 or higher. The random draw is tried first; if that technology is
// too low, the scan takes the first suitable index from 1 upward, so early entries are favoured in
// that case. With nothing at level 2 the mission fails despite its successful roll.
int Sabotage(Zorv_Handler& s) {
    const PlayerCopy& d = s.Defender;
    const int drawn = DrawInclusive(1, 20);
    int index = 0;
    if (SabotageLevel(d, drawn) >= 2) {
        index = drawn;
    } else {
        for (int i = 1; i <= 20 && index == 0; ++i)
            if (SabotageLevel(d, i) >= 2) index = i;
    }
    if (index == 0) return 0;
    const int level = SabotageLevel(d, index);
    s.spyDataA = index;
    // The cap at `level - 1` leaves at least level 1: a technology at level 2 loses 1 even when 3
    // is drawn. The loss is only reported here; the Defender copy keeps its level.
    s.spyDataB = std::min(DrawInclusive(1, SabotageLevelsMax), level - 1);
    CompleteForHuman(s, 23);
    return 1;
}

// Reports the amount in `spyDataB` without moving any money. A treasury of 50000 gives a draw from
// 10000 to 500 * 30 = 15000.
int StealMoney(Zorv_Handler& s) {
    const std::int32_t money = s.Defender.Money;
    s.spyDataA = 1;
    // Dividing before multiplying keeps the product below the treasury itself, so it cannot
    // overflow; the remainder under a hundred is dropped.
    const int most = (money / 100) * StolenMoneyPerHundred;
    // 33400 is the first full hundred whose upper limit reaches the minimum: 334 * 30 = 10020,
    // while 333 * 30 gives only 9990.
    const int least = money >= 33400 ? 10000 : 1;
    if (most >= least)
        s.spyDataB = DrawInclusive(least, most);
    else  // a treasury under a hundred: take from what is there, nothing from an empty one
        s.spyDataB = money >= 1 ? DrawInclusive(1, money) : 0;
    CompleteForHuman(s, 24);
    return 1;
}

// Worsens relations between the Defender and a random third country. Candidates are those whose
// entry in the Defender's row is 7 or lower, apart from the two countries involved.
int FrameAnotherCountry(Zorv_Handler& s) {
    const int attacker = s.Attacker.PlayerID;
    const int defender = s.Defender.PlayerID;
    s.getCountryRelationsData(s.Defender, defender, s.Defender.MapNumberPlayers);
    std::vector<int> candidates;
    if (s.Defender.countryRelationsData) {
        for (int id = 1; id <= s.Defender.MapNumberPlayers; ++id)
            if (id != attacker && id != defender && RowEntry(s.Defender.countryRelationsID, id) <= 7)
                candidates.push_back(id);
    }
    // Having nobody to frame still counts as success; `spyDataA` at 0 tells the reader that no
    // relation changed.
    if (candidates.empty()) {
        s.spyDataA = 0;
        return 1;
    }
    const int framed = candidates[static_cast<std::size_t>(DrawInclusive(0, static_cast<int>(candidates.size()) - 1))];
    const int lost = DrawInclusive(1, FramedLevelsMax);
    s.getCountryRelationsData(s.Y, framed, s.Attacker.MapNumberPlayers);
    // Relations never drop below 1 here: an entry of 2 with 3 levels drawn ends at 1.
    const int v = std::max(1, RowEntry(s.Defender.countryRelationsID, framed) - lost);
    // Ignores indices outside the row, so a short or empty row is left as it is.
    auto set = [](std::vector<int>& row, int i, int value) {
        if (i >= 0 && static_cast<std::size_t>(i) < row.size()) row[static_cast<std::size_t>(i)] = value;
    };
    set(s.Defender.countryRelationsID, framed, v);
    set(s.Y.countryRelationsID, defender, v);
    // Both directions are stored with the same value, derived from the Defender's row, so the two
    // countries agree on their relation.
    s.updateCountryRelationsDefender(1, defender);
    if (s.Y.countryRelationsData) s.updateCountryRelationsY(1, framed);
    // Loads the framed country into the ZZ copy because its name is needed below; whatever ZZ held
    // before should not be relied on afterwards.
    s.getPlayerDataZZ(framed);
    s.spyDataA = 1;
    s.spyDataB = lost;
    s.spyDataC = s.Defender.CountryName;
    s.spyDataD = s.ZZ.CountryName;
    return 1;
}

// Only decides whether the mission applies and sets `spyDataA`; no relation or election is changed
// here. Both rows are loaded first, and the mission fails if either is absent or too short for the
// other country's id.
int RigElections(Zorv_Handler& s) {
    const int attacker = s.Attacker.PlayerID;
    const int defender = s.Defender.PlayerID;
    s.getCountryRelationsDataAttacker(attacker, s.Attacker.MapNumberPlayers);
    s.getCountryRelationsDataDefender(defender, s.Defender.MapNumberPlayers);
    if (!s.Attacker.countryRelationsData || !s.Defender.countryRelationsData) return 0;
    const auto& a = *s.Attacker.countryRelationsData;
    const auto& d = *s.Defender.countryRelationsData;
    if (defender < 0 || static_cast<std::size_t>(defender) >= a.size()) return 0;
    if (attacker < 0 || static_cast<std::size_t>(attacker) >= d.size()) return 0;
    // An entry of 10 in either direction is enough to block the mission.
    if (RowEntry(a, defender) == 10 || RowEntry(d, attacker) == 10) return 0;
    s.spyDataA = 1;
    return 1;
}

// The thirteen stack counts of the Z cell copy, in the order the military value takes them.
std::array<int*, 13> StackCountsZ(Zorv_Handler& s) {
    // The pointers lead into the Z cell copy itself, so writing through them changes that copy.
    // The order must match both the slots computed in `BribeCommander` and the arguments of
    // `GetGeneralMilitaryValue`.
    auto& c = s.TileZ;
    return {&c.dataTroops,
            &c.dataAPC,
            &c.dataTanks,
            &c.dataArtillery,
            &c.dataAntiAir,
            &c.dataDrones,
            &c.dataTransportHelicopters,
            &c.dataAttackHelicopters,
            &c.dataInterceptors,
            &c.dataBombers,
            &c.dataBattleships,
            &c.dataAircraftCarriers,
            &c.dataSubmarines};
}

// Reports the military value of the commander's stack in `spyDataB`. A cell without a commander
// makes the mission fail.
int BribeCommander(Zorv_Handler& s, const MapTileEntry& tile) {
    if (tile.UnitsGeneralID < 1) return 0;
    const auto counts = StackCountsZ(s);
    if (tile.UnitsID >= 1) {
        // With a stack on the target cell, the counts of the Z cell copy are rebuilt from its unit
        // list; zeroing comes first because entries of the same type are added up. Without a
        // stack, the counts already in the copy are used.
        for (int* c : counts) *c = 0;
        for (const UnitsDataEntry& u : Items(tile.UnitsData)) {
            if (u.UnitQuantity < 1) continue;
            const int t = u.UnitType;
            // Troops .. bombers, then battleships .. submarines: transport ships count for nothing.
            const int slot = (t >= unit::Troops && t <= unit::Bombers)           ? t - unit::Troops
                             : (t >= unit::Battleships && t <= unit::Submarines) ? t - unit::Battleships + 10
                                                                                 : -1;
            if (slot >= 0) *counts[static_cast<std::size_t>(slot)] += u.UnitQuantity;
        }
    }
    s.spyDataA = 1;
    s.spyDataB = Power::GetGeneralMilitaryValue(
        Generals::GetGeneralLevel(tile.UnitsGeneralExperienceUsed), *counts[0], *counts[1], *counts[2], *counts[3],
        *counts[4], *counts[5], *counts[6], *counts[7], *counts[8], *counts[9], *counts[10], *counts[11], *counts[12]);
    s.spyDataC = tile.UnitsGeneralName;
    s.spyDataD = s.Defender.CountryName;
    CompleteForHuman(s, 20);
    return 1;
}

}  // namespace

int SabotageTechnology(int selectedTechID) {
    if (selectedTechID < 1 || selectedTechID > 20) return 0;
    return kSabotageOrder[selectedTechID - 1].technology;
}

// Runs in a fixed order: roll, memory events, clearing the result values, then the failure texts
// or the mission's own case. A case can still return 0 after a successful roll when its target
// lacks what the mission needs.
int GetSpyMissionResult(Zorv_Handler& s, int missionID, const MapTileEntry* targetTile) {
    if (targetTile == nullptr) return 0;
    const MapTileEntry& tile = *targetTile;
    // The chance is compared with `>=` to a roll of 1 to 100, so a chance of 15 wins on 1 to 15.
    const bool success = SuccessChance(s, missionID) >= DrawInclusive(1, 100);
    // Recorded on the roll alone, once for each side, before the mission's own conditions are
    // tested. Both ids must be real players.
    if (success && s.Attacker.PlayerID >= 1 && s.Defender.PlayerID >= 1) {
        s.AddMemoryEvent(s.Attacker.PlayerID,
                         {s.Attacker.TurnNumber, AI_EventType::SpySuccessAgainst, s.Defender.PlayerID});
        s.AddMemoryEvent(s.Defender.PlayerID, {s.Attacker.TurnNumber, AI_EventType::SpySuccessBy, s.Attacker.PlayerID});
    }
    s.spyDataA = 0;
    s.spyDataB = 0;
    s.spyDataC.clear();
    s.spyDataD.clear();
    if (!success) {
        FailureTexts(s, missionID, tile);
        return 0;
    }

    const UnitsDataEntry* troops = nullptr;
    // Takes the first troops entry only; mission 102 is its sole user.
    for (const UnitsDataEntry& u : Items(tile.UnitsData))
        if (u.UnitType == unit::Troops) {
            troops = &u;
            break;
        }

    switch (missionID) {
        case 101:
            return 1;
        case 102:
            if (troops != nullptr && troops->UnitQuantity >= 1) {
                // Desertion is counted per full hundred, and 100 troops or fewer are too few. 350
                // troops give a draw from 1 to 3 * 15 = 45.
                if (troops->UnitQuantity <= 100) return 0;
                s.spyDataA = DrawInclusive(1, (troops->UnitQuantity / 100) * DesertingTroopsPerHundred);
            }
            return 1;
        case 103:
            if (tile.UnitsGeneralID < 1) return 0;
            s.spyDataA = 1;
            s.spyDataC = tile.UnitsGeneralName;
            s.spyDataD = s.Defender.CountryName;
            CompleteForHuman(s, 21);
            return 1;
        case 104:
            if (tile.UnitsID < 1) return 0;
            s.spyDataA = 1;
            CompleteForHuman(s, 19);
            return 1;
        case 105:
            return BribeCommander(s, tile);
        case 201:
            return 1;
        case 202:
            s.spyDataA = 1;
            s.spyDataB = AssassinationTurns;
            s.spyDataC = s.Defender.CountryName;
            // Written straight to the Defender copy, unlike the other effects in this switch,
            // which are only reported in the result values.
            s.Defender.spyAssassination = AssassinationTurns;
            CompleteForHuman(s, 27);
            return 1;
        case 203:
        case 204:
            s.spyDataD = s.Defender.CountryName;
            return 1;
        case 205:
            s.spyDataA = 1;
            // Between 0 and 24, but never more than the country owns.
            s.spyDataB = std::min(DrawInclusive(0, InterceptorsDestroyedMax), s.Defender.Interceptors);
            CompleteForHuman(s, 22);
            return 1;
        case 206:
            return Sabotage(s);
        case 207:
            s.spyDataA = 1;
            s.spyDataB = s.Defender.Money;
            return 1;
        case 208:
            return StealMoney(s);
        case 209:
            return FrameAnotherCountry(s);
        case 210:
            s.spyDataA = 1;
            // 250 missiles lose 2 * 10 = 20. Fewer than 100 lose none, and the mission still
            // succeeds.
            s.spyDataB = std::min((s.Defender.BallisticMissiles / 100) * MissilesDestroyedPerHundred,
                                  s.Defender.BallisticMissiles);
            return 1;
        case 211:
            return RigElections(s);
        case 212:
            s.spyDataA = 1;
            s.spyDataB = FactoriesHaltedTurns;
            CompleteForHuman(s, 25);
            return 1;
        case 213:
            s.spyDataA = 1;
            CompleteForHuman(s, 26);
            return 1;
        case 301:
        case 302:
            // The first match wins: a city hides a resource site, and either hides a stack on the
            // same cell.
            s.spyDataA = tile.CityID >= 1       ? ReconCity
                         : tile.ResourceID >= 1 ? ReconResourceSite
                         : tile.UnitsID >= 1    ? ReconStack
                                                : ReconNothing;
            return 1;
        default:
            return 1;
    }
}

// Without anti-air the chance stays 100 and the mission cannot fail. Otherwise each level of lead
// adds 10 to a base of 20: drones at 5 against anti-air at 3 succeed with 40, and a lead of 8
// reaches 100.
int GetSpyDronesResults(Zorv_Handler& s, int spyType) {
    if (spyType <= 0) return 0;
    const int antiAirUnits = s.TileZ.dataAntiAir;
    // The extra defence counts as one more level however large it is, and only when anti-air units
    // are present.
    const int antiAirLevel =
        antiAirUnits < 1 ? 0 : s.Defender.TechAntiAir + (s.TileZ.tExtraAntiAirDefense != 0 ? 1 : 0);
    const int drones = s.Attacker.TechDrones;
    int chance = 100;
    // Only drones of a better level than the anti-air slip through; any level behind it never does.
    if (antiAirUnits != 0 && antiAirLevel != 0)
        chance = drones > antiAirLevel ? std::min(20 + 10 * (drones - antiAirLevel), 100) : 0;
    if (chance >= DrawInclusive(1, 100)) return 1;
    if (antiAirUnits >= 1 && antiAirLevel >= 1) s.Attacker.Drones = std::max(s.Attacker.Drones - 1, 0);
    return 0;
}

// 101 and 213 need only a finished mission. The two reconnaissance missions also need a cell owned
// by another player that has a stack or an overlay of 1 or 2.
bool showButtonResults(const Zorv_Handler& s, int spyMissionID, bool resultsSpyMission) {
    if (!resultsSpyMission) return false;
    if (spyMissionID == 101 || spyMissionID == 213) return true;
    if (spyMissionID != 301 && spyMissionID != 302) return false;
    const int owner = s.TileZ.Ownership;
    const int spy = s.Attacker.PlayerID;
    return owner >= 1 && spy >= 1 && owner != spy &&
           (s.TileZ.UnitsID >= 1 || s.TileZ.OverlayID == 1 || s.TileZ.OverlayID == 2);
}

std::string GetSpyMissionSabotageTechText(int selectedTechID) {
    if (selectedTechID < 1 || selectedTechID > 20) return "???";
    return wartext::LineBreaks(wartext::T(kSabotageOrder[selectedTechID - 1].nameText));
}

}  // namespace gridfront::Spy
