#pragma once
// Spy missions: the fixed catalogue (pictures, names, prices, success rates and their texts, the
// missions allowed per turn) and the resolution of a mission on the working copies.
//
// Mission ids: 101..105 aim at a commander's stack on a cell, 201..213 at a country, 301 and 302
// at a cell (satellite and drone reconnaissance).
#include <string>

namespace gridfront {
class Zorv_Handler;
struct MapTileEntry;
}  // namespace gridfront

namespace gridfront::Spy {

// Effect limits of the missions; the explanation texts state the same numbers.
inline constexpr int DesertingTroopsPerHundred = 15;    // 102: per full hundred troops of the stack
inline constexpr int DisruptionTurns = 3;               // 104: the cell's `Indicator1`
inline constexpr int AssassinationTurns = 3;            // 202: `spyAssassination` of the target
inline constexpr int InterceptorsDestroyedMax = 24;     // 205
inline constexpr int SabotageLevelsMax = 3;             // 206
inline constexpr int StolenMoneyPerHundred = 30;        // 208
inline constexpr int FramedLevelsMax = 3;               // 209
inline constexpr int FactoriesHaltedTurns = 10;         // 212: `spyFactoriesHalted` of the target
inline constexpr int MissilesDestroyedPerHundred = 10;  // 210

// What a reconnaissance (301, 302) found: the value of `spyDataA`. The screens that show another
// numbering convert from this one in one place; every news text reads this one.
enum SpyReconTarget { ReconNothing = 0, ReconStack = 1, ReconCity = 2, ReconResourceSite = 3 };

// ---- catalogue ----
std::string GetSpyMissionSprite(int missionID);  // the picture's path
std::string GetSpyMissionText(int missionID);
int GetSpyMissionCost(int missionID);
int GetSpyMissionBaseSuccessRate(int missionID);
int GetSpyIncreasesChance(int missionID);
int GetMaxSpyActions(int level);
std::string GetSpyMissionExplainText1(int missionID);
std::string GetSpyMissionExplainText2(int missionID);
// The rate texts show the spying country's levels (the Attacker copy) and the selected mission's
// base rate; the option catalogue's view (`optionViewScreen` 777) leaves the country out.
std::string GetSpySuccessRateExplainText1(const Zorv_Handler& s, int missionID);
std::string GetSpySuccessRateExplainText2(const Zorv_Handler& s, int missionID);

// ---- resolution ----
// The Attacker copy spies on the Defender copy. Returns 1 on success, 0 on failure, and leaves
// the mission's values in spyDataA..spyDataD.
int GetSpyMissionResult(Zorv_Handler& s, int missionID, const MapTileEntry* targetTile);
// Drone reconnaissance against the Z cell copy; a drone shot down costs the Attacker one drone.
int GetSpyDronesResults(Zorv_Handler& s, int spyType);
// Read from the Z cell copy and the Attacker copy.
bool showButtonResults(const Zorv_Handler& s, int spyMissionID, bool resultsSpyMission);
std::string GetSpyMissionSabotageTechText(int selectedTechID);

// The technology id (tech::Id) that sabotage index 1..20 (`spyDataA` of mission 206) names; 0 for
// other indices.
int SabotageTechnology(int selectedTechID);

}  // namespace gridfront::Spy
