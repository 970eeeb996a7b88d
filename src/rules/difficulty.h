#pragma once
// Difficulty levels 1 (easiest) to 5: the computer players' budget shares and strategy weights,
// and what every country starts a new game with.
#include <string>

namespace gridfront::Difficulty {

// Title, description and picture of a level. Outside 1..5: "???" for the texts, level 1's picture
// outside 2..5.
std::string difficultyTitleText(int difficulty);
std::string difficultyInfoText(int difficulty);
std::string difficultyImage(int difficulty);
// The language ids behind the two texts; empty outside 1..5.
std::string difficultyTitleTextId(int difficulty);
std::string difficultyInfoTextId(int difficulty);

// Share of a computer country's budget spent on each purpose, in peace or at war.
double GetSpendingOnArmy(int difficulty, bool isAtWar);
double GetSpendingOnEconomy(int difficulty, bool isAtWar);
double GetSpendingOnSpy(int difficulty, bool isAtWar);
double GetSpendingOnRelations(int difficulty, bool isAtWar);
double GetSpendingOnTechnology(int difficulty, bool isAtWar);

// Weights of the computer players' four strategies.
float GetAiStrategyWeightDefensive(int difficulty);
float GetAiStrategyWeightExpansionist(int difficulty);
float GetAiStrategyWeightOpportunistic(int difficulty);
float GetAiStrategyWeightConquest(int difficulty);

// Money and national reserves of every country in a new game.
int SetStartGameMoney(int difficulty);
int SetStartGameReservesTroops(int difficulty);
int SetStartGameReservesAPCs(int difficulty);
int SetStartGameReservesTanks(int difficulty);
int SetStartGameReservesArtillery(int difficulty);
int SetStartGameReservesAntiAir(int difficulty);
int SetStartGameReservesInterceptors(int difficulty);

// Level of the main city at the start.
int SetStartHumanMapMainCityLevel(int difficulty);
int SetStartAIMapMainCityLevel(int difficulty);

// The first general's army of the human and of a computer country.
int SetStartHumanMapUnitTroops(int difficulty);
int SetStartHumanMapUnitAPCs(int difficulty);
int SetStartHumanMapUnitTanks(int difficulty);
int SetStartHumanMapUnitArtillery(int difficulty);
int SetStartHumanMapUnitAntiAir(int difficulty);
int SetStartAIMapUnitTroops(int difficulty);
int SetStartAIMapUnitAPCs(int difficulty);
int SetStartAIMapUnitTanks(int difficulty);
int SetStartAIMapUnitArtillery(int difficulty);
int SetStartAIMapUnitAntiAir(int difficulty);

// The first admiral's fleet of the human and of a computer country (maps with sea).
int SetStartHumanMapUnitTransportShips(int difficulty);
int SetStartHumanMapUnitBattleships(int difficulty);
int SetStartHumanMapUnitAircraftCarriers(int difficulty);
int SetStartHumanMapUnitSubmarines(int difficulty);
int SetStartAIMapUnitTransportShips(int difficulty);
int SetStartAIMapUnitBattleships(int difficulty);
int SetStartAIMapUnitAircraftCarriers(int difficulty);
int SetStartAIMapUnitSubmarines(int difficulty);

}  // namespace gridfront::Difficulty
