/*
 * Asks for the last confirmation of a spy mission or a war action and then has it carried out.
 * optionViewScreen is the switch between the two: it picks the texts in Fill, the sender in
 * sendAction and the menu that goBack returns to. Loading and unloading take the war side too, but
 * with titles and button texts of their own and with the map as the place to go back to. The
 * checks and effects lie behind the calls into the actions namespace, and this screen turns their
 * outcome into a message, a results screen or a return to the map.
 */
#include "screens/war/pop_mission_approval.h"

#include <algorithm>
#include <array>

#include "actions/spy_dispatch.h"
#include "actions/war_actions.h"
#include "combat/spy.h"
#include "combat/storm_at_sea.h"
#include "combat/war_catalogue.h"
#include "localisation/language.h"
#include "localisation/text.h"
#include "map/map_manager.h"
#include "rules/cities.h"
#include "rules/generals.h"
#include "rules/resources_manager.h"
#include "rules/weapons.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using platform::TextAnchor;
using Self = popMissionApproval;

constexpr int kLoad = 117, kUnload = 118, kStorm = 107;
constexpr int kTransportShipPicture = 11;
constexpr int kUnknownMission = 1000;  // the default spy picture
constexpr int kMusic = 29;
constexpr int kAdmiral = 2;
// The list's top inset in the table below is the sum of both plus two gaps, so the list moves
// along when either height changes.
constexpr float kTargetHeight = 76, kActionHeight = 60;

std::string N0(int value) { return Functions::getFormatedAmount(value); }

// The target and the limits at the top, the action with its picture below them, its information
// in a list, and the two buttons at the foot (confirming last).
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "Target", .in = "Body", .box = Band(Edge::Top, kTargetHeight)},
    {.name = "topImage", .kind = PartKind::Image, .in = "Target", .box = Rect(0, 4, kIconLarge, kIconLarge),
     .image = &Self::topImage},
    {.name = "menuSubTitle1", .kind = PartKind::Text, .in = "Target",
     .box = Whole().Inset(kIconLarge + kGap, 0, 0, kTargetHeight / 2), .textRole = TextRole::Body,
     .label = &Self::menuSubTitle1},
    {.name = "menuSubTitle2", .kind = PartKind::Text, .in = "Target",
     .box = Whole().Inset(kIconLarge + kGap, kTargetHeight / 2 - 6, 0, 0), .textRole = TextRole::Small,
     .longText = true, .label = &Self::menuSubTitle2},
    {.name = "Action", .kind = PartKind::Panel, .in = "Body", .box = Band(Edge::Top, kActionHeight, kTargetHeight + kGap)},
    {.name = "optionImage", .kind = PartKind::Image, .in = "Action",
     .box = Rect(kGap, (kActionHeight - kIconMedium) / 2, kIconMedium, kIconMedium), .image = &Self::optionImage},
    {.name = "optionTextData", .kind = PartKind::Text, .in = "Action",
     .box = Whole().Inset(kIconMedium + 2 * kGap, 0, kGap, 0), .textRole = TextRole::Title,
     .align = TextAnchor::MiddleCenter, .label = &Self::optionTextData},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "Body",
     .box = Whole().Inset(0, kTargetHeight + kActionHeight + 2 * kGap, 0, 0)},
    {.name = "CancelButton", .kind = PartKind::Button, .in = "Buttons", .box = Columns(0, 0.5f).Inset(0, 0, kGap / 2, 0),
     .caption = "cancelActionText", .action = &Self::goBack, .label = &Self::cancelActionText,
     .button = &Self::cancelButton},
    {.name = "SendButton", .kind = PartKind::Button, .in = "Buttons", .box = Columns(0.5f, 1).Inset(kGap / 2, 0, 0, 0),
     .buttonRole = ButtonRole::Main, .caption = "sendActionText", .action = &Self::sendAction,
     .label = &Self::sendActionText, .button = &Self::sendButton},
};
// clang-format on

