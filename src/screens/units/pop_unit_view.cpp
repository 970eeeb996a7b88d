/*
 * Builds the pop-up about the stack on the clicked cell and refills it from the map. The
 * constructor lays the widgets out once, from top to bottom of the list; Fill then changes texts,
 * pictures and which blocks are active. Fill first copies the cell into the shared state.TileZ and
 * asks for the owner's data, and its later steps read those copies, so that order must stay. Three
 * constant tables tie overlays, skills and strikes to their text ids and numbers, and FitBlock
 * gives a block the height its text is estimated to need.
 */
#include "screens/units/pop_unit_view.h"

#include <algorithm>
#include <cmath>

#include "localisation/text.h"
#include "map/cell_store.h"
#include "rules/constants_general.h"
#include "rules/flags.h"
#include "rules/generals.h"
#include "rules/indicators.h"
#include "rules/weapons.h"
#include "screens/ui/parts.h"
#include "screens/units/stack_copy.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_economy.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;

constexpr float kWidth = kPopupMaxWidth, kHeight = 680;
// FitBlock estimates line breaks from this width, so it has to follow a change to the pop-up's
// width or to the labels' insets.
constexpr float kTextWidth = kWidth - 2 * kMargin - 2 * kGap - 8;  // inside the list, beside its bar
// A body line, and one of the taller faces of the right-to-left languages.
constexpr float kLineHeight = 24, kLineHeightRightToLeft = 34;
constexpr float kGroupWidth = 68, kGroupHeight = 64;
// The constructor fills whole rows, so the number of unit types should be a multiple of this.
// Sixteen types give rows starting at 1 and 9; eight groups of 68 with seven gaps of 4 take 572 in
// width.
constexpr int kGroupsPerRow = 8;
constexpr int kFallbackPicture = 1000;

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// The sub-title of the work on the cell: by overlay and whether the work is done.
struct Engineering {
    int overlay;
    bool done;  // counter 0; the rows with `any` set match both
    bool any;
    int picture;
    int first, second, third;  // text ids; 0 none
    const char* placeholder;   // in the second text
};
// Fill takes the first row that fits. Overlays with two rows are told apart by the counter:
// overlay 7 with counter 3 skips the done row, gets picture 2 and puts 3 into text 10510; with
// counter 0 it gets picture 3 and text 10515 alone. An overlay without a row leaves the sub-title
// hidden.
constexpr Engineering kEngineering[] = {
    {6, true, false, 13, 10516, 10496, 10519, "{precentDefense}"},
    {6, false, false, 14, 10518, 10517, 0, "{numberOfTurns}"},
    {7, true, false, 3, 10515, 0, 0, nullptr},
    {7, false, false, 2, 10507, 10510, 0, "{numberOfTurns}"},
    {8, false, true, 16, 10717, 0, 0, nullptr},
    {10, true, false, 19, 10515, 0, 0, nullptr},
    {10, false, false, 20, 10507, 10510, 0, "{numberOfTurns}"},
    {11, false, true, 18, 10717, 0, 0, nullptr},
};
// The number shown for finished work on overlay 6. The counter is 0 by then, so it can't supply
// the value.
constexpr int kFortifiedDefence = 10;

// One skill's entry: title, text, and the number its placeholder takes from the level.
struct SkillEntry {
    int title, text;         // the general's; 0: by the commander's kind below
    int titleAdmiral, textAdmiral;
    // Null together with value: the text is then used as it stands and no function is called.
    const char* placeholder;
    int (*value)(int level);
};
// Indexed by skill id minus 1, so the order must match the field table behind units::SkillField.
// Level 1 of skill 1 gives 4 - 1 = 3, level 2 of skill 2 gives 10 * 2 = 20; entries whose function
// ignores the level show a fixed number.
constexpr SkillEntry kSkillEntries[units::kSkills] = {
    {10440, 10441, 10440, 10441, "{numberOfTurns}", [](int l) { return 4 - l; }},
    {10438, 10439, 10438, 10439, "{precentCheck}", [](int l) { return 10 * l; }},
    {10466, 10467, 10466, 10467, "{numberOfTurns}", [](int l) { return 4 - l; }},
    {10421, 10468, 10421, 11343, nullptr, nullptr},
    {10469, 10470, 10469, 10470, "{percentImprovement}", [](int) { return 10; }},
    {10471, 10472, 10471, 10472, "{numberOfTiles}", [](int) { return 2; }},
    {10473, 10474, 10473, 11344, nullptr, nullptr},
    {10475, 10476, 10475, 11345, nullptr, nullptr},
    {10477, 10478, 11334, 11335, nullptr, nullptr},
    {10490, 10713, 10490, 10713, "{numberOfTiles}", [](int) { return 3; }},
    {10696, 10714, 10696, 10714, "{numberOfTiles}", [](int) { return 1; }},
    {10697, 10703, 10697, 10703, "{percentImprovement}", [](int) { return 10; }},
};

