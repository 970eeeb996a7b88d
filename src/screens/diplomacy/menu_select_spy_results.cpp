/*
 * Presents the outcome of a spy mission: the two countries, an animation, a news text and, for
 * three successful intelligence missions, a report on the target. Everything is driven by the
 * shared state, where the mission, its result and the two country ids must be set before the
 * screen is shown. OnShown loads the human and starts picture and sound; Fill loads both
 * countries, picks the one report list to show and decides which follow-up buttons appear. The
 * follow-ups take over a bribed army, open a view of what was found or reveal mines, and otherwise
 * lead back to the map or the spy news.
 */
#include "screens/diplomacy/menu_select_spy_results.h"

#include <algorithm>
#include <string>

#include "actions/economy_actions.h"
#include "actions/spy_dispatch.h"
#include "combat/spy.h"
#include "localisation/language.h"
#include "localisation/text.h"
#include "map/map_manager.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"
#include "texts/information_view.h"
#include "texts/spy_news.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = menuSelectSpyResults;

// Flag number shown in place of the sender's when the mission was not the human's own.
constexpr int kUnknownFlag = 1000;
// These three missions are the ones with a report list; Fill compares the mission against them.
constexpr int kMilitaryIntelligence = 201, kEconomicIntelligence = 203, kTechnologyIntelligence = 204;
constexpr int kStackIntelligence = 101, kBribe = 105, kWarRoom = 213, kSatellite = 301, kDrones = 302;
// At exactly this value the warhead row shows a fixed text in place of its progress.
constexpr int kFullWarhead = 50;
constexpr int kUnitNames = 10202;  // the name of unit kind 1; the others follow in kind order
constexpr float kIconWidth = 72;
// A side is 64 + 72 = 136 high: the flag takes the top 64 and the text band the bottom 68, which
// leaves 4 between them.
constexpr float kFlagWidth = 96, kFlagHeight = 64, kSideHeight = kFlagHeight + 72;
constexpr float kMilitaryRowHeight = 30, kEconomyBlockHeight = 64;
// A technology row's explanation wraps at about this many characters, in lines this tall (the
// right-to-left languages' lines are spaced wider).
constexpr std::size_t kInfoCharacters = 40;
// FillTechnology multiplies the number of wrapped lines by one of these to size each row.
constexpr float kInfoLineHeight = 20, kInfoLineHeightRightToLeft = 30;