// The information rows of the list and their widgets.
struct InfoRow {
    // Pointers to members, so that the constructor can set each label and block in a loop and Fill
    // can reach them by index.
    const char* name;
    platform::Label* Self::*text;
    platform::Widget* Self::*row;
};
// Entry i shows info[i] in Fill, whose two arrays are sized for these seven. Its loop runs over
// this table, so a new entry needs longer arrays there.
constexpr InfoRow kInfoRows[] = {
    {"optionTextInfoA", &Self::optionTextInfoA, &Self::optionTextInfoAShow},
    {"optionTextInfoB", &Self::optionTextInfoB, &Self::optionTextInfoBShow},
    {"optionTextInfoC", &Self::optionTextInfoC, &Self::optionTextInfoCShow},
    {"optionTextInfoD", &Self::optionTextInfoD, &Self::optionTextInfoDShow},
    {"optionTextInfoE", &Self::optionTextInfoE, &Self::optionTextInfoEShow},
    {"optionTextInfoF", &Self::optionTextInfoF, &Self::optionTextInfoFShow},
    {"optionTextInfoG", &Self::optionTextInfoG, &Self::optionTextInfoGShow},
};

// Room for a text of the body font across the pop-up: its lines as they wrap, counted with a
// margin for the widest of the fonts and the taller lines of the right-to-left languages.
constexpr float kLineHeight = 28;
constexpr std::size_t kCharactersPerLine = 50;
// A text that wraps to 3 lines gets 3 * 28 + 8 = 92 points.
float RowHeight(const std::string& text) {
    return static_cast<float>(WrappedLines(text, kCharactersPerLine)) * kLineHeight + 8;
}

bool Shipping(int action) { return action == kLoad || action == kUnload; }

}  // namespace

// The map is only borrowed and may be null: the pop-up still fills its texts, but sending does
// nothing.
popMissionApproval::popMissionApproval(Screens& owner, MapManager* map)
    : Screen(owner, ScreenId::popMissionApproval), map_(map) {
    music = kMusic;
    musicLooping = true;
    const PopupFrame frame = BuildPopup(620, 640, "menuTitle");
    menuTitle = frame.title;
    BuildParts(*this, kParts);
    // No member in the table receives the list, so it is looked up by name after BuildParts. The
    // name and the List kind of that entry have to stay as they are for this to work.
    scrollViewCheck = dynamic_cast<platform::ScrollList*>(frame.body->Find("scrollViewCheck"));
    scrollViewCheck->spacing = kGap / 2;
    for (const InfoRow& r : kInfoRows) {
        // One line high for now; Fill sets the height that the row's text needs.
        auto& box = AddListBlock(*scrollViewCheck, std::string(r.name) + "Show", kLineHeight);
        auto& text = AddText(box, r.name, TextRole::Body, true);
        SetDesignAlignment(text, TextAnchor::UpperLeft);
        Place(text, Whole().Inset(kGap, 0, kGap, 0));
        this->*r.text = &text;
        this->*r.row = &box;
    }
}

void popMissionApproval::OnShown() {
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
    // Fill takes the money, the limits, the counts used and the aircraft in stock from this copy.
    state.getAttackerPlayerData(1);
    state.resetPlayerDataX();
    // The list may still be scrolled down from the mission looked at before.
    fastScrollUp();
}

// Sets the top picture and hands the target's name back through `name`. Each overlay case also
// needs its id to be set. Shipping is tested after them, so loading at a cell with a city shows
// the city, and the transport ship appears only where no other target fits.
void popMissionApproval::FillTarget(const LanguageData& data, std::string& name) {
    const CellCopy& z = state.TileZ;
    const int action = state.warSelectedMission;
    // The flag of the target's owner picks the city's picture.
    WorkingCopy owner;
    // Loaded into a local copy, so the shared player copies in the state stay untouched. For an
    // unowned cell the copy keeps its initial values, and the city's picture follows from those.
    if (z.Ownership >= 1) state.getPlayerData(owner, z.Ownership);
    if (z.OverlayID == 1 && z.CityID > 0) {
        name = z.CityName;
        topImage->SetPicture(Cities::GetCitySprite(owner.PlayerFlag));
    } else if (z.OverlayID == 2 && z.ResourceID > 0) {
        name = ResourcesManager::GetFactoryResourceText(z.ResourceType);
        topImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(z.ResourceType));
    } else if (z.OverlayID == 3 && z.UnitsID > 0) {
        name = z.UnitsGeneralName;
        topImage->SetPicture(z.UnitsGeneralType == kAdmiral ? Generals::GetAdmiralSprite(z.UnitsGeneralID)
                                                            : Generals::GetGeneralSprite(z.UnitsGeneralID));
    } else if (Shipping(action)) {
        // The titles for loading and unloading name no target, so an empty name is enough.
        name.clear();
        topImage->SetPicture(Weapons::GetWeaponImage(kTransportShipPicture));
    } else {
        name = "???";
        topImage->SetPicture(Spy::GetSpyMissionSprite(kUnknownMission));
    }
    (void)data;
}

