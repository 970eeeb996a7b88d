/*
 * Shows a commander's skills as rows and buys their next levels. The constructor makes a row for
 * each catalogue entry and stores it at the skill's id. Fill copies the stack at
 * state.clickedPosition into state.TileZ and writes each row's description, level, price and buy
 * control from that copy. buyTechnology passes a press to BuySkill and then asks for a redraw, so
 * a new level reaches the rows by way of the map and Fill, not by a direct change to the row.
 */
#include "screens/units/pop_unit_upgrades.h"

#include <string>

#include "actions/unit_works_actions.h"
#include "localisation/text.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/generals.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace layout;
using namespace theme;
using Self = popUnitUpgrades;

constexpr int kMusic = 31, kBoughtEffect = 2;
// The header and the column titles stand above the list, which therefore starts at 84 + 28 = 112.
constexpr float kHeaderHeight = 84, kColumnsHeight = 28, kSkillRowHeight = 96;

// The columns of the rows and their headers, in fractions of the list's width.
constexpr Box kIconColumn = Columns(0, 0.07f);
constexpr Box kInfoColumn = Columns(0.07f, 0.57f).Inset(4, 2, 4, 2);
constexpr Box kLevelColumn = Columns(0.57f, 0.68f);
constexpr Box kPriceColumn = Columns(0.68f, 0.84f);
constexpr Box kBuyColumn = Columns(0.84f, 1).Inset(0, 20, 0, 20);
// Clear of the list's scroll bar, which stays at the right in either reading direction.
constexpr float kSide = 12;

// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "generalText", .kind = PartKind::Text, .in = "Body", .box = Band(Edge::Top, kHeaderHeight), .longText = true,
     .label = &Self::generalText},
    {.name = "Columns", .in = "Body", .box = Band(Edge::Top, kColumnsHeight, kHeaderHeight).Inset(kSide, 0, kSide, 0)},
    {.name = "techTypeText", .kind = PartKind::Text, .in = "Columns", .box = Columns(0, 0.2f), .textRole = TextRole::Small,
     .align = platform::TextAnchor::MiddleLeft, .label = &Self::techTypeText},
    {.name = "techInformationText", .kind = PartKind::Text, .in = "Columns", .box = Columns(0.2f, 0.57f),
     .textRole = TextRole::Small, .align = platform::TextAnchor::MiddleLeft, .label = &Self::techInformationText},
    {.name = "techLevelText", .kind = PartKind::Text, .in = "Columns", .box = kLevelColumn, .textRole = TextRole::Small,
     .align = platform::TextAnchor::MiddleCenter, .label = &Self::techLevelText},
    {.name = "techPriceText", .kind = PartKind::Text, .in = "Columns", .box = kPriceColumn, .textRole = TextRole::Small,
     .align = platform::TextAnchor::MiddleCenter, .label = &Self::techPriceText},
    {.name = "Skills", .kind = PartKind::List, .in = "Body", .box = Whole().Inset(0, kHeaderHeight + kColumnsHeight, 0, 0)},
    {.name = "CloseButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, kButtonWidth),
     .text = 10133, .caption = "closeText", .action = &Self::goBackButton, .button = &Self::closeButton},
};
// clang-format on

// The two texts of a skill's description, held and not held, for a general and for an admiral.
struct Description {
    // Each pair holds the text ids of a first and a second line; 0 as the second means there is no
    // such line.
    int held[2], notHeld[2], heldAdmiral[2], notHeldAdmiral[2];
};
// Indexed by skill id, with an empty entry at 0 so that ids need no shifting. The pairs follow the
// order of Description's members: for skill 9 not held, an admiral gets 11334 and 11349, a general
// 10477 and 10485.
constexpr Description kDescriptions[popUnitUpgrades::kSkills + 1] = {
    {},
    {{10440, 10441}, {10479, 10440}, {10440, 10441}, {10479, 10440}},
    {{10438, 10439}, {10464, 0}, {10438, 10439}, {10464, 0}},
    {{10466, 10467}, {10466, 0}, {10466, 10467}, {10466, 0}},
    {{10421, 10468}, {10421, 10480}, {10421, 11343}, {10421, 11346}},
    {{10469, 10470}, {10469, 10481}, {10469, 10470}, {10469, 10481}},
    {{10471, 10472}, {10471, 10482}, {10471, 10472}, {10471, 10482}},
    {{10473, 10474}, {10473, 10483}, {10473, 11344}, {10473, 11347}},
    {{10475, 10476}, {10475, 10484}, {10475, 11345}, {10475, 11348}},
    {{10477, 10478}, {10477, 10485}, {11334, 11335}, {11334, 11349}},
    {{10490, 10699}, {10490, 10698}, {10490, 10699}, {10490, 10698}},
    {{10696, 10701}, {10696, 10700}, {10696, 10701}, {10696, 10700}},
    {{10697, 10703}, {10697, 10702}, {10697, 10703}, {10697, 10702}},
};
// The cells a range skill adds (6 artillery, 10 battleships, 11 submarines).
int ExtraTiles(int skill) { return skill == 6 ? 2 : skill == 10 ? 3 : skill == 11 ? 1 : 0; }