// The two sides over the result at the left; the animation over the report at the right; the
// follow-ups at the foot, the default one last.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = AtEnd(kIconWidth, kTitleBar - 24, kMargin),
     .image = &Self::menuIcon},
    {.name = "EventPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.5f).Inset(0, 0, kGap / 2, 0)},
    {.name = "SenderSide", .in = "EventPanel", .box = Columns(0, 0.5f).Inset(kMargin, kMargin, kGap / 2, 0).Tall(kSideHeight)},
    {.name = "SenderImage", .kind = PartKind::Image, .in = "SenderSide", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::SenderImage},
    {.name = "SenderText", .kind = PartKind::Text, .in = "SenderSide", .box = Band(Edge::Bottom, 68),
     .textRole = TextRole::Body, .align = TextAnchor::UpperLeft, .label = &Self::SenderText},
    {.name = "TargetSide", .in = "EventPanel", .box = Columns(0.5f, 1).Inset(kGap / 2, kMargin, kMargin, 0).Tall(kSideHeight)},
    {.name = "TargetImage", .kind = PartKind::Image, .in = "TargetSide", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::TargetImage},
    {.name = "TargetText", .kind = PartKind::Text, .in = "TargetSide", .box = Band(Edge::Bottom, 68),
     .textRole = TextRole::Body, .align = TextAnchor::UpperLeft, .label = &Self::TargetText},
    {.name = "ResultsText", .kind = PartKind::Text, .in = "EventPanel",
     .box = Whole().Inset(kMargin, kMargin + kSideHeight + kGap, kMargin, kMargin), .longText = true,
     .align = TextAnchor::UpperLeft, .label = &Self::ResultsText},
    {.name = "AnimationPanel", .kind = PartKind::Panel, .in = "Content", .box = Fractions(0.5f, 0, 1, 0.32f).Inset(kGap / 2, 0, 0, kGap / 2)},
    {.name = "Animation", .in = "AnimationPanel", .box = Fractions(0.5f, 0.5f, 0.5f, 0.5f)},
    {.name = "ReportPanel", .kind = PartKind::Panel, .in = "Content", .box = Fractions(0.5f, 0.32f, 1, 1).Inset(kGap / 2, kGap / 2, 0, 0),
     .widget = &Self::ReportPanel},
    {.name = "ScrollViewMilitaryOnCountry", .kind = PartKind::List, .in = "ReportPanel", .box = Whole(kGap),
     .list = &Self::ScrollViewMilitaryOnCountry},
    {.name = "ScrollViewEconomyOnCountry", .kind = PartKind::List, .in = "ReportPanel", .box = Whole(kGap),
     .list = &Self::ScrollViewEconomyOnCountry},
    {.name = "ScrollViewTechnologyOnCountry", .kind = PartKind::List, .in = "ReportPanel", .box = Whole(kGap),
     .list = &Self::ScrollViewTechnologyOnCountry},
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Left, kButtonWidth), .text = 10181,
     .caption = "MenuText", .action = &Self::showGameMenu, .label = &Self::MenuText, .button = &Self::menuButton},
    // The take-over and its refusal come together; showing what was found comes alone.
    {.name = "showResults_btn3", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth, kButtonWidth + kGap),
     .text = 10617, .caption = "showResults_txt3", .action = &Self::showSelectSpyResults3, .label = &Self::showResults_txt3,
     .button = &Self::showResults_btn3},
    {.name = "showResults_btn1", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth),
     .text = 10616, .buttonRole = ButtonRole::Main, .caption = "showResults_txt1", .action = &Self::showSelectSpyResults1,
     .label = &Self::showResults_txt1, .button = &Self::showResults_btn1},
    {.name = "showResults_btn2", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth),
     .text = 10596, .buttonRole = ButtonRole::Main, .caption = "showResults_txt2", .action = &Self::showSelectSpyResults2,
     .label = &Self::showResults_txt2, .button = &Self::showResults_btn2},
};
// clang-format on

// The military report's row names, in unit-kind order, then the warhead.
constexpr const char* kMilitaryNames[Self::kMilitaryRows] = {
    "Troops", "APCs", "Tanks", "Artillery", "AntiAir", "Drones", "TransportHelicopters", "AttackHelicopters",
    "Interceptors", "Bombers", "TransportShips", "Battleships", "AircraftCarriers", "Submarines", "Ballistic",
    "AntiBallistic", "Atom",
};

// The technology report's row names, in technology-id order.
constexpr const char* kTechnologyNames[kTechnologies] = {
    "MilitaryIndustry", "CommandNetwork", "LogisticsNetwork", "Espionage", "CounterEspionage", "Blackout",
    "UzbekGuards", "SafeBank", "Troops", "ArmoredVehicles", "Tanks", "Artillery", "AntiAir", "Drones",
    "TransportHelicopters", "AttackHelicopters", "Interceptors", "Bombers", "TransportShips", "Battleships",
    "Submarines", "AircraftCarriers", "NuclearWarHead", "Satellite",
};

// What a reconnaissance found, as the espionage rules record it, turned into the view it opens.
enum class Found { Nothing, Stack, City, Site };
// Mission 101 gives a stack whatever spyDataA holds, because a stack is its only target. Satellite
// and drones can be aimed at several kinds of target, so for them the recorded code decides; every
// other mission opens no view.
Found FoundBy(int mission, int spyDataA) {
    if (mission == kStackIntelligence) return Found::Stack;
    if (mission != kSatellite && mission != kDrones) return Found::Nothing;
    switch (spyDataA) {
        case Spy::ReconStack: return Found::Stack;
        case Spy::ReconCity: return Found::City;
        case Spy::ReconResourceSite: return Found::Site;
        default: return Found::Nothing;
    }
}

