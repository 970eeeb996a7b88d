/*
 * Presents the stored outcome of a war action from either of two sources, chosen by backToNews.
 * When it is set, the two countries come from the record's ids through the Attacker and Defender
 * copies; otherwise they come from the X copy and from the Y copy of targetCountryID. The
 * constructor builds the fixed parts and all the loss rows once, and Fill then writes texts and
 * pictures and switches rows on or off. FillSides runs before the report is composed, because it
 * also sets names in the state. The same flag decides where leaving the screen leads, and is
 * cleared on the way out.
 */
#include "screens/war/menu_select_war_results.h"

#include <algorithm>
#include <initializer_list>

#include "combat/war_catalogue.h"
#include "localisation/language.h"
#include "localisation/text.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "rules/indicators.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = menuSelectWarResults;

// Given to flagImage in place of a country's own flag when a side is not known.
constexpr int kUnknownFlag = 1000;
constexpr int kLandMines = 115, kExplodingMine = 16;
constexpr float kIconWidth = 72;
// A side is 136 tall, 64 for the flag and 72 below it. The text's band takes the lowest 68, which
// leaves 4 between the two. The report's top inset is built on the same sum, so it moves along
// when a side grows.
constexpr float kFlagWidth = 96, kFlagHeight = 64, kSideHeight = kFlagHeight + 72;
constexpr float kLossRowHeight = 30, kSmallFlag = 36;

// The two sides over the report at the left; the animation over the table of losses at the right.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = AtEnd(kIconWidth, kTitleBar - 24, kMargin),
     .image = &Self::menuIcon},
    {.name = "EventPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.5f).Inset(0, 0, kGap / 2, 0)},
    {.name = "subTitle", .kind = PartKind::Text, .in = "EventPanel", .box = Band(Edge::Top, 38).Inset(kMargin, kGap / 2, kMargin, 0),
     .textRole = TextRole::Small, .label = &Self::subTitle},
    {.name = "SenderSide", .in = "EventPanel",
     .box = Columns(0, 0.5f).Inset(kMargin, 40, kGap / 2, 0).Tall(kSideHeight)},
    {.name = "SenderImage", .kind = PartKind::Image, .in = "SenderSide", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::SenderImage},
    {.name = "SenderText", .kind = PartKind::Text, .in = "SenderSide", .box = Band(Edge::Bottom, 68),
     .textRole = TextRole::Body, .align = TextAnchor::UpperLeft, .label = &Self::SenderText},
    {.name = "TargetSide", .in = "EventPanel",
     .box = Columns(0.5f, 1).Inset(kGap / 2, 40, kMargin, 0).Tall(kSideHeight)},
    {.name = "TargetImage", .kind = PartKind::Image, .in = "TargetSide", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::TargetImage},
    {.name = "TargetText", .kind = PartKind::Text, .in = "TargetSide", .box = Band(Edge::Bottom, 68),
     .textRole = TextRole::Body, .align = TextAnchor::UpperLeft, .label = &Self::TargetText},
    {.name = "ResultsText", .kind = PartKind::Text, .in = "EventPanel",
     .box = Whole().Inset(kMargin, 40 + kSideHeight + kGap, kMargin, kMargin), .longText = true,
     .align = TextAnchor::UpperLeft, .label = &Self::ResultsText},
    {.name = "AnimationPanel", .kind = PartKind::Panel, .in = "Content", .box = Fractions(0.5f, 0, 1, 0.4f).Inset(kGap / 2, 0, 0, kGap / 2)},
    {.name = "Animation", .in = "AnimationPanel", .box = Fractions(0.5f, 0.5f, 0.5f, 0.5f)},
    {.name = "animationExtraImageShow", .in = "AnimationPanel", .box = AtEnd(96, 96, kGap), .widget = &Self::animationExtraImageShow},
    {.name = "animationExtraImage", .kind = PartKind::Image, .in = "animationExtraImageShow", .image = &Self::animationExtraImage},
    {.name = "LossPanel", .kind = PartKind::Panel, .in = "Content", .box = Fractions(0.5f, 0.4f, 1, 1).Inset(kGap / 2, kGap / 2, 0, 0)},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "LossPanel", .box = Whole(kGap), .list = &Self::lossList},
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Left, kButtonWidth), .text = 10181,
     .caption = "MenuText", .action = &Self::showGameMenu, .label = &Self::MenuText, .button = &Self::menuButton},
};
// clang-format on