// A ranged strike of the stack, with the view's own reach (the map's rule reaches further).
struct Strike {
    // skillTiles is printed as the skill's bonus, while range computes the total reach, so it must
    // equal the difference between range with and without the skill.
    int title, techLabel, rangeText, skillText, skill, skillTiles;
    int (*range)(int level, bool skill);
};
// At technology 3 the reach is 3, or 5 with the skill; the difference is the skillTiles of 2.
constexpr Strike kArtilleryStrike{10418, 10710, 10449, 10487, 6, 2, [](int l, bool s) { return s ? l + 2 : l; }};
// At technology 2 the reach is 6, or 9 with the skill.
constexpr Strike kBattleshipStrike{10704, 10711, 10706, 10707, 10, 3,
                                   [](int l, bool s) { return s ? 3 * l + 3 : 3 * l; }};
// At technology 2 the reach is 4, or 5 with the skill.
constexpr Strike kSubmarineStrike{10705, 10712, 10708, 10709, 11, 1,
                                  [](int l, bool s) { return s ? 2 * l + 1 : 2 * l; }};


}  // namespace

// The order of the AddListBlock calls is the order on screen. The members are plain pointers kept
// so that Fill can reach the widgets without searching for them.
popUnitView::popUnitView(Screens& owner) : Screen(owner, ScreenId::popUnitView) {
    music = 13;
    const PopupFrame frame = BuildPopup(kWidth, kHeight, "menuTitle");
    menuTitle = frame.title;
    // The title keeps clear of the flag on both sides, so it stays centred in a mirror.
    Place(*menuTitle, Band(Edge::Top, 48, kGap).Inset(kMargin + kIconMedium + kGap, 0, kMargin + kIconMedium + kGap, 0));
    menuIcon = &AddImage(*frame.panel, "menuIcon");
    Place(*menuIcon, Rect(kMargin, kGap, kIconMedium, kIconMedium));
    auto& list = AddList(*frame.body, "scrollViewCheck");
    Place(list, Whole());
    list.spacing = kGap / 2;
    scrollViewCheck = &list;

    // 88 leaves 4 above and below the 80 high portrait.
    auto& head = AddListBlock(list, "CommanderBox", 88);
    optionImage = &AddImage(head, "optionImage");
    // Clear of the list's bar on either side.
    Place(*optionImage, Rect(kGap, 4, 80, 80));
    optionTextData1 = &AddText(head, "optionTextData1", TextRole::Body, true);
    Place(*optionTextData1, Whole().Inset(80 + 2 * kGap, 0, kGap, 0));
    SetDesignAlignment(*optionTextData1, TextAnchor::MiddleCenter);

    // The line height is a starting value; FitBlock sets the real one when the text is known.
    menuSubTitleShow = &AddListBlock(list, "menuSubTitleShow", kLineHeight, true);
    optionImageIndicator1 = &AddImage(*menuSubTitleShow, "optionImageIndicator1");
    Place(*optionImageIndicator1, AtEnd(kIconSmall, kIconSmall, kGap).Mirrored());
    menuSubTitle = &AddText(*menuSubTitleShow, "menuSubTitle", TextRole::Body, true);
    // The left inset keeps the text clear of the icon. Fill passes FitBlock a width reduced by the
    // same icon and gap, so the two must change together.
    Place(*menuSubTitle, Whole().Inset(kGap + kIconSmall + kGap, kGap / 2, kGap, kGap / 2));
    SetDesignAlignment(*menuSubTitle, TextAnchor::MiddleLeft);

    optionTextDataShow2 = &AddListBlock(list, "optionTextDataShow2", kLineHeight, true);
    optionImageIndicator2 = &AddImage(*optionTextDataShow2, "optionImageIndicator2");
    Place(*optionImageIndicator2, AtEnd(kIconSmall, kIconSmall, kGap).Mirrored());
    optionTextData2 = &AddText(*optionTextDataShow2, "optionTextData2", TextRole::Body, true);
    Place(*optionTextData2, Whole().Inset(kGap + kIconSmall + kGap, kGap / 2, kGap, kGap / 2));
    SetDesignAlignment(*optionTextData2, TextAnchor::MiddleCenter);

    // One letter per text block; the string needs at least kTexts letters.
    static constexpr const char* kLetters = "ABCDEFGH";
    for (int i = 0; i < kTexts; ++i) {
        const std::string letter(1, kLetters[i]);
        auto& block = AddListBlock(list, "optionTextInfo" + letter + "Show", kLineHeight, true);
        auto& text = AddText(block, "optionTextInfo" + letter, TextRole::Body, true);
        Place(text, Whole().Inset(kGap, kGap / 2, kGap, kGap / 2));
        SetDesignAlignment(text, TextAnchor::UpperLeft);
        optionTextInfoShow[static_cast<std::size_t>(i)] = &block;
        optionTextInfo[static_cast<std::size_t>(i)] = &text;
        // The unit groups' pictures come after the units' text.
        if (i != 4) continue;
        // These rows are created inside the loop, right after the fifth text, because a block's
        // place in the list comes from when it is added.
        for (int first = 1; first <= kUnitTypes; first += kGroupsPerRow) {
            auto& rowBox = AddListBlock(list, "UnitGroups" + std::to_string(first), kGroupHeight);
            auto& row = rowBox.Add<Stack>("UnitGroupRow" + std::to_string(first), Stack::Axis::Horizontal, 4);
            Place(row, Whole());
            for (int type = first; type < first + kGroupsPerRow; ++type) {
                auto& group = Place(row.Add<platform::Widget>("UnitGroup" + std::to_string(type)),
                                    Whole().Wide(kGroupWidth));
                auto& picture = AddImage(group, "UnitPicture" + std::to_string(type));
                Place(picture, Rect((kGroupWidth - 40) / 2, 0, 40, 40));
                picture.SetPicture(Weapons::GetWeaponImage(type));
                auto& quantity = AddText(group, "UnitQuantity" + std::to_string(type), TextRole::Small);
                Place(quantity, Rect(0, 42, kGroupWidth, 20));
                SetDesignAlignment(quantity, TextAnchor::MiddleCenter);
                // Slot 0 stays null because types count from 1, so loops over these arrays must
                // start at 1.
                unitGroup[static_cast<std::size_t>(type)] = &group;
                unitQuantity[static_cast<std::size_t>(type)] = &quantity;
            }
        }
    }

    // Back to the stack's options, then the default way, to the map, at the end of the row.
    auto& buttons = frame.buttons->Add<Stack>("ButtonRow", Stack::Axis::Horizontal, kGap, Stack::Align::End);
    Place(buttons, Whole());
    backButton = &AddBackButton(buttons, [this] { goBackScreen(); });
    Place(*backButton, Whole().Wide(120));
    mapButton = &AddButton(buttons, "mapButton", ButtonRole::Main, [this] { goBackToMap(); }, "mapButtonText");
    Place(*mapButton, Whole().Wide(kButtonWidth));
    PartsBuilder::FixedText(*this, *mapButton->Caption(), 10180);
}