// Two overloads let the compiler choose the formatter by type, so 64-bit amounts are not narrowed
// to int on the way.
std::string N0(int value) { return Functions::getFormatedAmount(value); }
std::string N0(std::int64_t value) { return Functions::getFormatedAmountLong(value); }

}  // namespace

// Creates every control for all three reports up front; Fill later shows at most one list and only
// changes texts and heights.
menuSelectSpyResults::menuSelectSpyResults(Screens& owner, MapManager* map)
    : EventScreen(owner, ScreenId::menuSelectSpyResults, updateScreen), map_(map) {
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    // Has to run before the loops below, which add their rows to the lists that the parts table
    // creates.
    BuildParts(*this, kParts);
    AddAnimation(0.5f);

    for (int i = 0; i < kMilitaryRows; ++i) {
        const std::string name = kMilitaryNames[i];
        auto& row = AddListBlock(*ScrollViewMilitaryOnCountry, name, kMilitaryRowHeight);
        auto& type = AddText(row, "w" + name + "Text", TextRole::Body);
        Place(type, Columns(0, 0.6f).Inset(kGap, 0, 0, 0));
        auto& quantity = AddText(row, "w" + name + "Quantity", TextRole::Body);
        Place(quantity, Columns(0.6f, 1).Inset(0, 0, 2 * kGap, 0));
        SetDesignAlignment(quantity, TextAnchor::MiddleCenter);
        // Stored from index 0, so unit kind k sits at k - 1 and the warhead takes the slot after
        // the last kind.
        military[static_cast<std::size_t>(i)] = {&type, &quantity};
    }

    ScrollViewEconomyOnCountry->spacing = kGap / 2;
    // Each economy figure gets a box named after its label with "Block" added, and the label
    // itself is returned so that the caller can keep it.
    const auto block = [this](const char* name) {
        auto& box = AddListBlock(*ScrollViewEconomyOnCountry, std::string(name) + "Block", kEconomyBlockHeight);
        auto& text = AddText(box, name, TextRole::Body, true);
        SetDesignAlignment(text, TextAnchor::UpperLeft);
        Place(text, Whole().Inset(kGap, 0, 2 * kGap, 0));
        return &text;
    };
    TilesProfitTxt = block("TilesProfitTxt");
    CitiesTxt = block("CitiesTxt");
    FactoriesTxt = block("FactoriesTxt");
    ResourcesTxt = block("ResourcesTxt");
    TradeTxt = block("TradeTxt");
    ResearchTxt = block("ResearchTxt");

    ScrollViewTechnologyOnCountry->spacing = 4;
    for (int id = 1; id <= kTechnologies; ++id) {
        const std::string stem = std::string("t") + kTechnologyNames[id - 1];
        // Unlike the military rows, these are indexed by the technology id itself, so slot 0 stays
        // unused, while the names array still needs id - 1.
        TechnologyRow& r = technology[static_cast<std::size_t>(id)];
        // The height given here, three of the taller lines, is only a start; FillTechnology sets
        // the real one once the text is known.
        r.row = &AddListBlock(*ScrollViewTechnologyOnCountry, "tech" + std::string(kTechnologyNames[id - 1]),
                              3 * kInfoLineHeightRightToLeft, true);
        r.type = &AddText(*r.row, stem + "Type", TextRole::Body, true);
        Place(*r.type, Columns(0, 0.28f).Inset(kGap, 4, kGap / 2, 4));
        r.info = &AddText(*r.row, stem + "Info", TextRole::Small, true);
        Place(*r.info, Columns(0.28f, 0.78f).Inset(kGap / 2, 4, kGap / 2, 4));
        r.level = &AddText(*r.row, stem + "Level", TextRole::Body, true);
        Place(*r.level, Columns(0.78f, 1).Inset(kGap / 2, 4, 2 * kGap, 4));
        for (platform::Label* label : {r.type, r.info, r.level}) SetDesignAlignment(*label, TextAnchor::MiddleLeft);
    }
}

