/*
 * Turns one table of war actions into menu rows and decides for each row whether it is shown.
 * NeedsOf says what an action asks for, and ActionShown checks that against the target's cell
 * copy, the attacker's copy and the unlocked options. OnShown loads the attacker's copy, which
 * both ActionShown and Fill read. A choice leaves the action and the mode in the shared state,
 * where the approval screen picks them up.
 */
#include "screens/war/menu_select_war_options.h"

#include "localisation/text.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "screens/war/pop_mission_approval.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectWarOptions;

constexpr float kSubTitleHeight = 64;
constexpr int kCityOverlay = 1, kSiteOverlay = 2, kCommanderOverlay = 3;
constexpr int kGeneral = 1, kAdmiral = 2;
constexpr int kMusic = 34;

// What an action is aimed at, and what else it needs beyond a foreign owner.
enum class Aim { Stack, Army, Fleet, City, Site };
// The defaults ask for nothing beyond the aim, so a case in NeedsOf names just what its action
// adds.
struct Needs {
    Aim aim;
    bool missiles = false;
    bool sea = false;
    int option = 0;  // the unlocked game option it needs, 0 for none
};

// clang-format off
#define GRIDFRONT_WAR_ACTION(row, action, label) \
    MenuOption<Self> {.name = row, .text = label, .choose = &Self::selectedWarAction, .value = action, \
                      .shown = &Self::Shows<action>}
// The shown test takes no arguments, so the action number is bound into it as a template argument
// and has to be the same as the row's value; the macro writes both from one number. Rows may share
// a label: 108 and 109 both read 11005, but one wants a general's stack and the other an
// admiral's, so at most one of the two is shown.
constexpr MenuOption<Self> kActionTable[] = {
    GRIDFRONT_WAR_ACTION("CommandoAttackOnUnit", 102, 11000),
    GRIDFRONT_WAR_ACTION("SeekAndDestroyOnUnit", 103, 11001),
    GRIDFRONT_WAR_ACTION("DeepSeaOnUnit", 106, 11003),
    GRIDFRONT_WAR_ACTION("BombMilitaryTargetsOnLandUnit", 108, 11005),
    GRIDFRONT_WAR_ACTION("BombMilitaryTargetsOnSeaUnit", 109, 11005),
    GRIDFRONT_WAR_ACTION("BallisticAttackOnUnit", 110, 11008),
    GRIDFRONT_WAR_ACTION("NuclearAttackOnLandUnit", 111, 11009),
    GRIDFRONT_WAR_ACTION("NuclearAttackOnSeaUnit", 112, 11009),
    GRIDFRONT_WAR_ACTION("SwarmOfAttackDronesOnUnit", 113, 11010),
    GRIDFRONT_WAR_ACTION("CommandoAttackOnCountry", 202, 11000),
    GRIDFRONT_WAR_ACTION("DeepSeaOnCountry", 204, 11003),
    GRIDFRONT_WAR_ACTION("StealthAttackOnCountry", 205, 11013),
    GRIDFRONT_WAR_ACTION("BombIndustrialTargetsOnCountry", 207, 11006),
    GRIDFRONT_WAR_ACTION("BombResearchTargetsOnCountry", 208, 11007),
    GRIDFRONT_WAR_ACTION("BallisticAttackOnCountry", 209, 11008),
    GRIDFRONT_WAR_ACTION("NuclearAttackOnCountry", 210, 11009),
    GRIDFRONT_WAR_ACTION("BlackjackOnCountry", 212, 11015),
    GRIDFRONT_WAR_ACTION("BombMilitaryTargetsOnCountry", 215, 11005),
    GRIDFRONT_WAR_ACTION("BombMilitaryTargetsOnResource", 216, 11005),
    GRIDFRONT_WAR_ACTION("BallisticAttackOnResource", 217, 11008),
    GRIDFRONT_WAR_ACTION("NuclearAttackOnResource", 218, 11009),
};
#undef GRIDFRONT_WAR_ACTION
// clang-format on
static_assert(std::size(kActionTable) == menuSelectWarOptions::kOptions);

// The nuclear actions test only the stock of missiles here: the warhead level and the units an
// action needs are the approval's checks, which name what is missing.
Needs NeedsOf(int action) {
    // Action 106, for example, asks for a stack of either type, a map with sea and game option 12.
    switch (action) {
        case 102: return {.aim = Aim::Stack, .option = 11};
        case 103: case 113: return {.aim = Aim::Stack};
        case 106: return {.aim = Aim::Stack, .sea = true, .option = 12};
        case 108: return {.aim = Aim::Army};
        case 109: return {.aim = Aim::Fleet};
        case 110: return {.aim = Aim::Stack, .missiles = true};
        case 111: return {.aim = Aim::Army, .missiles = true};
        case 112: return {.aim = Aim::Fleet, .missiles = true};
        case 202: return {.aim = Aim::City, .option = 11};
        case 204: return {.aim = Aim::City, .sea = true, .option = 12};
        case 205: return {.aim = Aim::City, .sea = true, .option = 14};
        case 207: case 208: case 215: return {.aim = Aim::City};
        case 209: case 210: return {.aim = Aim::City, .missiles = true};
        case 212: return {.aim = Aim::City, .option = 13};
        case 216: return {.aim = Aim::Site};
        case 217: case 218: return {.aim = Aim::Site, .missiles = true};
        // The option -1 makes ActionShown hide the row before it looks at the target, so a new row
        // of the table stays hidden until it has a case here.
        default: return {.aim = Aim::Stack, .option = -1};
    }
}

}  // namespace

