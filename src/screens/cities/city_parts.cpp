/*
 * Builds the texts that city and site screens show, from language entries and the level tables of
 * the rules. The sentence builders fetch an entry by number and put figures in its placeholders,
 * while the title builders read a place copy that the screen has to load first. None of them calls
 * Prepared; the menus apply it to the finished string. Two helpers act instead of building text:
 * one loads what an options menu needs, the other starts the sound of a deal.
 */
#include "screens/cities/city_parts.h"

#include "localisation/text.h"
#include "rules/cities.h"
#include "rules/resources_manager.h"
#include "screens/ui/screen.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::cities {
namespace {

std::string Raw(const LanguageData& data, int id) { return data.Field(GameTextId(id)); }

std::string Capacity(std::string text, int troops, int apcs, int tanks, int artillery, int antiAir) {
    text = ReplaceAll(std::move(text), "{maxTroops}", Amount(troops));
    text = ReplaceAll(std::move(text), "{maxAPCs}", Amount(apcs));
    text = ReplaceAll(std::move(text), "{maxTanks}", Amount(tanks));
    text = ReplaceAll(std::move(text), "{maxArtillery}", Amount(artillery));
    return ReplaceAll(std::move(text), "{maxAntiAir}", Amount(antiAir));
}

}  // namespace

void LoadForPlaceMenu(Zorv_Handler& state) {
    state.getPlayerDataX(1);
    state.getTokensInformation();
    state.resetDataZ();
}

void PlayDealSound(Screen& screen) {
    // Without a routine runner the sound is left out and the caller carries on.
    if (platform::Scheduler* runner = screen.screens.RoutineRunner())
        runner->Start(&screen, SoundManager::PlaySoundThread(Sound::getSoundEffect(2), false));
}

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

std::string CityKindAndLevel(const LanguageData& data, const CellCopy& city) {
    return Cities::MainCityText(city.CityMain) + " - " + Raw(data, 10869) + ": " + std::to_string(city.CityLevel);
}

std::string SiteLevel(const LanguageData& data, const CellCopy& site) {
    return Raw(data, 10876) + ": " + std::to_string(site.ResourceLevel);
}

std::string CityCapacityText(const LanguageData& data, int level) {
    using namespace Cities;
    return Capacity(Raw(data, 10872), GetCityTechnologyLevelDefendingTroops(level),
                    GetCityTechnologyLevelDefendingAPCs(level), GetCityTechnologyLevelDefendingTanks(level),
                    GetCityTechnologyLevelDefendingArtillery(level), GetCityTechnologyLevelDefendingAntiAir(level));
}

std::string SiteCapacityText(const LanguageData& data, int level) {
    using namespace ResourcesManager;
    // The 0 fills the artillery position, as no artillery figure is looked up for a site; an
    // {maxArtillery} in the sentence would show a formatted zero.
    return Capacity(Raw(data, 10875), GetResourceTechnologyLevelDefendingTroops(level),
                    GetResourceTechnologyLevelDefendingAPCs(level), GetResourceTechnologyLevelDefendingTanks(level), 0,
                    GetResourceTechnologyLevelDefendingAntiAir(level));
}

std::string SiteOutputText(const LanguageData& data, int level, int resourceType) {
    std::string text = ReplaceAll(Raw(data, 10877), "{units}",
                                  std::to_string(ResourcesManager::GetResourceTechnologyLevelGetEveryTurn(level)));
    return ReplaceAll(std::move(text), "{resourceType}", ResourcesManager::GetResourceText(resourceType));
}

// The level is passed apart from the copy because a CellCopy carries both a CityLevel and a
// ResourceLevel. Both blocks grow in the order of `lines`, so their rows match up.
GarrisonBlocks GarrisonTexts(const LanguageData& data, std::span<const GarrisonLine> lines, const CellCopy& place,
                             int level) {
    GarrisonBlocks blocks{Raw(data, 10882), Raw(data, 10883)};
    for (const GarrisonLine& line : lines) {
        // `count` is a member pointer, so the table of lines picks which field of the copy is
        // read. With a count of 12 and a level that has room for 40, this line ends in 12 and the
        // next in 40.
        blocks.present += "\r\n" + Raw(data, line.text) + ": " + Amount(place.*line.count);
        blocks.room += "\r\n" + Raw(data, line.text) + ": " + Amount(line.room(level));
    }
    return blocks;
}

}  // namespace gridfront::cities