// The five skills with a picture of their own, land and sea.
struct SkillIcon {
    int skill;
    // A pointer to member, so that one table serves both the constructor, which sets the field,
    // and Fill, which changes its picture.
    platform::Image* Self::*field;
    const char* picture;  // after "Images/units/icon_" and "sea_" for an admiral
};
constexpr SkillIcon kIcons[] = {
    {1, &Self::iconMines, "unit_allow_place_mines"},     {2, &Self::iconAntiMines, "unit_allow_anti_mines"},
    {4, &Self::iconJoinForces, "unit_join_forces"},      {7, &Self::iconExtraMovement, "unit_extra_movement"},
    {8, &Self::iconExtraAttack, "unit_extra_attack"},
};

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

popUnitUpgrades::popUnitUpgrades(Screens& owner) : Screen(owner, ScreenId::popUnitUpgrades) {
    music = kMusic;
    refill = Refill::OnNextFrame;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 740, "popTitle");
    popTitle = frame.title;
    BuildParts(*this, kParts);
    // "Skills" has to stay a PartKind::List in kParts, because it is used as a ScrollList here.
    auto& list = *dynamic_cast<platform::ScrollList*>(Root().Find("Skills"));
    scrollViewCheck = &list;
    // The catalogue has to cover every id from 1 to kSkills and none beyond: Fill writes through
    // the pointers of all those rows, which start as null, and the id is used directly as the
    // index.
    for (const actions::SkillEntry& skill : actions::kSkillCatalogue) {
        const std::string name = skill.row;
        SkillRow& row = rows[static_cast<std::size_t>(skill.id)];
        row.group = &AddListBlock(list, name, kSkillRowHeight, true);
        platform::Widget& inner = Place(row.group->Add<platform::Widget>("t" + name + "Row"), Whole().Inset(kSide, 0, kSide, 0));
        row.info = &AddText(inner, "t" + name + "Info", TextRole::Body, true);
        Place(*row.info, kInfoColumn);
        row.info->style.bestFitMaxSize = kBodySize;
        row.level = &AddText(inner, "t" + name + "Level", TextRole::Body);
        Place(*row.level, kLevelColumn);
        SetDesignAlignment(*row.level, platform::TextAnchor::MiddleCenter);
        row.price = &AddText(inner, "t" + name + "Price", TextRole::Body);
        Place(*row.price, kPriceColumn);
        SetDesignAlignment(*row.price, platform::TextAnchor::MiddleCenter);
        // The id is captured by value, so a later press does not depend on the loop variable.
        row.buy = &AddButton(inner, "t" + name + "Buy", ButtonRole::Main, [this, id = skill.id] { buyTechnology(id); },
                             "t" + name + "BuyTxt");
        Place(*row.buy, kBuyColumn);
        row.buyTxt = row.buy->Caption();
    }
    for (const SkillIcon& icon : kIcons) {
        // The parent of the info label is the row's inner widget, so the icon gets the same side
        // inset as the columns beside it.
        auto& image = AddImage(*rows[static_cast<std::size_t>(icon.skill)].info->Parent(), "icon" + std::string(icon.picture));
        // The same margin above and below centres the icon in the row and leaves it a height of
        // kIconSmall.
        Place(image, kIconColumn.Inset(4, (kSkillRowHeight - kIconSmall) / 2, 0, (kSkillRowHeight - kIconSmall) / 2));
        this->*icon.field = &image;
    }
}

void popUnitUpgrades::OnShown() {
    state.message = {};
    // X is loaded for the human once per showing; Fill does not load it again.
    state.getPlayerDataX(kHumanPlayerID);
}