// Estimates the height instead of measuring the label. With a width of 475 a line holds 50
// characters, so a paragraph of 120 counts as ceil(2.4) = 3 lines.
void popUnitView::FitBlock(platform::Widget& block, platform::Label& label, const std::string& text, float width) {
    label.text = text;
    // Lines as the width breaks them, with room to spare for the wider faces.
    const float charsPerLine = width / 9.5f;
    const float lineHeight =
        languages::IsRightToLeft(Language::GlobalLanguageVariable) ? kLineHeightRightToLeft : kLineHeight;
    int lines = 0;
    std::size_t start = 0;
    // The test is <= so that an empty text still counts as one line, and a text ending in a line
    // break counts the empty line after it. The last pass sets start to size + 1, which ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Counts the chars of the string, including the '\r' in front of a '\n'.
        const auto length = static_cast<float>(end - start);
        // A blank line has length 0 and would add nothing without the minimum of 1.
        lines += std::max(1, static_cast<int>(std::ceil(length / charsPerLine)));
        start = end + 1;
    }
    // The lower bound keeps a one-line block tall enough for the small icon that some blocks carry
    // beside the text.
    Place(block, Rect(0, 0, 10, std::max(static_cast<float>(lines) * lineHeight + kGap, kIconSmall + kGap)));
}