// Loads the human into the X copy, which Fill needs to tell the human's own missions from those of
// others. Animation and sound are both chosen by mission and result, so success and failure can
// differ.
void menuSelectSpyResults::OnShown() {
    state.getPlayerDataX(1);
    // FindOrAdd keeps loaded animations in the container, so a repeated outcome can use the same
    // entry again.
    gifPlayer.gifData = gifDataContainer.FindOrAdd(Animations::GetSpyGifs(state.spyMissionID, state.resultsSpyMission));
    PlayEvent(Sound::getSpySoundByOP(state.spyMissionID, state.resultsSpyMission));
}

void menuSelectSpyResults::Fill(const LanguageData& data) {
    // From here on Attacker is the country that sent the spies and Defender the one spied on; the
    // report fillers read Defender and rely on this load.
    state.getAttackerPlayerData(state.spyPrimaryCountryID);
    state.getDefenderPlayerData(state.spyTargetCountryID);
    const PlayerCopy& a = state.Attacker;
    const PlayerCopy& d = state.Defender;
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    Title->text = Txt(data, 10595);
    // The human knows its own spies; another country's stay unknown.
    if (state.spyPrimaryCountryID == state.X.PlayerID) {
        SenderImage->SetPicture(Flags::flagImage(a.PlayerFlag));
        SenderText->text = Prepared(a.CountryName);
    } else {
        SenderImage->SetPicture(Flags::flagImage(kUnknownFlag));
        SenderText->text = "???";
    }
    TargetImage->SetPicture(Flags::flagImage(d.PlayerFlag));
    TargetText->text = Prepared(d.CountryName);
    ResultsText->text = Prepared(News::SpyNewsText(state, state.spyMissionID, state.resultsSpyMission));
    const int lang = Language::GlobalLanguageVariable;
    const bool fullSize = languages::KeepsLongTextsAtFullSize(lang);
    // Languages that keep long texts at full size get no shrinking and normal line spacing. The
    // others shrink to fit, and of those only the right-to-left ones take the spacing of -1.
    ResultsText->style.bestFit = !fullSize;
    ResultsText->style.lineSpacing = !fullSize && languages::IsRightToLeft(lang) ? -1 : 1;

    // The follow-ups belong to the human's own mission just carried out.
    const bool own = !state.backToNews && state.spyPrimaryCountryID == state.X.PlayerID;
    const bool bribe = actions::BribeOffered(state);
    // Accepting and refusing the bribe appear as a pair. The second button has the same place in
    // the foot as the first, so it must stay hidden while a bribe is offered.
    showResults_btn1->SetActive(bribe);
    showResults_btn3->SetActive(bribe);
    showResults_btn2->SetActive(
        own && !bribe && Spy::showButtonResults(state, state.spyMissionID, state.resultsSpyMission));

    // A failed mission counts as report 0, which matches none of the three, so the lists and their
    // panel are all hidden.
    const int report = state.resultsSpyMission ? state.spyMissionID : 0;
    ScrollViewMilitaryOnCountry->SetActive(report == kMilitaryIntelligence);
    ScrollViewEconomyOnCountry->SetActive(report == kEconomicIntelligence);
    ScrollViewTechnologyOnCountry->SetActive(report == kTechnologyIntelligence);
    ReportPanel->SetActive(report == kMilitaryIntelligence || report == kEconomicIntelligence ||
                           report == kTechnologyIntelligence);
    if (report == kMilitaryIntelligence) {
        // The shown list becomes the one that the scrolling helper works on, so the view starts at
        // the top of the new report.
        scrollViewCheck = ScrollViewMilitaryOnCountry;
        FillMilitary(data);
    } else if (report == kEconomicIntelligence) {
        scrollViewCheck = ScrollViewEconomyOnCountry;
        FillEconomy(data);
    } else if (report == kTechnologyIntelligence) {
        scrollViewCheck = ScrollViewTechnologyOnCountry;
        FillTechnology(data);
    }
    if (scrollViewCheck) fastScrollUp();
}