// With no stack on the clicked cell, TileZ is not refreshed and the rows are drawn from what it
// already holds.
void popUnitUpgrades::Fill(const LanguageData& data) {
    // Id 0 stands for no text and gives an empty string.
    const auto T = [&data](int id) { return id > 0 ? Raw(data, id) : std::string(); };
    state.getTokensInformation();
    const TilePtr tile = GetTileInfo(state, state.clickedPosition);
    if (tile && tile->UnitsID > 0) {
        actions::FillStackCopy(state.TileZ, tile);
        state.getPlayerDataZ(tile->UnitsOwnership);
    }
    const CellCopy& z = state.TileZ;
    const bool admiral = z.UnitsGeneralType == Generals::AdmiralType;
    // The header prints this same amount and SkillBuyable tests it for every row, so the figure
    // shown is the one that decides.
    const int available = z.UnitsGeneralExperienceCanUsed;

    popTitle->text = Txt(data, 10458);
    // The commander's level is worked out from the experience already used, not from what is still
    // available.
    generalText->text = Prepared(T(10442) + ": " + z.UnitsGeneralName + "\r\n" + T(10448) + ": " +
                                 std::to_string(Generals::GetGeneralLevel(z.UnitsGeneralExperienceUsed)) + "\r\n" +
                                 T(10461) + ": " + Amount(available));
    techTypeText->text = Txt(data, 10221);
    techInformationText->text = Txt(data, 10234);
    techLevelText->text = Txt(data, 10235);
    techPriceText->text = Txt(data, 10462);

    for (int id = 1; id <= kSkills; ++id) {
        SkillRow& row = rows[static_cast<std::size_t>(id)];
        const int level = actions::SkillLevel(z, id);
        const int top = Generals::GetSkillMaxLevel(id);
        const bool held = level != 0;
        const Description& d = kDescriptions[id];
        const int* pair = held ? (admiral ? d.heldAdmiral : d.held) : (admiral ? d.notHeldAdmiral : d.notHeld);
        std::string info = T(pair[0]);
        if (pair[1] > 0) info += "\r\n" + T(pair[1]);
        // Replaced after the two lines are joined, so a placeholder may stand in either. Level 1
        // gives 4 - 1 = 3 turns and 10 * 1 = 10 for the check; a skill not held gives 4 and 0. The
        // placeholder names have to match the texts letter for letter.
        info = ReplaceAll(std::move(info), "{numberOfTurns}", std::to_string(4 - level));
        info = ReplaceAll(std::move(info), "{precentCheck}", std::to_string(10 * level));
        info = ReplaceAll(std::move(info), "{percentImprovement}", "10");
        info = ReplaceAll(std::move(info), "{numberOfTiles}", std::to_string(ExtraTiles(id)));
        row.info->text = Prepared(info);

        const bool manyLevels = top > 1;
        // With three levels, level 0 reads "---" and level 2 reads "2/(3)"; a skill with a single
        // level reads "0/(1)" until it is held.
        row.level->text = manyLevels && level < 1 ? "---" : std::to_string(level) + "/(" + std::to_string(top) + ")";
        const int price = actions::SkillPrice(id, level);
        row.price->text = price > 0 ? Amount(price) : "---";
        // One result drives the price's colour, the caption and the button, so they cannot
        // disagree. A price that cannot be paid still shows its number, in kDanger.
        const bool buyable = actions::SkillBuyable(id, level, available);
        row.price->style.color = buyable ? kGain : kDanger;
        row.buyTxt->text = buyable ? Txt(data, 10463) : "---";
        row.buy->interactable = buyable;
        // Rows that are not offered are filled like the others and then hidden, so each fill can
        // show or hide them afresh.
        row.group->SetActive(actions::SkillOffered(state, id, z.UnitsGeneralType));
    }
    // Set at each fill because it depends on the commander's kind: skill 4 takes
    // icon_unit_join_forces for a general and icon_sea_unit_join_forces for an admiral.
    for (const SkillIcon& icon : kIcons)
        (this->*icon.field)->SetPicture(std::string("Images/units/icon_") + (admiral ? "sea_" : "") + icon.picture);
}

void popUnitUpgrades::buyTechnology(int technologyID) {
    MapManager* map = MapManager::Instance;
    if (!map) return;
    // BuySkill decides again whatever the row showed. A refusal raises its message with this
    // screen as the one to return to; a step other than Refused or Done ends without a word.
    const actions::UnitWorkOutcome outcome = actions::BuySkill(*map, technologyID);
    using Step = actions::UnitWorkOutcome::Step;
    if (outcome.step == Step::Refused) {
        RaiseMessage(outcome.message, ReturnScreen::UnitUpgrades);
        return;
    }
    if (outcome.step != Step::Done) return;
    // Without a runner the sound is left out; the purchase has already been made.
    if (platform::Scheduler* runner = screens.RoutineRunner())
        runner->Start(this, SoundManager::PlaySoundThread(Sound::getSoundEffect(kBoughtEffect), false));
    RequestRedraw();
}

// Back() comes here too, so mapLoaded is set before the return whether the close button or Back()
// is used.
void popUnitUpgrades::goBackButton() {
    state.mapLoaded = true;
    ReturnToMap();
}

}  // namespace gridfront