menuSelectWarOptions::menuSelectWarOptions(Screens& owner) : Screen(owner, ScreenId::menuSelectWarOptions) {
    music = kMusic;
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    // The turn's counts under the title, where their lines have the menu's width.
    auto& subtitle = AddListBlock(*frame.list, "menuSubTitleBox", kSubTitleHeight);
    menuSubTitle = &AddText(subtitle, "menuSubTitle", theme::TextRole::Small, true);
    layout::Place(*menuSubTitle, layout::Whole().Inset(theme::kGap, 0, theme::kGap, 0));
    // Built after the subtitle's block, so the turn's counts stay at the head of the list.
    rows_.Build(*this, *frame.list, kActionTable);
}

void menuSelectWarOptions::OnShown() {
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
    state.getAttackerPlayerData(1);
    state.resetPlayerDataX();
}

// An unowned cell, a missing attacker and the attacker's own cell hide every action. What remains
// must pass the aim, the missile stock, the sea and the option in turn. Action 209 on a foreign
// city is hidden with 0 missiles and shown with 1, whatever the map and the unlocked options.
bool menuSelectWarOptions::ActionShown(int action) const {
    const CellCopy& z = state.TileZ;
    const WorkingCopy& a = state.Attacker;
    const Needs needs = NeedsOf(action);
    if (needs.option < 0) return false;
    if (z.Ownership <= 0 || a.PlayerID <= 0 || z.Ownership == a.PlayerID) return false;
    // The stack is told by UnitsID but the city or site by OverlayID, so the two kinds of aim do
    // not exclude each other.
    const bool stack = z.UnitsID > 0;
    bool aimed = false;
    switch (needs.aim) {
        case Aim::Stack: aimed = stack; break;
        case Aim::Army: aimed = stack && z.UnitsGeneralType == kGeneral; break;
        case Aim::Fleet: aimed = stack && z.UnitsGeneralType == kAdmiral; break;
        case Aim::City: aimed = z.OverlayID == kCityOverlay; break;
        case Aim::Site: aimed = z.OverlayID == kSiteOverlay; break;
    }
    if (!aimed) return false;
    if (needs.missiles && a.BallisticMissiles <= 0) return false;
    if (needs.sea && !Maps::mapHaveSea(a.GameMap)) return false;
    // Option 0 returns before the array is read. A negative option has already returned above, or
    // the cast would turn -1 into a huge index.
    return needs.option == 0 || state.gameOption[static_cast<std::size_t>(needs.option)] == 1;
}

// The index in the table is also the index in rows_, because Build was given the same table. A row
// that is hidden at the moment is returned as well.
platform::Button* menuSelectWarOptions::RowOf(int action) const {
    for (std::size_t i = 0; i < std::size(kActionTable); ++i)
        if (kActionTable[i].value == action) return &rows_.Row(i);
    return nullptr;
}

void menuSelectWarOptions::Fill(const LanguageData& data) {
    // The options unlocked with tokens may have changed since the game was loaded.
    state.getTokensInformation();
    const CellCopy& z = state.TileZ;
    const WorkingCopy& a = state.Attacker;
    // Stays when the overlay and its id do not agree, such as a city overlay with CityID 0.
    std::string target = "???";
    if (z.OverlayID == kCityOverlay && z.CityID > 0) target = z.CityName;
    else if (z.OverlayID == kSiteOverlay && z.ResourceID > 0) target = ResourcesManager::GetFactoryResourceText(z.ResourceType);
    else if (z.OverlayID == kCommanderOverlay && z.UnitsID > 0) target = Prepared(z.UnitsGeneralName);
    // The menu shows the turn's allowance and use; the approval refuses an action past it.
    menuTitle->text = Prepared(ReplaceAll(Raw(data, 10995), "{warTarget}", target));
    menuSubTitle->text =
        Prepared(ReplaceAll(Raw(data, 10996), "{warActions}", Functions::getFormatedAmount(a.TechLogisticsNetwork)) +
                 "\r\n" +
                 ReplaceAll(Raw(data, 10997), "{warActionsUsed}", Functions::getFormatedAmount(a.warActionsUsed)));
    // Comes after getTokensInformation, so that the shown tests go by the current options.
    rows_.Refresh();
}

// Nothing is checked here. The mode matters as much as the number, since the approval chooses
// between its spy and war sides by it.
void menuSelectWarOptions::selectedWarAction(int actionSelected) {
    state.warSelectedMission = actionSelected;
    state.optionViewScreen = popMissionApproval::kWarMode;
    state.mapCameraZoomPosition = 1;
    OpenKeepingSound(ScreenId::popMissionApproval);
}

void menuSelectWarOptions::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