void popMissionApproval::Fill(const LanguageData& data) {
    const PlayerCopy& a = state.Attacker;
    std::string target;
    // Comes first because the titles below insert the name it finds.
    FillTarget(data, target);
    const bool spy = state.optionViewScreen == kSpyMode;
    const int action = state.warSelectedMission;
    // All seven rows are used for a spy mission, but only one or two for a war action. Starting
    // empty, the rest stay hidden and without text.
    std::array<std::string, 7> info{};
    std::array<bool, 7> shown{};

    if (spy) {
        const int m = state.spySelectedMission;
        menuTitle->text = Prepared(ReplaceAll(Raw(data, 10576), "{spyTarget}", target));
        menuSubTitle1->text = Prepared(ReplaceAll(Raw(data, 10578), "{money}", N0(a.Money)));
        // A language without one of the two lines shows the other alone.
        std::string limits = Raw(data, 10577);
        if (const std::string used = Raw(data, 10693); !used.empty()) limits += (limits.empty() ? "" : "\r\n") + used;
        // Replaced after the two lines are joined, so a placeholder is found in whichever line the
        // language puts it.
        limits = ReplaceAll(std::move(limits), "{spyActions}", N0(Spy::GetMaxSpyActions(a.TechEspionage)));
        menuSubTitle2->text = Prepared(ReplaceAll(std::move(limits), "{spyActionsUsed}", N0(a.spyActionsUsed)));
        optionImage->SetPicture(Spy::GetSpyMissionSprite(m));
        optionTextData->text = Prepared(Spy::GetSpyMissionText(m));
        // The order of these texts is the order of the rows on the screen, from A to G.
        info = {Raw(data, 11030),
                Raw(data, 10579) + " $" + N0(Spy::GetSpyMissionCost(m)),
                Raw(data, 10234),
                Spy::GetSpyMissionExplainText1(m),
                Spy::GetSpyMissionExplainText2(m),
                Spy::GetSpySuccessRateExplainText1(state, m),
                Spy::GetSpySuccessRateExplainText2(state, m)};
        shown.fill(true);
    } else {
        menuTitle->text = action == kLoad     ? Txt(data, 11700)
                          : action == kUnload ? Txt(data, 11691)
                                              : Prepared(ReplaceAll(Raw(data, 10995), "{warTarget}", target));
        menuSubTitle1->text = Prepared(ReplaceAll(Raw(data, 10996), "{warActions}", N0(a.TechLogisticsNetwork)));
        menuSubTitle2->text = Prepared(ReplaceAll(Raw(data, 10997), "{warActionsUsed}", N0(a.warActionsUsed)));
        optionImage->SetPicture(War::GetWarActionSprite(action));
        optionTextData->text = Prepared(War::GetWarActionText(action));
        if (action == kStorm) {
            // The attacking fleet and the aircraft its carriers launch, which the explanation names.
            CellCopy& source = state.TileSource;
            // Zeroed first, so that no counts of an earlier source remain when there is no map, no
            // such tile or no units on it.
            source.dataAircraftCarriers = source.dataBattleships = source.dataSubmarines = 0;
            if (map_) {
                if (const TilePtr fleet = map_->GetTileData(state.GeneralSource); fleet && fleet->UnitsData) {
                    // Returns the quantity of the first entry of the type and stops there, so it
                    // relies on a fleet holding one entry per type. A type that is missing counts
                    // as 0.
                    auto first = [&fleet](int type) {
                        for (const UnitsDataEntry& u : *fleet->UnitsData)
                            if (u.UnitType == type) return u.UnitQuantity;
                        return 0;
                    };
                    source.dataAircraftCarriers = first(unit::AircraftCarriers);
                    source.dataBattleships = first(unit::Battleships);
                    source.dataSubmarines = first(unit::Submarines);
                }
            }
            // Limited twice, by what the carriers can launch and by what the country owns: with
            // room for 8 and 5 in stock, 5 are named. The carrier count must be set before this.
            source.dataInterceptors = std::min(
                a.Interceptors, BattleCalculator::CalculateLaunchedAircraft(source.dataAircraftCarriers,
                                                                           a.TechAircraftCarriers, 7));
            source.dataBombers = std::min(
                a.Bombers, BattleCalculator::CalculateLaunchedAircraft(source.dataAircraftCarriers,
                                                                      a.TechAircraftCarriers, 3));
        }
        const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
        // Composed from the state, so it has to follow the storm's counts above.
        const std::string explanation =
            rtl ? War::GetWarMissionExplainTextRTL(state, action) : War::GetWarMissionExplainTextLTR(state, action);
        // The explanation ends in a line break, but not when the language reads right to left.
        const std::string lineEnd = rtl ? "" : "\r\n";
        if (Shipping(action)) {
            info[0] = explanation + "\r\n";
        } else {
            info[0] = Raw(data, 11031) + " - " + Raw(data, 10234) + lineEnd;
            info[1] = explanation + lineEnd;
        }
        // Loading and unloading explain themselves in one row; no row keeps another action's text.
        shown[0] = true;
        shown[1] = !Shipping(action);
    }
    sendActionText->text = action == kLoad     ? Txt(data, 11673)
                           : action == kUnload ? Txt(data, 11674)
                                               : Txt(data, 11037);
    cancelActionText->text = Txt(data, 11038);
    for (std::size_t i = 0; i < std::size(kInfoRows); ++i) {
        platform::Widget& row = *(this->*kInfoRows[i].row);
        row.SetActive(shown[i]);
        // The height follows the text, so a long explanation pushes the later rows down instead of
        // running into them.
        Place(row, Rect(0, 0, 10, RowHeight(info[i])));
        (this->*kInfoRows[i].text)->text = Prepared(info[i]);
    }
}

