/*
 * Offers spying, diplomacy and war against the country that owns the clicked cell. Fill copies the
 * cell's city, resource site or stack into state.TileZ, then sets the title, picture and rows from
 * that copy. A cell without an owner only raises nothingThere_, and the next OnFrame goes back to
 * the map. The three choices prepare the shared state and open their screen through
 * OpenAgainstTarget, which takes the target country from TileZ.
 */
#include "screens/units/menu_select_unit_options_ai.h"

#include "localisation/text.h"
#include "map/cell_store.h"
#include "rules/cities.h"
#include "rules/generals.h"
#include "rules/resources_manager.h"
#include "screens/ui/parts.h"
#include "screens/units/stack_copy.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = menuSelectUnitOptionsAI;

// Values of OverlayID. They choose the title and picture and decide whether spying is offered,
// while the copying in Fill goes by the cell's ids instead.
constexpr int kCityOverlay = 1, kSiteOverlay = 2, kCommanderOverlay = 3;
// The two fives are unrelated: the first is compared with a unit type, the second with a skill
// type.
constexpr int kAntiAir = 5, kExtraAntiAirSkill = 5;
constexpr float kPictureBlock = 96;

// clang-format off
constexpr MenuOption<Self> kOptionTable[] = {
    {.name = "Spy", .text = 10582, .opens = ScreenId::menuSelectSpyOptions, .action = &Self::showSpyMissions,
     .shown = &Self::SpyOffered},
    {.name = "Diplomacy", .text = 10581, .opens = ScreenId::menuDiplomacy, .action = &Self::showDiplomacyOptions},
    {.name = "War", .text = 10583, .opens = ScreenId::menuSelectWarOptions, .action = &Self::showWarActions,
     .role = ButtonRole::Danger},
};
// clang-format on

}  // namespace

menuSelectUnitOptionsAI::menuSelectUnitOptionsAI(Screens& owner) : Screen(owner, ScreenId::menuSelectUnitOptionsAI) {
    music = 35;
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToScreen(); });
    menuTitle = frame.title;
    backButton = frame.back;
    auto& picture = AddListBlock(*frame.list, "unitImageBox", kPictureBlock);
    unitImage = &AddImage(picture, "unitImage");
    Place(*unitImage, Centred(kPictureBlock - kGap, kPictureBlock - kGap));
    rows_.Build(*this, *frame.list, kOptionTable);
    // These indices follow the order of kOptionTable; moving an entry there without changing them
    // would give the members the wrong buttons.
    OptionTextShow1 = &rows_.Row(0);
    diplomacyButton = &rows_.Row(1);
    warButton = &rows_.Row(2);
    OptionText1 = OptionTextShow1->Caption();
    OptionText2 = diplomacyButton->Caption();
    OptionText3 = warButton->Caption();
}

void menuSelectUnitOptionsAI::OnShown() {
    // Has to run before the relations are loaded, because that call takes its arguments from
    // state.Attacker.
    state.getAttackerPlayerData(1);
    state.getCountryRelationsDataAttacker(state.Attacker.PlayerID, state.Attacker.MapNumberPlayers);
    state.resetDataZ();
}