// The loss rows in unit-kind order (kind = index + 1), with the actions that show them when a side
// lost units of the kind, and those that show them always.
struct LossKind {
    const char* name;
    int label;
    std::initializer_list<int> actions;
    std::initializer_list<int> always = {};
};
// As macros these action numbers can be spliced into a longer braced list, as the AntiAir entry
// does by adding 113 and 208 to the ground actions.
#define GRIDFRONT_GROUND 100, 101, 103, 104, 108, 111, 115, 200, 201, 203, 210, 211, 213, 214, 215, 216, 218
#define GRIDFRONT_AIR 107, 108, 109, 207, 208, 212, 215, 216
// The order is part of the data: the first entry is paired with AttackerLostOf(1) and the last
// with AttackerLostOf(15). Moving or inserting an entry would put the later counts under the wrong
// labels.
const LossKind kLossKinds[menuSelectWarResults::kLossRows] = {
    {"Troops", 10202, {100, 101, 102, 103, 104, 106, 108, 111, 115, 200, 201, 202, 203, 204, 210, 211, 213, 214, 215,
                       216, 218}, {110, 209, 217}},
    {"APCs", 10203, {GRIDFRONT_GROUND}},
    {"Tanks", 10204, {GRIDFRONT_GROUND}},
    {"Artillery", 10205, {GRIDFRONT_GROUND}},
    {"AntiAir", 10206, {GRIDFRONT_GROUND, 113, 208}},
    {"Drones", 10207, {113}},
    {"TransportHelicopters", 10208, {102, 106, 202, 204}},
    {"AttackHelicopters", 10209, {103}},
    {"Interceptors", 10210, {GRIDFRONT_AIR}},
    {"Bombers", 10211, {GRIDFRONT_AIR}},
    {"TransportShips", 10212, {104, 105, 106, 107, 109, 112, 114, 116, 119, 204}},
    {"Battleships", 10213, {101, 104, 105, 106, 107, 109, 112, 114, 116, 119, 203, 204, 214}},
    {"AircraftCarriers", 10214, {101, 104, 105, 107, 109, 112, 114, 116, 119, 203, 214}},
    {"Submarines", 10215, {105, 107, 112, 114, 116}, {119, 205}},
    {"Ballistic", 10216, {110, 111, 112, 209, 210, 212, 217, 218}},
};
#undef GRIDFRONT_GROUND
#undef GRIDFRONT_AIR

bool In(std::initializer_list<int> set, int action) { return std::find(set.begin(), set.end(), action) != set.end(); }

// Whether the outcome holds anything for the table: a loss of either side or any battle detail.
bool AnythingToTell(const WarRecord& w) {
    // Goes over all the kinds, whichever rows the action's own lists would show, so the table's
    // head is decided apart from its rows.
    for (int kind = 1; kind <= kUnitTypes; ++kind)
        if (w.AttackerLostOf(kind) > 0 || w.DefenderLostOf(kind) > 0) return true;
    // One positive value is enough: an aborted mission without a single loss still gets the
    // table's head.
    for (int detail : {w.wEnemyLandMines, w.wEnemySeaMines, w.wEnemyFortified, w.warNewsStep1ID, w.warNewsStep2ID,
                       w.warNewsStep3ID, w.warDogfightWonByAttacker, w.warAntiAirPenetrated, w.warMissionAborted,
                       w.wTechLostTypeID, w.wTechLostLevels, w.wOtherTechLevelsLost, w.wDefenderAAUnitsOnTarget,
                       w.wMissilesIntercepted, w.wMissilesHit, w.wIndustryAttackTypeLost, w.wIndustryAttackAttackerLost})
        if (detail > 0) return true;
    return false;
}

}  // namespace