// With any other mode the button does nothing.
void popMissionApproval::sendAction() {
    if (state.optionViewScreen == kSpyMode) SendSpyMission();
    else if (state.optionViewScreen == kWarMode) SendWarAction();
}

void popMissionApproval::SendSpyMission() {
    if (!map_) return;
    const actions::SpyOutcome outcome = actions::SendSpyMission(*map_, state.spySelectedMission);
    // The message is raised with this approval as the screen to return to, and the selected
    // mission is left as it was, so the player comes back to the same choice.
    if (outcome.refused) {
        RaiseMessage(outcome.message, ReturnScreen::SpyMissionApproval);
        return;
    }
    // The sound goes on into the results, which show this mission, not a news item read before.
    state.backToNews = false;
    OpenOrMap(ScreenId::menuSelectSpyResults);
}

void popMissionApproval::SendWarAction() {
    if (!map_) return;
    const actions::WarOutcome outcome = actions::SendWarAction(*map_, state.warSelectedMission);
    // A refused war action brings its own return screen in the outcome, unlike a spy mission,
    // where it is fixed. NotCarriedOut leaves the pop-up open without a message.
    switch (outcome.step) {
        case actions::WarStep::Refused:
            RaiseMessage(outcome.message, outcome.returnTo);
            break;
        case actions::WarStep::CarriedOut:
            // Left set, the results would draw their two sides from a news item's record and lead
            // back to the news instead of the map.
            state.backToNews = false;
            OpenOrMap(ScreenId::menuSelectWarResults);
            break;
        case actions::WarStep::ArmedOnMap:
            // There is no outcome to show at this step, so the results screen is passed over and
            // the player goes on at the map.
            goBackToMap();
            break;
        case actions::WarStep::NotCarriedOut:
            break;
    }
}

// The selection is cleared only on the way back to a menu, where a new one is made. Loading,
// unloading and any other mode return to the map with it unchanged.
void popMissionApproval::goBack() {
    if (state.optionViewScreen == kSpyMode) {
        state.spySelectedMission = 0;
        OpenOrMap(ScreenId::menuSelectSpyOptions, false);
    } else if (state.optionViewScreen == kWarMode && !Shipping(state.warSelectedMission)) {
        state.warSelectedMission = 0;
        OpenOrMap(ScreenId::menuSelectWarOptions, false);
    } else {
        goBackToMap();
    }
}

void popMissionApproval::goBackToMap() { ReturnToMap(); }

// A target screen that does not exist is replaced by the map, so the player always has somewhere
// to go from the pop-up.
void popMissionApproval::OpenOrMap(ScreenId target, bool keepSound) {
    if (!Exists(target)) ReturnToMap();
    else if (keepSound) OpenKeepingSound(target);
    else Open(target);
}

}  // namespace gridfront