void menuSelectUnitOptionsAI::Fill(const LanguageData& data) {
    CellCopy& z = state.TileZ;
    const TilePtr tile = GetTileInfo(state, state.clickedPosition);
    // True for a missing tile and for an owner of 0 or less. Fill then stops before touching
    // TileZ, and leaving the screen is put off until OnFrame.
    nothingThere_ = !tile || tile->Ownership <= 0;
    if (nothingThere_) return;
    const MapTileEntry& t = *tile;
    z.tile = tile;
    z.Ownership = t.Ownership;
    z.OverlayID = t.OverlayID;
    z.Indicator1 = t.Indicator1;
    z.CityID = t.CityID;
    z.ResourceID = t.ResourceID;
    // Loads the owner's data, from which the city picture below takes its PlayerFlag.
    state.getPlayerDataZ(t.Ownership);
    // Clears the war choice and its result, so that an earlier war action is not carried into this
    // menu.
    state.warActionID = 0;
    state.resultsWarMission = false;

    // A cell with a city is the city's, whatever stands on it; a site's next; then the stack.
    if (t.CityID > 0) {
        // Each entry overwrites the one before, so with several entries the fields of the last
        // remain.
        for (const CitiesDataEntry& city : Items(t.CitiesData)) {
            z.CityDesignatedID = city.CityDesignatedID, z.CityOwnership = city.CityOwnership;
            z.CityLevel = city.CityLevel, z.CityDefendingTroops = city.CityDefendingTroops;
            z.CityDefendingAPCs = city.CityDefendingAPCs, z.CityDefendingTanks = city.CityDefendingTanks;
            z.CityDefendingArtillery = city.CityDefendingArtillery, z.CityDefendingAntiAir = city.CityDefendingAntiAir;
            z.CityAttacksUsed = city.CityAttacksUsed, z.CityAttacksAllow = city.CityAttacksAllow;
            z.CityMain = city.CityMain, z.CityName = city.CityName;
            if (city.CityDefendingAntiAir > 0) z.dataAntiAir = city.CityDefendingAntiAir;
        }
    } else if (t.ResourceID > 0) {
        z.dataAntiAir = 0;
        for (const ResourcesDataEntry& site : Items(t.ResourcesData)) {
            z.ResourceDesignatedID = site.ResourceDesignatedID, z.ResourceOwnership = site.ResourceOwnership;
            z.ResourceType = site.ResourceType, z.ResourceLevel = site.ResourceLevel;
            z.ResourceDefendingTroops = site.ResourceDefendingTroops, z.ResourceDefendingAPCs = site.ResourceDefendingAPCs;
            z.ResourceDefendingTanks = site.ResourceDefendingTanks;
            z.ResourceDefendingAntiAir = site.ResourceDefendingAntiAir;
            // Only a positive count is taken over. Entries with 3 and then 0 leave dataAntiAir at
            // 3, while ResourceDefendingAntiAir ends at 0.
            if (site.ResourceDefendingAntiAir > 0) z.dataAntiAir = site.ResourceDefendingAntiAir;
        }
    } else if (t.UnitsID > 0) {
        units::CopyStack(z, tile);
        // Cleared first so that a commander without the skill ends with 0 and not with the level
        // of a stack viewed earlier.
        z.tExtraAntiAirDefense = 0;
        for (const SkillsDataEntry& skill : Items(t.UnitsGeneralSkills))
            if (skill.SkillType == kExtraAntiAirSkill) z.tExtraAntiAirDefense = skill.SkillLevel;
        // UnitsData can be null, and dataAntiAir is then left alone. Otherwise it takes the size
        // of the last non-empty anti-air group and is not a sum: groups of 2 and 4 give 4.
        if (t.UnitsData) {
            z.dataAntiAir = 0;
            for (const UnitsDataEntry& group : *t.UnitsData)
                if (group.UnitType == kAntiAir && group.UnitQuantity > 0) z.dataAntiAir = group.UnitQuantity;
        }
    }

    // Title and picture follow the cell's overlay.
    std::string name;
    if (z.OverlayID == kCityOverlay) {
        name = z.CityName;
        unitImage->SetPicture(Cities::GetCitySprite(state.Z.PlayerFlag));
    } else if (z.OverlayID == kSiteOverlay) {
        name = ResourcesManager::GetFactoryResourceText(z.ResourceType);
        unitImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(z.ResourceType));
    } else {
        // Reached by any overlay other than city and site, not just kCommanderOverlay.
        name = Prepared(z.UnitsGeneralName);
        unitImage->SetPicture(z.UnitsGeneralType == Generals::AdmiralType ? Generals::GetAdmiralSprite(z.UnitsGeneralID)
                                                                          : Generals::GetGeneralSprite(z.UnitsGeneralID));
    }
    menuTitle->text = Prepared(Raw(data, 10580) + "\r\n" + Raw(data, 11032) + " " + name);
    // Comes after the copying because SpyOffered reads the overlay and owner from TileZ.
    rows_.Refresh();
}

// Cities and commanders can always be spied on. A site must belong to another country, and the
// player needs TechSatellite of 10 or more, or at least one drone together with TechDrones above
// 0. With TechSatellite 9, 2 drones and TechDrones 0 the answer is no; with TechDrones 1 it is
// yes.
bool menuSelectUnitOptionsAI::SpyOffered() const {
    const CellCopy& z = state.TileZ;
    const WorkingCopy& a = state.Attacker;
    if (z.OverlayID == kCityOverlay || z.OverlayID == kCommanderOverlay) return true;
    return z.OverlayID == kSiteOverlay && z.Ownership > 0 && a.PlayerID > 0 && z.Ownership != a.PlayerID &&
           (a.TechSatellite > 9 || (a.Drones > 0 && a.TechDrones > 0));
}

void menuSelectUnitOptionsAI::OnFrame() {
    if (nothingThere_) {
        // Cleared before leaving so that the return to the map happens once. The base class's
        // frame work is skipped for this frame.
        nothingThere_ = false;
        goBackToScreen();
        return;
    }
    Screen::OnFrame();
}

// Everything is stored before Open so that the new screen finds it in place. The target is read
// from TileZ at the moment of choice, so TileZ must still hold the cell that Fill copied.
void menuSelectUnitOptionsAI::OpenAgainstTarget(ScreenId target) {
    state.optionViewScreen = 0;
    state.mapCameraZoomPosition = 1;
    state.targetCountryID = state.TileZ.Ownership;
    Open(target);
}

void menuSelectUnitOptionsAI::showSpyMissions() {
    // Drops a mission selected earlier, so the spy menu starts with none.
    state.spySelectedMission = 0;
    OpenAgainstTarget(ScreenId::menuSelectSpyOptions);
}

void menuSelectUnitOptionsAI::showDiplomacyOptions() {
    // The diplomacy menu comes back here.
    state.screenRedirect = 1;
    OpenAgainstTarget(ScreenId::menuDiplomacy);
}

// Needs no preparation of its own, as Fill has already cleared warActionID and resultsWarMission.
void menuSelectUnitOptionsAI::showWarActions() { OpenAgainstTarget(ScreenId::menuSelectWarOptions); }

void menuSelectUnitOptionsAI::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
