#pragma once
// What the city and site screens share: the kind and level line of a title, what a level holds
// and yields, and the sound of a deal.
#include <span>
#include <string>

#include "localisation/language_data.h"
#include "state/working_copy.h"

namespace gridfront {
class Screen;
class Zorv_Handler;
}

namespace gridfront::cities {

// What an options menu loads when shown: the human's copy and tokens, and the clicked cell's copy
// and the map's range requests cleared.
void LoadForPlaceMenu(Zorv_Handler& state);
// The sound of a deal of many units (effect 2), started by the screen that made it.
void PlayDealSound(Screen& screen);

std::string Amount(int value);
// "Main city - Level: 3" of the city copy.
std::string CityKindAndLevel(const LanguageData& data, const CellCopy& city);
// "Level: 2" of the site copy.
std::string SiteLevel(const LanguageData& data, const CellCopy& site);
// The garrison room of a level, as one sentence.
std::string CityCapacityText(const LanguageData& data, int level);
std::string SiteCapacityText(const LanguageData& data, int level);
// What a site of the level yields per turn of its resource.
std::string SiteOutputText(const LanguageData& data, int level, int resourceType);

// A garrison line of a view: the unit type's name, the place copy's count and the room of a level.
struct GarrisonLine {
    int text;
    int CellCopy::*count;
    int (*room)(int level);
};
struct GarrisonBlocks {
    std::string present, room;
};
// "Garrison" and "Room" over one line per type, of the place copy at its level.
GarrisonBlocks GarrisonTexts(const LanguageData& data, std::span<const GarrisonLine> lines, const CellCopy& place,
                             int level);

}  // namespace gridfront::cities