// Writes one row for each unit kind and then the warhead row, all from the Defender copy that Fill
// has just loaded.
void menuSelectSpyResults::FillMilitary(const LanguageData& data) {
    const PlayerCopy& d = state.Defender;
    for (int kind = 1; kind <= kUnitTypes; ++kind) {
        const MilitaryRow& r = military[static_cast<std::size_t>(kind - 1)];
        const int* stock = d.UnitStock(kind);
        // Text ids follow the kind order: kind 3 reads 10202 + 3 - 1 = 10204.
        r.type->text = Txt(data, kUnitNames + kind - 1);
        // A kind for which the copy has no stock field comes back as null and is shown as 0.
        r.quantity->text = N0(stock ? *stock : 0);
    }
    const MilitaryRow& atom = military[kUnitTypes];
    atom.type->text = Txt(data, 10218);
    // A value of 30 is shown as "30 / 50" after its label; 50 switches to the finished text.
    atom.quantity->text = d.TechNuclearWarHead == kFullWarhead
                              ? Txt(data, 10219)
                              : Prepared(Raw(data, 10220) + ": " + std::to_string(d.TechNuclearWarHead) + " / " +
                                         std::to_string(kFullWarhead));
}

// The figures are worked out by the economy action from the shared state, so this method only
// formats them.
void menuSelectSpyResults::FillEconomy(const LanguageData& data) {
    // Pieces are fetched raw and joined first, so that Prepared runs once over the whole finished
    // text.
    const auto T = [&data](int id) { return Raw(data, id); };
    const actions::EconomyFigures f = actions::ReadSpiedEconomy(state);
    TilesProfitTxt->text = Prepared(T(10317) + ": " + N0(f.land) + " km\r\n" + T(10318) + ": $" + N0(f.landIncome));
    CitiesTxt->text = Prepared(T(10886) + ": " + N0(f.cities) + "\r\n" + T(10887) + ": $" + N0(f.cityIncome));
    FactoriesTxt->text = Prepared(T(10319) + ": " + N0(f.sites));
    ResourcesTxt->text = Prepared(T(10320) + ": $" + N0(f.resourceValue));
    TradeTxt->text = Prepared(T(10321) + ": " + N0(f.tradePartners) + "\r\n" + T(10322) + ": $" + N0(f.tradeIncome));
    ResearchTxt->text =
        Prepared(T(10323) + ": " + N0(f.researchPartners) + "\r\n" + T(10324) + ": " + std::to_string(f.researchDiscount) + "%");
}

// Fills one row for each technology of the shared table, using the spied country's levels.
// Explanation, level text and row height all depend on how the technology is priced and how long
// its text becomes.
void menuSelectSpyResults::FillTechnology(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const PlayerCopy& d = state.Defender;
    const float lineHeight =
        languages::IsRightToLeft(Language::GlobalLanguageVariable) ? kInfoLineHeightRightToLeft : kInfoLineHeight;
    for (const actions::TechnologyRow& t : actions::Technologies()) {
        TechnologyRow& r = technology[static_cast<std::size_t>(t.id)];
        // The pointer is used without a null test, so each id in the technology table must have a
        // level field in the player copy.
        const int level = *d.Technology(t.id);
        // Only flat-priced technologies can count as capped; the others keep showing their figures
        // even at or above the cap.
        const bool capped = t.pricing == actions::Pricing::Flat && level >= t.cap;
        std::string info;
        // The order of the tests matters: the commander text needs the level's limit added, and
        // protection must be caught before the general cases, which would leave out the remaining
        // turns. A description of 0 means that the text is composed by the information view.
        if (t.id == tech::CommandNetwork) {
            info = T(t.description) + "\r\n" + T(10620) + ": " + N0(InformationView::CommanderLimit(level));
        } else if (t.pricing == actions::Pricing::Protection) {
            // The spied country's own turns of protection, not the human's.
            info = InformationView::optionTextInfoA(state, InformationView::TechnologyScreen, t.id) + "\r\n" +
                   ReplaceAll(T(10262), "{numberOfTurns}", std::to_string(level));
        } else if (t.description == 0) {
            info = InformationView::optionTextInfoA(state, InformationView::TechnologyScreen, t.id);
        } else {
            info = T(t.description);
        }
        if (capped) info += " (" + T(10219) + ")";
        r.type->text = Txt(data, t.typeText);
        r.info->text = Prepared(info);
        // Protection shows one of two state texts, depending on whether any turns are left. A
        // capped technology shows a fixed text, and the rest show level and cap, such as 3/(5) for
        // level 3 of 5.
        if (t.pricing == actions::Pricing::Protection) r.level->text = Txt(data, level >= 1 ? 10260 : 10261);
        else if (capped) r.level->text = Txt(data, 10695);
        else r.level->text = N0(level) + "/(" + N0(t.cap) + ")";
        // At least three lines are reserved. A text that wraps to five lines gives a row of 5 * 20
        // + 12 = 112, or 5 * 30 + 12 = 162 in a right-to-left language.
        const float lines = static_cast<float>(std::max<std::size_t>(3, WrappedLines(info, kInfoCharacters)));
        Place(*r.row, Rect(0, 0, 10, lines * lineHeight + 12));
    }
}