// Writes two lines and a blank one for each group: quantity with name, then technology level. The
// levels come from the state's current player Z, so getPlayerDataZ must have run for the stack's
// owner first.
std::string popUnitView::UnitList(const LanguageData& data, const std::vector<UnitsDataEntry>& groups) const {
    std::string list;
    for (const UnitsDataEntry& group : groups) {
        // Types from 15 up are listed with level 0 and skip the technology lookup.
        const int level = group.UnitType >= 15 ? 0 : state.getTechnologyByUnitPlayerZ(group.UnitType);
        list += Amount(group.UnitQuantity) + " " + Weapons::GetWeaponText(group.UnitType) + "\r\n" +
                Raw(data, 10429) + " " + std::to_string(level) + "\r\n\r\n";
    }
    return list;
}

// Runs on a screen object that is filled repeatedly, so whatever an earlier stack may have
// switched on is set again here, either way.
void popUnitView::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    Zorv_Handler& s = state;
    // A reference to the shared copy, not a local one: what is written here stays in the state
    // after the view closes.
    CellCopy& z = s.TileZ;
    const TilePtr tile = GetTileInfo(s, s.clickedPosition);
    // 1. The cell.
    const bool stack = tile && tile->UnitsID > 0;
    // stack implies a non-null tile, which is what allows the plain dereferences of tile below
    // wherever stack holds.
    if (stack) {
        units::CopyStack(z, tile);
        z.IsCarryingUnit = tile->IsCarryingUnit;
        z.LoadedUnitOriginalGeneralName = tile->LoadedUnitOriginalGeneralName;
    }
    // These belong to the cell rather than the stack, so they are copied for an empty cell too.
    if (tile) {
        z.OverlayID = tile->OverlayID;
        z.UnitsEngineeringIndicator = tile->EngineeringIndicator;
        z.Ownership = tile->Ownership;
        z.Indicator1 = tile->Indicator1;
    }
    // Needs the ownership copied above, and must come before UnitList and the reads of s.Z for
    // flag and technologies.
    s.getPlayerDataZ(z.UnitsOwnership);
    const bool admiral = z.UnitsGeneralType == Generals::AdmiralType;
    // Picks between two text ids, the general's first and the admiral's second.
    const auto kind = [admiral](int general, int admiralText) { return admiral ? admiralText : general; };

    // 2. Skills.
    const int skillEntries = stack ? units::CopySkillLevels(z, *tile) : 0;
    // 3. Units.
    for (int type = 1; type <= kUnitTypes; ++type) unitGroup[static_cast<std::size_t>(type)]->SetActive(false);
    // The loop below can only turn these on, so they must start from false.
    showArtilleryShelling = showBattleshipBombardment = showSubmarineStriking = false;
    std::string unitsText;
    if (stack) {
        unitsText = UnitList(data, Items(tile->UnitsData));
        for (const UnitsDataEntry& group : Items(tile->UnitsData)) {
            // The type is used as an array index, so numbers outside 1..kUnitTypes have to be
            // skipped here. A group with no units left keeps its picture hidden.
            if (group.UnitQuantity < 1 || group.UnitType < 1 || group.UnitType > kUnitTypes) continue;
            unitGroup[static_cast<std::size_t>(group.UnitType)]->SetActive(true);
            unitQuantity[static_cast<std::size_t>(group.UnitType)]->text = Amount(group.UnitQuantity);
            // The types 4, 12 and 14 and the quantity test above match those in CopyStrikeCounts.
            // So a raised flag means the count was written for this stack; without the flag the
            // copy may still hold an earlier stack's count, which is why the strikes below are
            // printed by flag and not by count.
            showArtilleryShelling = showArtilleryShelling || group.UnitType == 4;
            showBattleshipBombardment = showBattleshipBombardment || group.UnitType == 12;
            showSubmarineStriking = showSubmarineStriking || group.UnitType == 14;
        }
        units::CopyStrikeCounts(z, *tile);
    }

    // 4. Header.
    menuIcon->SetPicture(Flags::flagImage(s.Z.PlayerFlag));
    menuTitle->text = Txt(data, 10425);
    // 5. The army aboard.
    const std::string carried = ReplaceAll(T(11688), "{unitName}", z.LoadedUnitOriginalGeneralName);
    optionTextDataShow2->SetActive(z.IsCarryingUnit);
    optionImageIndicator2->SetPicture(Indicators::GetIndicatorsSprite(10));
    FitBlock(*optionTextDataShow2, *optionTextData2, z.IsCarryingUnit ? Prepared(carried) : std::string(),
             kTextWidth - kIconSmall - kGap);

    // 6. Portrait, name and the work on the cell.
    menuSubTitleShow->SetActive(false);
    // Without a stack the view ends here with a fallback picture and the text blocks hidden.
    // Everything below relies on this return, since it reads *tile and the commander.
    if (!stack) {
        optionImage->SetPicture(Indicators::GetIndicatorsSprite(kFallbackPicture));
        optionTextData1->text.clear();
        for (int i = 0; i < kTexts; ++i) optionTextInfoShow[static_cast<std::size_t>(i)]->SetActive(false);
        return;
    }
    // Admirals and generals have separate sets of pictures, so the id has to be looked up by the
    // commander's type.
    optionImage->SetPicture(admiral ? Generals::GetAdmiralSprite(z.UnitsGeneralID)
                                    : Generals::GetGeneralSprite(z.UnitsGeneralID));
    optionTextData1->text = Prepared(Generals::GetGeneralTypeText(z.UnitsGeneralType) + "\r\n" +
                                     Prepared(z.UnitsGeneralName));
    for (const Engineering& e : kEngineering) {
        const int counter = z.UnitsEngineeringIndicator;
        // A done row needs counter 0 and a running row at least 1; rows with any set skip the
        // counter test.
        if (e.overlay != z.OverlayID || !(e.any || (e.done ? counter == 0 : counter >= 1))) continue;
        std::string text = T(e.first);
        if (e.second) {
            const int value = e.overlay == 6 && e.done ? kFortifiedDefence : z.UnitsEngineeringIndicator;
            text += "\r\n" + ReplaceAll(T(e.second), e.placeholder, std::to_string(value));
        }
        if (e.third) text += "\r\n" + T(e.third);
        FitBlock(*menuSubTitleShow, *menuSubTitle, Prepared(text), kTextWidth - kIconSmall - kGap);
        optionImageIndicator1->SetPicture(Indicators::GetIndicatorsSprite(e.picture));
        menuSubTitleShow->SetActive(true);
        break;
    }
    // Placed after the loop so that this picture replaces the one the matching row has set.
    if (z.Indicator1 >= 1) optionImageIndicator1->SetPicture(Indicators::GetIndicatorsSprite(8));

    // 7. The commander, with the turn cost the pass charges.
    z.UnitsGeneralExperienceCanUsed =
        z.UnitsGeneralExperienceGot > 0 ? z.UnitsGeneralExperienceGot - z.UnitsGeneralExperienceUsed : 0;
    // The level follows from the experience used, not from what was got: with 500 got and 300
    // used, 200 can still be spent and the level is that of 300.
    const int level = Generals::GetGeneralLevel(z.UnitsGeneralExperienceUsed);
    const int cost = PassTurnEconomy::StackTurnCost(*tile);
    std::string costs = T(kind(10494, 10078)) + "\r\n";
    // A cost of 0 gets the total line alone; otherwise the base cost and the cost per level are
    // listed before the total.
    if (cost == 0) {
        costs += T(kind(10493, 10077)) + ": $0";
    } else {
        costs += T(kind(10491, 11351)) + ": $" + Amount(Constants::GeneralTurnBaseCost) + "\r\n" +
                 ReplaceAll(T(kind(10492, 10080)), "{costPerLevel}", Amount(Constants::GeneralTurnExtraLevelCost)) +
                 "\r\n" + T(kind(10493, 10077)) + ": $" + Amount(cost);
    }
    // Starts with empty strings; a slot that stays empty has its block hidden at the end.
    std::vector<std::string> texts(kTexts);
    texts[0] = Prepared(T(10426) + ": " + Flags::flagText(s.Z.PlayerFlag) + "\r\n" + T(kind(10442, 11333)) + ": " +
                        Prepared(z.UnitsGeneralName) + "\r\n" + T(kind(10448, 10079)) + ": " + Amount(level) + "\r\n" +
                        T(10443) + ": " + Amount(z.UnitsGeneralExperienceGot) + "\r\n" + T(10459) + ": " +
                        Amount(z.UnitsGeneralExperienceUsed) + "\r\n" + T(10460) + ": " +
                        Amount(z.UnitsGeneralExperienceCanUsed) + "\r\n\r\n" + costs);

    // 8. Moves and attacks; a stack cut off by enemy agents has none.
    std::string moves;
    // The movement counters are zeroed in the copy before the lines below print them. The tile
    // keeps its own values, and the next CopyStack brings them back.
    if (z.Indicator1 >= 1) {
        moves = ReplaceAll(T(10612), "{turnsNumber}", std::to_string(z.Indicator1)) + "\r\n";
        z.UnitsMovementUsed = z.UnitsMovementAllow = 0;
    }
    moves += T(10430) + ": " + Amount(z.UnitsMovementUsed) + "\r\n" + T(10431) + ": " + Amount(z.UnitsMovementAllow) +
             "\r\n" + T(10432) + ": " + Amount(z.UnitsAttacksUsed) + "\r\n" + T(10433) + ": " +
             Amount(z.UnitsAttacksAllow) + "\r\n";
    texts[1] = Prepared(moves);

    // 9. Strikes from afar.
    std::string strikes;
    // Appends one strike's paragraph. The skill works as a switch here: its level does not change
    // the reach. Artillery at technology 3 with the skill prints 5 tiles, then the skill's line
    // with 2.
    const auto strike = [&](const Strike& k, int quantity, int technology, bool withSkill) {
        const std::string tiles = std::to_string(k.range(technology, withSkill));
        strikes += T(k.title) + ": " + Weapons::GetCheckStatusText(quantity) + "\r\n" + T(10447) + ": " +
                   Amount(quantity) + "\r\n" + T(k.techLabel) + ": " + Amount(technology) + "\r\n" +
                   ReplaceAll(T(k.rangeText), "{numberOfTiles}", tiles) + "\r\n";
        if (withSkill)
            strikes += ReplaceAll(T(k.skillText), "{numberOfTiles}", std::to_string(k.skillTiles)) + "\r\n";
        strikes += "\r\n";
    };
    if (showArtilleryShelling)
        strike(kArtilleryStrike, z.numberArtilleryShelling, s.Z.TechArtillery, z.tExtraRangeArtillery >= 1);
    if (showBattleshipBombardment)
        strike(kBattleshipStrike, z.numberBattleshipBombardment, s.Z.TechBattleships, z.tExtraRangeBattleships >= 1);
    if (showSubmarineStriking)
        strike(kSubmarineStrike, z.numberSubmarineStriking, s.Z.TechSubmarines, z.tExtraRangeSubmarines >= 1);
    texts[2] = Prepared(strikes);

    // 10. Skills held.
    std::string skills = T(kind(10465, 11342)) + "\r\n";
    for (int id = 1; id <= units::kSkills; ++id) {
        // SkillField returns a field for each id from 1 to kSkills, so the pointer can be used
        // without a null test.
        const int held = z.*units::SkillField(id);
        if (held < 1) continue;
        const SkillEntry& e = kSkillEntries[id - 1];
        std::string text = T(admiral ? e.textAdmiral : e.text);
        // The held level goes through the entry's function: skill 1 at level 3 prints 4 - 3 = 1.
        if (e.placeholder) text = ReplaceAll(text, e.placeholder, std::to_string(e.value(held)));
        skills += T(admiral ? e.titleAdmiral : e.title) + "\r\n" + text + "\r\n\r\n";
    }
    texts[3] = Prepared(skills);
    // 11, 12. The units, and the army aboard.
    texts[4] = Prepared(unitsText);
    // The carried units are listed with the technology of the same owner as the fleet.
    if (z.IsCarryingUnit) texts[5] = Prepared(carried + "\r\n" + UnitList(data, Items(tile->LoadedUnitData)));

    // 13. Which blocks show: the skills only with a skill entry; an empty text takes no room.
    for (int i = 0; i < kTexts; ++i) {
        FitBlock(*optionTextInfoShow[static_cast<std::size_t>(i)], *optionTextInfo[static_cast<std::size_t>(i)],
                 texts[static_cast<std::size_t>(i)], kTextWidth);
        // The skills text has a heading and so is not empty even without skills; that block goes
        // by the number of skill entries instead.
        const bool shown = i == 3 ? skillEntries >= 1 : !texts[static_cast<std::size_t>(i)].empty();
        optionTextInfoShow[static_cast<std::size_t>(i)]->SetActive(shown);
    }
}

void popUnitView::goBackToMap() { ReturnToMap(); }

void popUnitView::goBackScreen() {
    // Leaves before Open, so that after a spy mission the options screen is not opened.
    if (state.spyAction) return goBackToMap();
    Open(ScreenId::menuSelectUnitOptions);
}

}  // namespace gridfront
