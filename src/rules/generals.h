#pragma once
// Commanders: generals (type 1) lead armies, admirals (type 2) lead fleets; ids 1 to 100 of each
// type. Experience levels, the 12 skills, portraits, names and the choice of a free id.
#include <span>
#include <string>

namespace gridfront::Generals {

inline constexpr int GeneralType = 1;
inline constexpr int AdmiralType = 2;
inline constexpr int MaxCommanderID = 100;

// A commander standing on the map: the caller lists every stack of the live cell store (its
// `UnitsGeneralID` and `UnitsGeneralType`); commanders carried aboard ships are not listed.
struct CommanderOnMap {
    int id = 0;
    int type = 0;
};

// One skill a commander holds.
struct SkillHeld {
    int SkillType = 0;
    int SkillLevel = 0;
};

// Portraits; id 1's portrait outside 1..100.
std::string GetGeneralSprite(int generalID);
std::string GetAdmiralSprite(int admiralID);
// The commander's name in the current language (admiral for type 2, general for any other type),
// line breaks resolved; "???" outside 1..100. The *Id form gives the language id ("" outside).
std::string GetGeneralText(int generalType, int generalID);
std::string GetGeneralTextId(int generalType, int generalID);
// "General" or "Admiral"; "???" for any other type.
std::string GetGeneralTypeText(int type);
std::string GetGeneralTypeTextId(int type);

// Level 1 to 11 from experience; 0 for negative experience.
int GetGeneralLevel(int experience);

// Highest level of skill 1..12 (0 outside), and the experience price of its next level.
int GetSkillMaxLevel(int skillID);
int GetSkillUpgradeCost(int skillID, int currentLevel);
// Extra reach of strikes: 2 with artillery (type 4) and skill 6, else 3 with battleships (type 12)
// and skill 10, else 1.
int GetSkillExtraRange(std::span<const SkillHeld> skills, std::span<const int> unitTypes);

// A free id for a new commander of the type: up to three random draws from 1..100, then the
// lowest free id; 0 when every id is in use.
int getArmyGeneralID(std::span<const CommanderOnMap> onMap);
int getFleetAdmiralID(std::span<const CommanderOnMap> onMap);
// forAI not 0: one uniform draw among the free ids; forAI 0: as getArmyGeneralID. 0 when none
// is free.
int getArmyGeneralIDForAI(int forAI, std::span<const CommanderOnMap> onMap);
int getArmyAdmiralIDForAI(int forAI, std::span<const CommanderOnMap> onMap);
// True when no commander on the map has this id and type; always true for an id of 0 or less.
bool CheckGeneralID(int generalID, int generalType, std::span<const CommanderOnMap> onMap);

}  // namespace gridfront::Generals