// Accepts the bribed army. The offer is tested again at the moment of the click, and without an
// offer or a map the screen is simply left.
void menuSelectSpyResults::showSelectSpyResults1() {
    SoundManager::StopSound();
    if (!actions::BribeOffered(state) || !map_) return backMainScreen();
    const actions::Takeover takeover = actions::TakeOverBribedArmy(*map_);
    // A refused take-over raises its message with this screen as the place to return to, so the
    // offer is not lost by leaving for the map.
    if (takeover.message != MessageCode::None) {
        RaiseMessage(takeover.message, ReturnScreen::SpyResults);
        return;
    }
    backMainScreen();
}

// Shows what the mission found. It repeats the ownership and success tests from Fill, then tries a
// view first and the mine reveal second, and leaves the screen if neither opens anything.
void menuSelectSpyResults::showSelectSpyResults2() {
    SoundManager::StopSound();
    const bool own = !state.backToNews && state.spyPrimaryCountryID == state.X.PlayerID;
    if (!own || !state.resultsSpyMission) return backMainScreen();
    // Count is no real screen; it stands for "no view" until a find selects one.
    ScreenId view = ScreenId::Count;
    switch (FoundBy(state.spyMissionID, state.spyDataA)) {
        case Found::Stack: view = ScreenId::popUnitView; break;
        case Found::City: view = ScreenId::popCityView; break;
        case Found::Site: view = ScreenId::popResourceView; break;
        case Found::Nothing: break;
    }
    if (view != ScreenId::Count) {
        // The view goes back to the map, not to the spied place's options.
        state.spyAction = true;
        // The flag has to be up before the view opens. If the view does not open, it is lowered
        // again so that it cannot affect a later one.
        if (Open(view)) return;
        state.spyAction = false;
    }
    // Reached by mission 213 because FoundBy gives it no view. Only a spyDataA of 1 reveals the
    // mines between the two countries, and clearing mapLoaded marks the map as no longer loaded.
    if (state.spyMissionID == kWarRoom && state.spyDataA == 1 && map_) {
        map_->RevealMines(state.spyPrimaryCountryID, state.spyTargetCountryID);
        state.mapLoaded = false;
    }
    backMainScreen();
}

// Declining needs no change to the army or the map; it only leaves the screen.
void menuSelectSpyResults::showSelectSpyResults3() {
    SoundManager::StopSound();
    if (state.spyMissionID == kBribe && state.resultsSpyMission) backMainScreen();
}

// The common way out for the follow-ups. The news flag is copied and cleared before anything
// opens, so the next result is not mistaken for one opened from the news. If the spy news does not
// open, the map is the fallback.
void menuSelectSpyResults::backMainScreen() {
    SoundManager::StopSound();
    const bool toNews = state.backToNews;
    state.backToNews = false;
    if (!toNews || !Open(ScreenId::showGameNewsSpy)) ReturnToMap();
}

void menuSelectSpyResults::showGameMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
