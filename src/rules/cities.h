#pragma once
// City levels 1 to 10: price, income, garrison room and shelling strikes, and the city pictures.
#include <string>

namespace gridfront::Cities {

// City tile of a country: "Images/cities/city_<n>" for 2..32 (callers pass the owner's flag),
// "Images/cities/city_1" otherwise.
std::string GetCitySprite(int countryID);
// Badge of a main city or of a captured one, and its text.
std::string MainCityImage(bool cityMain);
std::string MainCityText(bool cityMain);
std::string MainCityTextId(bool cityMain);

// All 0 outside levels 1..10.
int GetCityTechnologyLevelCost(int cityLevel);
int GetCityTechnologyLevelGetEveryTurn(int cityLevel);
int GetCityTechnologyLevelAttacksAllow(int cityLevel);
int GetCityTechnologyLevelDefendingTroops(int cityLevel);
int GetCityTechnologyLevelDefendingAPCs(int cityLevel);
int GetCityTechnologyLevelDefendingTanks(int cityLevel);
int GetCityTechnologyLevelDefendingArtillery(int cityLevel);
int GetCityTechnologyLevelDefendingAntiAir(int cityLevel);
// How many guns a city of the level can fire from: the same as its artillery room.
int GetCityArtilleryQuantity(int cityLevel);

}  // namespace gridfront::Cities
