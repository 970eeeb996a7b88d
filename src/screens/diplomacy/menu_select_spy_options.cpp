/*
 * Lists the spy missions that suit the cell held in TileZ and passes the chosen one on to the
 * approval screen. Showing the menu loads the human into the Attacker copy, and both the row tests
 * and the texts read that copy together with TileZ. Mission numbers tie everything together: they
 * select the row's test, its price and the unlocked option it may need. Choosing a row only
 * records the mission in the shared state and opens the approval; nothing is spent or carried out
 * here.
 */
#include "screens/diplomacy/menu_select_spy_options.h"

#include "combat/spy.h"
#include "localisation/text.h"
#include "rules/resources_manager.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectSpyOptions;

// Tall enough for several lines, because Fill joins the money and two limit texts with line
// breaks.
constexpr float kSubTitleHeight = 84;
constexpr int kCityOverlay = 1, kSiteOverlay = 2, kCommanderOverlay = 3;
constexpr int kMusic = 3;
constexpr int kSpyMode = 1;  // the approval's mode for a spy mission
constexpr int kSatelliteLevel = 10;

// clang-format off
#define GRIDFRONT_SPY_MISSION(row, mission, label) \
    MenuOption<Self> {.name = row, .text = label, .choose = &Self::selectedSpyAction, .value = mission, \
                      .shown = &Self::Shows<mission>}
// The hundreds of a mission number give its kind of target: 1xx for a stack of units, 2xx for a
// city, 3xx for satellite and drones. Missions 101 and 201 share one label but are separate rows,
// so both can appear on a city that also holds units.
constexpr MenuOption<Self> kMissionTable[] = {
    GRIDFRONT_SPY_MISSION("MilitaryIntelligenceOnUnit", 101, 10522),
    GRIDFRONT_SPY_MISSION("CauseDissensionOnUnit", 102, 10528),
    GRIDFRONT_SPY_MISSION("AssassinateGeneralOnUnit", 103, 10531),
    GRIDFRONT_SPY_MISSION("DisruptCommunicationOnUnit", 104, 10567),
    GRIDFRONT_SPY_MISSION("BribeGeneralOnUnit", 105, 10570),
    GRIDFRONT_SPY_MISSION("MilitaryIntelligenceOnCountry", 201, 10522),
    GRIDFRONT_SPY_MISSION("AssassinateLeaderOnCountry", 202, 10534),
    GRIDFRONT_SPY_MISSION("EconomicIntelligenceOnCountry", 203, 10537),
    GRIDFRONT_SPY_MISSION("TechnologicalIntelligenceOnCountry", 204, 10540),
    GRIDFRONT_SPY_MISSION("BombAirbaseOnCountry", 205, 10543),
    GRIDFRONT_SPY_MISSION("SabotageTechnologyOnCountry", 206, 10546),
    GRIDFRONT_SPY_MISSION("DamageEconomyOnCountry", 207, 10549),
    GRIDFRONT_SPY_MISSION("StealMoneyOnCountry", 208, 10552),
    GRIDFRONT_SPY_MISSION("FrameACountryOnCountry", 209, 10555),
    GRIDFRONT_SPY_MISSION("SabotageMissilesOnCountry", 210, 10558),
    GRIDFRONT_SPY_MISSION("RigElectionsOnCountry", 211, 10561),
    GRIDFRONT_SPY_MISSION("CyberAttackOnCountry", 212, 10564),
    GRIDFRONT_SPY_MISSION("InfiltrateWarRoomOnCountry", 213, 10573),
    GRIDFRONT_SPY_MISSION("SpySatellite", 301, 10587),
    GRIDFRONT_SPY_MISSION("SpyDrones", 302, 10588),
};
#undef GRIDFRONT_SPY_MISSION
// clang-format on
static_assert(std::size(kMissionTable) == menuSelectSpyOptions::kOptions);

// The unlocked game option a mission needs, 0 for none.
int OptionOf(int mission) {
    // The result is an index into state.gameOption: mission 208, for example, is shown only while
    // gameOption[7] is 1. Zero stands for no requirement and is never used as an index.
    switch (mission) {
        case 104: return 5;
        case 105: return 6;
        case 208: return 7;
        case 209: return 8;
        case 211: return 9;
        case 213: return 10;
        default: return 0;
    }
}

}  // namespace

// The controls are built once for all twenty missions; which rows are visible is settled later,
// when Fill refreshes them.
menuSelectSpyOptions::menuSelectSpyOptions(Screens& owner) : Screen(owner, ScreenId::menuSelectSpyOptions) {
    music = kMusic;
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    // The money and the turn's counts under the title, where their lines have the menu's width.
    auto& subtitle = AddListBlock(*frame.list, "menuSubTitleBox", kSubTitleHeight);
    menuSubTitle = &AddText(subtitle, "menuSubTitle", theme::TextRole::Small, true);
    layout::Place(*menuSubTitle, layout::Whole().Inset(theme::kGap, 0, theme::kGap, 0));
    rows_.Build(*this, *frame.list, kMissionTable);
}

