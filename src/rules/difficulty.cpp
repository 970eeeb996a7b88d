/*
 * Turns a difficulty level into budget shares, strategy weights, starting stocks, texts and a
 * picture path. The numeric getters each choose a constant table and read it through Pick, whose
 * entry 0 answers for levels outside 1 to 5. Texts take another path: Known checks the level, an
 * offset gives the text number, and RulesText produces the id and the shown text. Despite their
 * names, the SetStart functions store nothing; they return a value that the caller has to apply.
 * The tables are constant and there is no other state, so calls may come in any order.
 */
#include "rules/difficulty.h"

#include <array>

#include "rules/shown_text.h"

namespace gridfront::Difficulty {
namespace {

// Index 0 holds what any level outside 1..5 gets, then levels 1 to 5.
template <typename T>
using ByLevel = std::array<T, 6>;

// Tests the range before indexing, because operator[] on std::array does no bounds check. Levels
// 0, -1 and 6 thus all get entry 0. Each table must fill all six entries, since a missing trailing
// one would silently become 0.
template <typename T>
T Pick(const ByLevel<T>& table, int difficulty) {
    return difficulty >= 1 && difficulty <= 5 ? table[difficulty] : table[0];
}

// Budget shares: an unknown level spends like level 2.
constexpr ByLevel<double> kArmyPeace = {0.40, 0.35, 0.40, 0.50, 0.57, 0.66};
// For each level the five shares add up to 1, in peace and at war alike: level 3 at war has 0.77 +
// 0.07 + 0.10 + 0.03 + 0.03. Changing one share means adjusting another table in the same column,
// and entry 0 along with level 2.
constexpr ByLevel<double> kArmyWar = {0.75, 0.55, 0.75, 0.77, 0.83, 0.85};
constexpr ByLevel<double> kEconomyPeace = {0.30, 0.35, 0.30, 0.25, 0.20, 0.17};
constexpr ByLevel<double> kEconomyWar = {0.05, 0.20, 0.05, 0.07, 0.05, 0.05};
constexpr ByLevel<double> kSpyPeace = {0.05, 0.05, 0.05, 0.05, 0.05, 0.04};
constexpr ByLevel<double> kSpyWar = {0.10, 0.05, 0.10, 0.10, 0.08, 0.07};
constexpr ByLevel<double> kRelationsPeace = {0.05, 0.05, 0.05, 0.05, 0.05, 0.03};
constexpr ByLevel<double> kRelationsWar = {0.05, 0.05, 0.05, 0.03, 0.02, 0.01};
constexpr ByLevel<double> kTechnologyPeace = {0.20, 0.20, 0.20, 0.15, 0.13, 0.10};
constexpr ByLevel<double> kTechnologyWar = {0.05, 0.15, 0.05, 0.03, 0.02, 0.02};

// Relative weights, not percentages: the four add up to 165 at level 1 and 265 at level 5.
// Expansion is heaviest at level 1 and conquest at level 5. Entry 0 repeats level 2, as in the
// budget tables.
constexpr ByLevel<float> kDefensive = {35, 40, 35, 30, 25, 15};
constexpr ByLevel<float> kExpansionist = {90, 100, 90, 80, 70, 60};
constexpr ByLevel<float> kOpportunistic = {40, 15, 40, 60, 80, 90};
constexpr ByLevel<float> kConquest = {50, 10, 50, 70, 80, 100};

// Start values: an unknown level starts like level 1.
constexpr ByLevel<int> kMoney = {5000000, 5000000, 2500000, 1500000, 1000000, 500000};
constexpr ByLevel<int> kReserveTroops = {1000, 1000, 500, 250, 100, 50};
constexpr ByLevel<int> kReserveAPCs = {200, 200, 150, 100, 50, 25};
constexpr ByLevel<int> kReserveTanks = {150, 150, 100, 75, 50, 25};
constexpr ByLevel<int> kReserveArtillery = {125, 125, 100, 75, 50, 25};
constexpr ByLevel<int> kReserveAntiAir = {50, 50, 40, 30, 20, 10};
// The 0 at level 5 is a real start value, not a marker for an unknown level.
constexpr ByLevel<int> kReserveInterceptors = {12, 12, 5, 3, 1, 0};

// The same at every level, so difficulty does not touch the human's main city.
constexpr ByLevel<int> kHumanCityLevel = {1, 1, 1, 1, 1, 1};
// At level 5 the computer's city starts at city level 5, which earns 1000000 a turn by
// CityTechnologyLevelGetEveryTurn, against 100000 for the human's level 1.
constexpr ByLevel<int> kAICityLevel = {1, 1, 1, 2, 3, 5};

constexpr ByLevel<int> kHumanTroops = {2000, 2000, 1000, 750, 500, 250};
constexpr ByLevel<int> kHumanAPCs = {250, 250, 200, 150, 100, 50};
constexpr ByLevel<int> kHumanTanks = {150, 150, 125, 100, 75, 50};
constexpr ByLevel<int> kHumanArtillery = {50, 50, 35, 25, 15, 10};
constexpr ByLevel<int> kHumanAntiAir = {30, 30, 25, 20, 15, 10};
// Computer garrisons grow with difficulty while the human ones shrink. They are equal at level 2
// for each unit type, ships included; at level 5 it is 2500 troops against 250.
constexpr ByLevel<int> kAITroops = {750, 750, 1000, 1500, 2000, 2500};
constexpr ByLevel<int> kAIAPCs = {150, 150, 200, 250, 300, 350};
constexpr ByLevel<int> kAITanks = {100, 100, 125, 150, 175, 200};
constexpr ByLevel<int> kAIArtillery = {25, 25, 35, 50, 75, 100};
constexpr ByLevel<int> kAIAntiAir = {15, 15, 25, 30, 40, 50};

constexpr ByLevel<int> kHumanTransportShips = {25, 25, 20, 15, 10, 5};
constexpr ByLevel<int> kHumanBattleships = {7, 7, 5, 3, 2, 1};
constexpr ByLevel<int> kHumanAircraftCarriers = {5, 5, 4, 3, 2, 1};
constexpr ByLevel<int> kHumanSubmarines = {5, 5, 4, 3, 2, 1};
// Dips before it rises: 25 at level 1, 20 at level 2, then up to 35.
constexpr ByLevel<int> kAITransportShips = {25, 25, 20, 25, 30, 35};
constexpr ByLevel<int> kAIBattleships = {3, 3, 5, 6, 8, 10};
constexpr ByLevel<int> kAIAircraftCarriers = {3, 3, 4, 5, 6, 7};
constexpr ByLevel<int> kAISubmarines = {3, 3, 4, 5, 6, 7};

// Title texts are given; the description ids and the pictures are our own choice.
constexpr int kFirstTitleText = 10122;
// Both text ranges run consecutively over the five levels, so the info texts take 10134 to 10138
// and the titles 10122 to 10126.
constexpr int kFirstInfoText = 10134;

// Must accept the same range as Pick. Texts use this test instead of an entry 0, so an unknown
// level gets no borrowed title.
bool Known(int difficulty) { return difficulty >= 1 && difficulty <= 5; }

}  // namespace

// Level 3 gives text number 10122 + 3 - 1 = 10124; an unknown level gives an empty string, which
// callers must expect.
std::string difficultyTitleTextId(int difficulty) {
    return Known(difficulty) ? RulesText::GameTextId(kFirstTitleText + difficulty - 1) : std::string();
}
std::string difficultyInfoTextId(int difficulty) {
    return Known(difficulty) ? RulesText::GameTextId(kFirstInfoText + difficulty - 1) : std::string();
}
std::string difficultyTitleText(int difficulty) { return RulesText::ShownOrUnknown(difficultyTitleTextId(difficulty)); }
std::string difficultyInfoText(int difficulty) { return RulesText::ShownOrUnknown(difficultyInfoTextId(difficulty)); }
// Falls back to picture 1 where the text ids come back empty, so there is always a path: level 4
// gives difficulty_4, while 0 and 9 give difficulty_1. The path carries no file extension.
std::string difficultyImage(int difficulty) {
    const int shown = difficulty >= 2 && difficulty <= 5 ? difficulty : 1;
    return "Images/difficulty/difficulty_" + std::to_string(shown);
}

// The war flag chooses the table and the level chooses the entry. The five shares only make up a
// whole budget when all are asked for with the same level and flag.
double GetSpendingOnArmy(int d, bool war) { return Pick(war ? kArmyWar : kArmyPeace, d); }
double GetSpendingOnEconomy(int d, bool war) { return Pick(war ? kEconomyWar : kEconomyPeace, d); }
double GetSpendingOnSpy(int d, bool war) { return Pick(war ? kSpyWar : kSpyPeace, d); }
double GetSpendingOnRelations(int d, bool war) { return Pick(war ? kRelationsWar : kRelationsPeace, d); }
double GetSpendingOnTechnology(int d, bool war) { return Pick(war ? kTechnologyWar : kTechnologyPeace, d); }

float GetAiStrategyWeightDefensive(int d) { return Pick(kDefensive, d); }
float GetAiStrategyWeightExpansionist(int d) { return Pick(kExpansionist, d); }
float GetAiStrategyWeightOpportunistic(int d) { return Pick(kOpportunistic, d); }
float GetAiStrategyWeightConquest(int d) { return Pick(kConquest, d); }

// Level 4 returns 1000000, and an unknown level such as 7 returns the 5000000 of level 1, the most
// generous start.
int SetStartGameMoney(int d) { return Pick(kMoney, d); }
int SetStartGameReservesTroops(int d) { return Pick(kReserveTroops, d); }
int SetStartGameReservesAPCs(int d) { return Pick(kReserveAPCs, d); }
int SetStartGameReservesTanks(int d) { return Pick(kReserveTanks, d); }
int SetStartGameReservesArtillery(int d) { return Pick(kReserveArtillery, d); }
int SetStartGameReservesAntiAir(int d) { return Pick(kReserveAntiAir, d); }
int SetStartGameReservesInterceptors(int d) { return Pick(kReserveInterceptors, d); }

int SetStartHumanMapMainCityLevel(int d) { return Pick(kHumanCityLevel, d); }
int SetStartAIMapMainCityLevel(int d) { return Pick(kAICityLevel, d); }

int SetStartHumanMapUnitTroops(int d) { return Pick(kHumanTroops, d); }
int SetStartHumanMapUnitAPCs(int d) { return Pick(kHumanAPCs, d); }
int SetStartHumanMapUnitTanks(int d) { return Pick(kHumanTanks, d); }
int SetStartHumanMapUnitArtillery(int d) { return Pick(kHumanArtillery, d); }
int SetStartHumanMapUnitAntiAir(int d) { return Pick(kHumanAntiAir, d); }
int SetStartAIMapUnitTroops(int d) { return Pick(kAITroops, d); }
int SetStartAIMapUnitAPCs(int d) { return Pick(kAIAPCs, d); }
int SetStartAIMapUnitTanks(int d) { return Pick(kAITanks, d); }
int SetStartAIMapUnitArtillery(int d) { return Pick(kAIArtillery, d); }
int SetStartAIMapUnitAntiAir(int d) { return Pick(kAIAntiAir, d); }

int SetStartHumanMapUnitTransportShips(int d) { return Pick(kHumanTransportShips, d); }
int SetStartHumanMapUnitBattleships(int d) { return Pick(kHumanBattleships, d); }
int SetStartHumanMapUnitAircraftCarriers(int d) { return Pick(kHumanAircraftCarriers, d); }
int SetStartHumanMapUnitSubmarines(int d) { return Pick(kHumanSubmarines, d); }
int SetStartAIMapUnitTransportShips(int d) { return Pick(kAITransportShips, d); }
int SetStartAIMapUnitBattleships(int d) { return Pick(kAIBattleships, d); }
int SetStartAIMapUnitAircraftCarriers(int d) { return Pick(kAIAircraftCarriers, d); }
int SetStartAIMapUnitSubmarines(int d) { return Pick(kAISubmarines, d); }

}  // namespace gridfront::Difficulty