menuSelectWarResults::menuSelectWarResults(Screens& owner)
    : EventScreen(owner, ScreenId::menuSelectWarResults, updateScreen) {
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    // Sets lossList, animationExtraImage and the other member pointers, so the lines that use them
    // have to come after it.
    BuildParts(*this, kParts);
    scrollViewCheck = lossList;
    AddAnimation(0.5f);
    Place(*animationExtraImage, Whole());

    // The table's head: the two sides' flags over their columns.
    auto& head = AddListBlock(*scrollViewCheck, "LossHead", kSmallFlag + 4);
    // The two halves of the head repeat the columns of the rows below: the attacker from 0.5 to
    // 0.75 of the width, the defender from 0.75 to 1.
    Sender = &head.Add<platform::Widget>("Sender");
    Place(*Sender, Columns(0.5f, 0.75f));
    Target = &head.Add<platform::Widget>("Target");
    Place(*Target, Columns(0.75f, 1));
    for (platform::Widget* side : {Sender, Target}) {
        // Gives the names SenderFlag and TargetFlag, by which FillSides looks these images up.
        auto& flag = AddImage(*side, side->name + "Flag");
        Place(flag, Centred(kSmallFlag * 1.5f, kSmallFlag));
    }
    for (int i = 0; i < kLossRows; ++i) {
        // Every widget name of a row derives from this one: Tanks gives wTanksTypeText,
        // wTanksAttackerText and wTanksDefenderText.
        const std::string name = kLossKinds[i].name;
        auto& row = AddListBlock(*scrollViewCheck, name, kLossRowHeight);
        auto& type = AddText(row, "w" + name + "TypeText", TextRole::Body);
        Place(type, Columns(0, 0.5f).Inset(kGap, 0, 0, 0));
        auto& attacker = AddText(row, "w" + name + "AttackerText", TextRole::Body);
        Place(attacker, Columns(0.5f, 0.75f));
        SetDesignAlignment(attacker, TextAnchor::MiddleCenter);
        auto& defender = AddText(row, "w" + name + "DefenderText", TextRole::Body);
        Place(defender, Columns(0.75f, 1));
        SetDesignAlignment(defender, TextAnchor::MiddleCenter);
        // Kept by index so that FillLosses can write the texts without searching for the widgets
        // by name.
        loss[i] = {&row, &type, &attacker, &defender};
    }
}

// Kinds count from 1 and the array from 0: kind 1 gives loss[0], kind 15 gives loss[14], and 0 or
// 16 gives null.
const menuSelectWarResults::LossRow* menuSelectWarResults::RowOfKind(int unitKind) const {
    return unitKind >= 1 && unitKind <= kLossRows ? &loss[unitKind - 1] : nullptr;
}

void menuSelectWarResults::OnShown() {
    // FillSides, Fill and the choice of report all read the X copy as the country of the human at
    // the screen.
    state.getPlayerDataX(1);
    // Without a sheet of its own the player keeps the one it had.
    if (const GifData* sheet = gifDataContainer.FindOrAdd(Animations::GetWarGifs(state.warActionID, state.resultsWarMission)))
        gifPlayer.gifData = sheet;
    PlayEvent(Sound::GetWarSoundByOP(state.warActionID, state.resultsWarMission));
}

void menuSelectWarResults::FillSides(const LanguageData& data) {
    // A side's name over its second line, when the language has one.
    const std::string line = Raw(data, 10732);
    const auto side = [&line](const std::string& name) { return Prepared(line.empty() ? name : name + "\r\n" + line); };
    const std::string unknownCountry = Raw(data, 11783);
    if (state.backToNews) {
        // Both sides are loaded from the record's ids, because the reader of a news item need not
        // be either of the two countries.
        state.getAttackerPlayerData(state.warPrimaryCountryID);
        if (state.warTargetCountryID >= 1) {
            state.getDefenderPlayerData(state.warTargetCountryID);
        } else {
            // An id below 1 names no country to load, so the Defender copy itself gets the unknown
            // flag and name. The lines that draw the target further down then need no case of
            // their own.
            state.Defender.PlayerFlag = kUnknownFlag;
            state.Defender.CountryName = unknownCountry;
        }
        // An attacker that struck unseen is known only to itself.
        if (War::showAsStealthAttack(state.warActionID, state.resultsWarMission)) {
            SenderImage->SetPicture(Flags::flagImage(state.warFlagAttacker));
            SenderText->text = side(state.warAttackerName);
        } else if (state.warPrimaryCountryID == state.X.PlayerID) {
            SenderImage->SetPicture(Flags::flagImage(state.warFlagAttacker));
            SenderText->text = state.warAttackerName;
        } else {
            SenderImage->SetPicture(Flags::flagImage(kUnknownFlag));
            SenderText->text = "???";
        }
        TargetImage->SetPicture(Flags::flagImage(state.Defender.PlayerFlag));
        TargetText->text = side(state.Defender.CountryName);
    } else {
        if (state.targetCountryID >= 1) {
            state.getPlayerDataY(state.targetCountryID);
        } else {
            // The reports name the unknown target too.
            state.Y.PlayerFlag = state.Defender.PlayerFlag = kUnknownFlag;
            state.Y.CountryName = state.warDefenderName = state.Defender.CountryName = unknownCountry;
        }
        // The human's own action: the sender is the X copy and the target the Y copy, whether
        // loaded or just filled in as unknown above.
        SenderImage->SetPicture(Flags::flagImage(state.X.PlayerFlag));
        SenderText->text = side(state.X.CountryName);
        TargetImage->SetPicture(Flags::flagImage(state.Y.PlayerFlag));
        TargetText->text = side(state.Y.CountryName);
    }
    // The flags in the table's head reuse the sprites chosen above, so this comes last and the
    // head agrees with the sides in every branch. A child that is not found, or is not an image,
    // gives a null pointer and is passed over.
    if (auto* flag = dynamic_cast<platform::Image*>(Sender->Find("SenderFlag"))) flag->sprite = SenderImage->sprite;
    if (auto* flag = dynamic_cast<platform::Image*>(Target->Find("TargetFlag"))) flag->sprite = TargetImage->sprite;
}