// Country 1 is the human. MissionShown and Fill take its id, money and technology from the
// Attacker copy, so this load has to come before them.
void menuSelectSpyOptions::OnShown() {
    state.getAttackerPlayerData(1);
    state.resetPlayerDataX();
}

// On a foreign city without units, with no options unlocked, this shows missions 201 to 213 except
// 208, 209, 211 and 213. Adding units to that cell brings in 101, 102 and 103 as well.
bool menuSelectSpyOptions::MissionShown(int mission) const {
    const CellCopy& z = state.TileZ;
    const WorkingCopy& a = state.Attacker;
    // A cell without an owner, an attacker copy without a player and the human's own cell each
    // rule out every mission.
    if (z.Ownership <= 0 || a.PlayerID <= 0 || z.Ownership == a.PlayerID) return false;
    // Units are recognised by their id and not by the overlay, so a stack standing in a city or on
    // a site still counts.
    const bool stack = z.UnitsID > 0, city = z.OverlayID == kCityOverlay, site = z.OverlayID == kSiteOverlay;
    const int option = OptionOf(mission);
    const bool unlocked = option == 0 || state.gameOption[static_cast<std::size_t>(option)] == 1;
    if (mission >= 101 && mission <= 105) return stack && unlocked;
    if (mission >= 201 && mission <= 213) return city && unlocked;
    const bool seen = stack || city || site;
    // Satellite and drones accept any of the three targets but depend on the human's means:
    // satellite technology of at least 10, or both a drone in stock and some drone technology.
    if (mission == 301) return seen && a.TechSatellite >= kSatelliteLevel;
    if (mission == 302) return seen && a.Drones > 0 && a.TechDrones > 0;
    return false;
}

// Mission numbers have gaps, so the row is found by searching the table and not by arithmetic.
// Callers must allow for null when the number is not listed.
platform::Button* menuSelectSpyOptions::RowOf(int mission) const {
    for (std::size_t i = 0; i < std::size(kMissionTable); ++i)
        if (kMissionTable[i].value == mission) return &rows_.Row(i);
    return nullptr;
}

void menuSelectSpyOptions::Fill(const LanguageData& data) {
    // The options unlocked with tokens may have changed since the game was loaded.
    state.getTokensInformation();
    const CellCopy& z = state.TileZ;
    const WorkingCopy& a = state.Attacker;
    // Kept when the overlay is none of the three kinds, or when the matching city, resource or
    // units id is zero.
    std::string target = "???";
    if (z.OverlayID == kCityOverlay && z.CityID > 0) target = z.CityName;
    else if (z.OverlayID == kSiteOverlay && z.ResourceID > 0) target = ResourcesManager::GetFactoryResourceText(z.ResourceType);
    else if (z.OverlayID == kCommanderOverlay && z.UnitsID > 0) target = Prepared(z.UnitsGeneralName);
    // The menu shows the money and the turn's missions; the approval refuses what they cannot carry.
    std::string limits = Raw(data, 10577) + "\r\n" + Raw(data, 10693);
    // Both placeholders are filled in the joined text, so it does not matter which of the two
    // lines holds them.
    limits = ReplaceAll(std::move(limits), "{spyActions}",
                        Functions::getFormatedAmount(Spy::GetMaxSpyActions(a.TechEspionage)));
    limits = ReplaceAll(std::move(limits), "{spyActionsUsed}", Functions::getFormatedAmount(a.spyActionsUsed));
    menuTitle->text = Prepared(ReplaceAll(Raw(data, 10576), "{spyTarget}", target));
    menuSubTitle->text = Prepared(ReplaceAll(Raw(data, 10578), "{money}", Functions::getFormatedAmount(a.Money)) +
                                  "\r\n" + limits);
    // Table and rows share their order, so index i gives both the caption's button and the mission
    // number from which the price is worked out.
    for (std::size_t i = 0; i < std::size(kMissionTable); ++i) {
        const MenuOption<Self>& option = kMissionTable[i];
        rows_.Row(i).Caption()->text =
            Prepared(Raw(data, option.text) + " - " + Raw(data, 10579) + " $" +
                     Functions::getFormatedAmount(Spy::GetSpyMissionCost(option.value)));
    }
    // Comes last so that the rows are judged after the token reload above.
    rows_.Refresh();
}

// The mission and the approval mode are stored before the screen opens, since the approval
// receives them through the shared state and not as arguments.
void menuSelectSpyOptions::selectedSpyAction(int actionSelected) {
    state.spySelectedMission = actionSelected;
    state.optionViewScreen = kSpyMode;
    state.mapCameraZoomPosition = 1;
    OpenKeepingSound(ScreenId::popMissionApproval);
}

void menuSelectSpyOptions::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