void menuSelectWarResults::FillLosses(const LanguageData& data) {
    const int action = state.warActionID;
    // Switched off as well as on, because the same screen object shows one action after another.
    animationExtraImageShow->SetActive(action == kLandMines);
    if (action == kLandMines) animationExtraImage->SetPicture(Indicators::GetIndicatorsSprite(kExplodingMine));
    const bool told = AnythingToTell(state);
    Sender->SetActive(told);
    Target->SetActive(told);
    // The parent is the head's block in the list, so the whole line goes and not just the two
    // flags in it.
    Sender->Parent()->SetActive(told);
    for (int i = 0; i < kLossRows; ++i) {
        const LossKind& kind = kLossKinds[i];
        const int attacker = state.AttackerLostOf(i + 1), defender = state.DefenderLostOf(i + 1);
        // With action 110 the Troops row shows even at 0 and 0, the Ballistic row only when a side
        // lost some, and the Drones row not at all, since neither of its lists holds 110.
        const bool shown = In(kind.always, action) || (In(kind.actions, action) && (attacker > 0 || defender > 0));
        loss[i].row->SetActive(shown);
        // A hidden row keeps its old texts, which are written anew in the same pass that shows it
        // again.
        if (!shown) continue;
        loss[i].type->text = Txt(data, kind.label);
        loss[i].attacker->text = Functions::getFormatedAmount(attacker);
        loss[i].defender->text = Functions::getFormatedAmount(defender);
    }
}

void menuSelectWarResults::Fill(const LanguageData& data) {
    // Must stay ahead of the report below, which is composed from the state that this call
    // completes.
    FillSides(data);
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    Title->text = Txt(data, 10716);
    subTitle->text = Txt(data, 10715);
    // Others see the observer's report; the human's own action just carried out, the attacker's.
    const bool observer = state.backToNews || state.warPrimaryCountryID != state.X.PlayerID;
    ResultsText->text = Prepared(
        observer ? News::WarNewsResultsText(state, state.warActionID, state.resultsWarMission, state.wBattleResults)
                 : News::WarNewsPlayerText(state, state.warActionID, state.resultsWarMission, state.wBattleResults));
    const int lang = Language::GlobalLanguageVariable;
    const bool fullSize = languages::KeepsLongTextsAtFullSize(lang);
    // Both settings are written on each fill, so a change of language leaves nothing behind. The
    // spacing is -1 only for a right-to-left language that is not kept at full size, and 1 for all
    // the others.
    ResultsText->style.bestFit = !fullSize;
    ResultsText->style.lineSpacing = !fullSize && languages::IsRightToLeft(lang) ? -1 : 1;
    FillLosses(data);
}

void menuSelectWarResults::backMainScreen() {
    // Read before it is cleared, because the choice of the next screen still needs it. Clearing it
    // keeps the next action's results from being taken for a news item. The map is the way out for
    // the human's own action, and also when the news screen does not open.
    const bool toNews = state.backToNews;
    state.backToNews = false;
    if (!toNews || !Open(ScreenId::showGameNewsWar)) ReturnToMap();
}

void menuSelectWarResults::showGameMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
