/*
 * Describes each row type once, as a Visit overload listing its fields, and walks that list with
 * three visitors: BuildRow makes the template's widgets, BindRow points an item at a row's widgets
 * by name, and FillRow writes a record into them. Template, the item's constructor and UpdateUI
 * start these passes in that order of use. Since binding goes by name, a widget renamed in the
 * list changes in template and item together. The units row is built and bound the same way but
 * filled by its own UpdateUI, which also needs the game state and the language's texts.
 */
#include "screens/ui/list_rows.h"

#include <algorithm>
#include <string_view>

#include "localisation/language.h"
#include "localisation/text.h"
#include "rules/generals.h"
#include "rules/weapons.h"
#include "screens/ui/layout.h"
#include "screens/ui/theme.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using layout::Band;
using layout::Box;
using layout::Columns;
using layout::Edge;
using layout::Rows;
using layout::Whole;
using namespace theme;

// One widget of a row: its name, the widget of the row it sits in (the row itself when none) and
// its box there.
struct RowField {
    // Both views point at string literals in the field lists, so they stay valid; BuildRow makes a
    // string of the name only when it adds the widget.
    std::string_view name;
    std::string_view in = {};
    Box box = Whole();
};

// If the row itself carries the name it is cast to T, and a row of another kind gives null without
// a search inside it. Callers store the result untested, which is why the filling code checks each
// pointer.
template <class T>
T* Named(platform::Widget& row, std::string_view name) {
    if (row.name == name) return dynamic_cast<T*>(&row);
    return row.Find<T>(name);
}

// ---- the three passes over a field list ----

// Builds the widgets into a template row.
struct BuildRow {
    platform::Widget& row;
    // Looks up f.in among the widgets added so far, so a button has to be listed before the label
    // or picture that sits in it. A name that is not found falls back to the row, which would put
    // the widget in the wrong parent instead of failing.
    platform::Widget& Parent(const RowField& f) {
        platform::Widget* parent = f.in.empty() ? &row : row.Find(f.in);
        return parent ? *parent : row;
    }
    template <class W>
    W& Add(const RowField& f) {
        auto& w = Parent(f).Add<W>(std::string(f.name));
        layout::Place(w, f.box);
        return w;
    }
    // Building ignores the item's pointer and the value. T needs its default because it cannot be
    // deduced when a field is listed without a value, as in the units row.
    template <class T = int>
    void Text(const RowField& f, platform::Label*&, const T* = nullptr) {
        theme::Style(Add<platform::Label>(f), TextRole::Body);
    }
    template <class T = int>
    void Picture(const RowField& f, platform::Image*&, const T* = nullptr) {
        Add<platform::Image>(f);
    }
    void Group(const RowField& f, platform::Widget*&) { Add<platform::Widget>(f); }
    void Press(const RowField& f, platform::Button*&) { theme::Style(Add<platform::Button>(f), ButtonRole::Normal); }
    // Plain values have no widget, so building and binding both pass over them.
    template <class T>
    void Copy(T&, const T&) {}
};

// Points the item at the row's widgets, by name.
struct BindRow {
    // The item's pointers arrive by reference in this pass, so each lookup is written straight
    // into the item, null included.
    platform::Widget& row;
    template <class T = int>
    void Text(const RowField& f, platform::Label*& w, const T* = nullptr) {
        w = Named<platform::Label>(row, f.name);
    }
    template <class T = int>
    void Picture(const RowField& f, platform::Image*& w, const T* = nullptr) {
        w = Named<platform::Image>(row, f.name);
    }
    void Group(const RowField& f, platform::Widget*& w) { w = Named<platform::Widget>(row, f.name); }
    void Press(const RowField& f, platform::Button*& w) { w = Named<platform::Button>(row, f.name); }
    template <class T>
    void Copy(T&, const T&) {}
};

// Writes the record into the bound widgets and the item's own values; a missing widget is skipped.
struct FillRow {
    // The overload is chosen by the type of the record's field: a string goes in as it is, an int
    // is formatted first. Changing a field's type in a record therefore changes how the row shows
    // it.
    void Text(const RowField&, platform::Label* w, const std::string* value) {
        if (w && value) w->text = *value;
    }
    // Numbers are shown with their thousands separators.
    void Text(const RowField&, platform::Label* w, const int* value) {
        if (w && value) w->text = Functions::getFormatedAmount(*value);
    }
    // A pointer to any other type converts to const void* and ends here, so a field of a new type
    // compiles but shows nothing until it gets an overload of its own.
    void Text(const RowField&, platform::Label*, const void* = nullptr) {}
    void Picture(const RowField&, platform::Image* w, const std::string* path) {
        if (w && path) w->SetPicture(*path);
    }
    // A colour tints the picture (a swatch).
    void Picture(const RowField&, platform::Image* w, const platform::Color* tint) {
        if (w && tint) w->color = *tint;
    }
    void Picture(const RowField&, platform::Image*, const void* = nullptr) {}
    void Group(const RowField&, platform::Widget*) {}
    void Press(const RowField&, platform::Button*) {}
    // The one pass in which Copy acts: it leaves the item holding the ids of the record it was
    // last filled from.
    template <class T>
    void Copy(T& to, const T& from) {
        to = from;
    }
};

// The units row fills itself through these two helpers, which skip a null widget just as FillRow
// does.
void SetText(platform::Label* label, const std::string& text) {
    if (label) label->text = text;
}
void SetPicture(platform::Image* image, const std::string& path) {
    if (image) image->SetPicture(path);
}
std::string Prepared(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}
// Without a space, find returns npos and substr keeps the whole text; a leading space gives an
// empty word.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// A flag at the start of a row, in the size of a small icon's height.
constexpr Box kFlagBox = Band(Edge::Left, 48, kGap).Inset(0, 8, 0, 8);
// The distance taken up by kFlagBox, with a gap on both sides of its 48 points; a change to the
// flag's width has to be made in both.
constexpr float kAfterFlag = kGap + 48 + kGap;

// ======== the field lists ========

template <class V>
void Visit(GameDiplomacyItem& i, const GameDiplomacyData& d, V& v) {
    v.Copy(i.countryID, d.CountryID);
    // The flag and the relation are the row's two presses.
    v.Press({"flagButton", {}, Columns(0, 0.6f)}, i.flagButton);
    // The boxes of the flag and the name are relative to flagButton, not to the row. The button
    // starts at the row's left edge, so kAfterFlag still clears the flag.
    v.Picture({"countryFlag", "flagButton", kFlagBox}, i.countryFlag, &d.CountryFlag);
    v.Text({"countryName", "flagButton", Whole().Inset(kAfterFlag, 0, kGap, 0)}, i.countryName, &d.CountryName);
    v.Press({"relationButton", {}, Columns(0.6f, 1).Inset(kGap / 2, 6, kGap / 2, 6)}, i.relationButton);
    v.Text({"countryRelationsStatus", "relationButton", Whole().Inset(kGap, 0, kGap, 0)}, i.countryRelationsStatus,
           &d.CountryRelationsStatus);
}

// The top 40 points hold the sender in the left half and the target in the right half, and the
// sentence lies below them. In the template's height of 80 the sentence gets 80 - 40 - 4 = 36
// points.
template <class V>
void Visit(GameNewsRelationsItem& i, const GameNewsRelationsData& d, V& v) {
    v.Copy(i.relationsID, d.RelationsID);
    v.Picture({"imgSender", {}, Band(Edge::Left, 40, kGap).Inset(0, 8, 0, 0).Tall(28)}, i.imgSender, &d.ImgSender);
    v.Text({"txtSender", {}, Columns(0, 0.5f).Inset(kGap + 40 + kGap, 0, kGap, 0).Tall(40)}, i.txtSender, &d.TxtSender);
    // Anchored at half the width with a fixed size of 40 x 28, so the flag follows the start of
    // the second half without stretching: in a row 600 wide its left edge is at 300 + kGap.
    v.Picture({"imgTarget", {}, layout::RectAt({0.5f, 0}, kGap, 8, 40, 28)}, i.imgTarget, &d.ImgTarget);
    // The right inset of kGap + 40 keeps the name clear of actionButton, which takes 36 points and
    // half a gap at that end.
    v.Text({"txtTarget", {}, Columns(0.5f, 1).Inset(kGap + 40 + kGap, 0, kGap + 40, 0).Tall(40)}, i.txtTarget,
           &d.TxtTarget);
    // The sentence and the action's picture both open the event.
    v.Press({"sentenceButton", {}, Whole().Inset(kGap / 2, 40, kGap + 40, 4)}, i.sentenceButton);
    v.Text({"txtRelations", "sentenceButton", Whole().Inset(kGap / 2, 0, kGap / 2, 0)}, i.txtRelations,
           &d.TxtRelations);
    v.Press({"actionButton", {}, layout::AtEnd(36, 36, kGap / 2)}, i.actionButton);
    v.Picture({"imgActionID", "actionButton", Whole(2)}, i.imgActionID, &d.ImgActionID);
    v.Copy(i.senderPlayerID, d.SenderPlayerID);
    v.Copy(i.targetPlayerID, d.TargetPlayerID);
    v.Copy(i.relationsActionID, d.RelationsActionID);
    v.Copy(i.relationsDataA, d.RelationsDataA);
    v.Copy(i.relationsDataB, d.RelationsDataB);
    v.Copy(i.relationsDataC, d.RelationsDataC);
    v.Copy(i.relationsDataD, d.RelationsDataD);
}

// The picture fills a button that has the flag's box, so the area that can be pressed is the
// picture itself, and the sentence's button begins at kAfterFlag beside it.
template <class V>
void Visit(GameNewsSpyItem& i, const GameNewsSpyData& d, V& v) {
    v.Copy(i.spyID, d.SpyID);
    v.Copy(i.spyMissionID, d.SpyMissionID);
    // The mission's picture and its sentence both open the mission's results.
    v.Press({"pictureButton", {}, kFlagBox}, i.pictureButton);
    v.Picture({"imgSM", "pictureButton", Whole()}, i.imgSM, &d.ImgSM);
    v.Press({"sentenceButton", {}, Whole().Inset(kAfterFlag, 4, kGap, 4)}, i.sentenceButton);
    v.Text({"txtSpyMission", "sentenceButton", Whole()}, i.txtSpyMission, &d.TxtSpyMission);
}

// Uses the same boxes as the relations row, name for name, so a change of geometry in only one of
// them makes the two news rows differ.
template <class V>
void Visit(GameNewsWarItem& i, const GameNewsWarData& d, V& v) {
    v.Copy(i.warID, d.WarID);
    v.Copy(i.warType, d.WarType);
    v.Copy(i.resultsMission, d.ResultsMission);
    v.Copy(i.attackerID, d.AttackerID);
    v.Copy(i.warDataDBLength, d.WarDataDBLength);
    v.Picture({"imgAttacker", {}, Band(Edge::Left, 40, kGap).Inset(0, 8, 0, 0).Tall(28)}, i.imgAttacker,
              &d.ImgAttacker);
    v.Text({"txtAttacker", {}, Columns(0, 0.5f).Inset(kGap + 40 + kGap, 0, kGap, 0).Tall(40)}, i.txtAttacker,
           &d.TxtAttacker);
    v.Picture({"imgDefender", {}, layout::RectAt({0.5f, 0}, kGap, 8, 40, 28)}, i.imgDefender, &d.ImgDefender);
    v.Text({"txtDefender", {}, Columns(0.5f, 1).Inset(kGap + 40 + kGap, 0, kGap + 40, 0).Tall(40)}, i.txtDefender,
           &d.TxtDefender);
    // The sentence and the action's picture both open the action's results.
    v.Press({"sentenceButton", {}, Whole().Inset(kGap / 2, 40, kGap + 40, 4)}, i.sentenceButton);
    v.Text({"txtWarAction", "sentenceButton", Whole().Inset(kGap / 2, 0, kGap / 2, 0)}, i.txtWarAction,
           &d.TxtWarAction);
    v.Press({"actionButton", {}, layout::AtEnd(36, 36, kGap / 2)}, i.actionButton);
    v.Picture({"ImgWarType", "actionButton", Whole(2)}, i.ImgWarType, &d.ImgWarType);
}

template <class V>
void Visit(GamePlayerStatusItem& i, const GamePlayerStatusData& d, V& v) {
    v.Picture({"countryFlag", {}, kFlagBox}, i.countryFlag, &d.CountryFlag);
    // The ten figures of a finished game in columns after the flag: the name and the verdict, the
    // longest texts, are the widest.
    struct Column {
        std::string_view name;
        // A reference to the item's own pointer, not a copy of it: BindRow sets the label through
        // this table, and a copy would leave the item's field unset.
        platform::Label*& label;
        const std::string& value;
        float width;  // share of the row
    };
    // The widths add up to the whole row: 0.14 + 7 x 0.075 + 0.08 + 0.255 = 1. Widening one column
    // means narrowing another, or the last one runs past the row's end.
    const Column columns[] = {
        {"countryName", i.countryName, d.CountryName, 0.14f},
        {"totalTiles", i.totalTiles, d.TotalTiles, 0.075f},
        {"totalCities", i.totalCities, d.TotalCities, 0.075f},
        {"totalFactories", i.totalFactories, d.TotalFactories, 0.075f},
        {"countryGenerals", i.countryGenerals, d.CountryGenerals, 0.075f},
        {"countryAdmirals", i.countryAdmirals, d.CountryAdmirals, 0.075f},
        {"totalCanControlLand", i.totalCanControlLand, d.TotalCanControlLand, 0.08f},
        {"gameEndStatus", i.gameEndStatus, d.GameEndStatus, 0.075f},
        {"totalTurns", i.totalTurns, d.TotalTurns, 0.075f},
        {"endGameText", i.endGameText, d.EndGameText, 0.255f},
    };
    float from = 0;
    for (const Column& c : columns) {
        // Only the first column starts at exactly 0, and it gives up room for the flag, which lies
        // over the same left edge. The second starts at 0.14 and needs just half a gap.
        const float start = from == 0 ? kAfterFlag : kGap / 2;
        v.Text({c.name, {}, Columns(from, from + c.width).Inset(start, 0, kGap / 2, 0)}, c.label, &c.value);
        from += c.width;
    }
}

template <class V>
void Visit(GameRankItem& i, const GameRankData& d, V& v) {
    v.Picture({"countryFlag", {}, kFlagBox}, i.countryFlag, &d.CountryFlag);
    // A strip 12 points wide right after the flag. The name's left inset below counts those 12
    // points and one more gap, so the two change together.
    v.Picture({"countryColor", {}, Band(Edge::Left, 12, kAfterFlag).Inset(0, 12, 0, 12)}, i.countryColor,
              &d.CountryColor);
    v.Text({"countryName", {}, Columns(0, 0.4f).Inset(kAfterFlag + 12 + kGap, 0, kGap, 0)}, i.countryName,
           &d.CountryName);
    // The four counts share the rest of the row in columns of 0.15 each; as ints they are filled
    // with thousands separators.
    v.Text({"countryTiles", {}, Columns(0.4f, 0.55f).Inset(kGap / 2, 0, kGap / 2, 0)}, i.countryTiles, &d.CountryTiles);
    v.Text({"countryGenerals", {}, Columns(0.55f, 0.7f).Inset(kGap / 2, 0, kGap / 2, 0)}, i.countryGenerals,
           &d.CountryGenerals);
    v.Text({"countryAdmirals", {}, Columns(0.7f, 0.85f).Inset(kGap / 2, 0, kGap / 2, 0)}, i.countryAdmirals,
           &d.CountryAdmirals);
    v.Text({"countryAllies", {}, Columns(0.85f, 1).Inset(kGap / 2, 0, kGap / 2, 0)}, i.countryAllies, &d.CountryAllies);
}

// The units row's widgets; its fill is its own (UpdateUI below).
template <class V>
void Visit(GameUnitsListItem& i, const GameUnitsListData&, V& v) {
    v.Picture({"generalImage", {}, Band(Edge::Left, 64, kGap).Inset(0, 8, 0, 8)}, i.generalImage);
    v.Text({"generalText", {}, Columns(0, 0.25f).Inset(kGap + 64 + kGap, 4, kGap, 4)}, i.generalText);
    // One line of names per slot: the group, then the picture and the text inside it. The table
    // needs at least kSlots lines, since the loop below indexes it by slot.
    constexpr std::string_view kSlotNames[][3] = {{"unitSlot1", "unitImage1", "unitText1"},
                                                  {"unitSlot2", "unitImage2", "unitText2"},
                                                  {"unitSlot3", "unitImage3", "unitText3"},
                                                  {"unitSlot4", "unitImage4", "unitText4"},
                                                  {"unitSlot5", "unitImage5", "unitText5"}};
    for (int n = 0; n < GameUnitsListItem::kSlots; ++n) {
        const auto& names = kSlotNames[n];
        // Five slots share the row's middle, between the commander and the show button.
        const Box slot = Columns(0.25f + 0.12f * static_cast<float>(n), 0.25f + 0.12f * static_cast<float>(n + 1));
        // The group comes first because the next two widgets are placed in it, and UpdateUI shows
        // or hides the slot through it. The last slot, n = 4, runs from 0.25 + 0.48 = 0.73 to
        // 0.85, which leaves 0.15 of the width for the show button.
        v.Group({names[0], {}, slot.Inset(kGap / 2, 4, kGap / 2, 4)}, i.unitSlot[n]);
        v.Picture({names[1], names[0], Band(Edge::Left, kIconSmall).Inset(0, 4, 0, 4)}, i.unitImage[n]);
        v.Text({names[2], names[0], Whole().Inset(kIconSmall + 4, 0, 0, 0)}, i.unitText[n]);
    }
    v.Press({"unitShowTxt", {}, layout::AtEnd(120, kButtonHeight, kGap)}, i.unitShowTxt);
    v.Text({"showButtonText", "unitShowTxt", Whole(6)}, i.showButtonText);
}

// One shared record per item type, with zero numbers and empty strings, for the passes that need a
// record only because Visit takes one. It is static so that the returned reference stays valid.
template <class Item>
const typename Item::Data& Blank() {
    static const typename Item::Data blank{};
    return blank;
}

// The item keeps bare pointers into the row and owns none of them, so the row has to outlive the
// item.
template <class Item>
void Bind(Item& item, platform::Widget& row) {
    BindRow v{row};
    Visit(item, Blank<Item>(), v);
}

template <class Item>
std::unique_ptr<platform::Widget> MakeTemplate(std::string name, float height) {
    auto row = std::make_unique<platform::Widget>(std::move(name));
    // A band at the top gives the row the full width and a height held in its offsets, the form a
    // vertical layout::Stack measures: a height of 80 gives offsets 0 to 80, so a length of 80.
    layout::Place(*row, Band(Edge::Top, height));
    row->background = kPanel;
    // The field list is walked over a scratch item: only the widgets matter here.
    platform::Widget scratchRow;
    // Visit takes an item and an item can only be made from a row, so an empty widget serves for
    // it. BuildRow does not touch the item's pointers, and both are gone when the template is
    // returned.
    Item scratch(scratchRow);
    BuildRow v{*row};
    Visit(scratch, Blank<Item>(), v);
    return row;
}

template <class Item>
void FillItem(Item& item, const typename Item::Data& data) {
    FillRow v;
    Visit(item, data, v);
}

}  // namespace

// ---- the items ----

#define GRIDFRONT_ROW(Item, height)                         \
    Item::Item(platform::Widget& row) { Bind(*this, row); } \
    std::unique_ptr<platform::Widget> Item::Template() { return MakeTemplate<Item>(#Item, height); }

// Each use defines an item's constructor and its Template, and the template row takes the item
// type's name. The heights are in points, and the fixed insets of the field lists have to fit in
// them.
GRIDFRONT_ROW(GameDiplomacyItem, kRowHeight)
GRIDFRONT_ROW(GameNewsRelationsItem, 80)
GRIDFRONT_ROW(GameNewsSpyItem, kRowHeight + 8)
GRIDFRONT_ROW(GameNewsWarItem, 80)
GRIDFRONT_ROW(GamePlayerStatusItem, 88)
GRIDFRONT_ROW(GameRankItem, kRowHeight)
GRIDFRONT_ROW(GameUnitsListItem, 120)
#undef GRIDFRONT_ROW

void GameDiplomacyItem::UpdateUI(const GameDiplomacyData& data) { FillItem(*this, data); }
void GameNewsRelationsItem::UpdateUI(const GameNewsRelationsData& data) { FillItem(*this, data); }
void GameNewsSpyItem::UpdateUI(const GameNewsSpyData& data) { FillItem(*this, data); }
void GameNewsWarItem::UpdateUI(const GameNewsWarData& data) { FillItem(*this, data); }
void GamePlayerStatusItem::UpdateUI(const GamePlayerStatusData& data) { FillItem(*this, data); }
void GameRankItem::UpdateUI(const GameRankData& data) { FillItem(*this, data); }

// ---- units ----

GameUnitsListData GameUnitsListData::ForCell(const std::string& cellKey, int generalID, std::string generalName,
                                             int generalLevel, int generalType,
                                             const std::vector<UnitsDataEntry>* units) {
    // The braces fill the record by position, so this order has to follow the declaration of
    // GameUnitsListData. ID, level and type are all ints, and swapping two of them would still
    // compile.
    return GameUnitsListData{
        ParseCellKey(cellKey).value_or(Cell{0, 0, 0}), generalID, std::move(generalName), generalLevel, generalType,
        units ? *units : std::vector<UnitsDataEntry>{}};
}

// Can be called again on the same item: the commander is shown or hidden afresh, the slots start
// out hidden and the button's earlier listeners are dropped.
void GameUnitsListItem::UpdateUI(Zorv_Handler& state, const GameUnitsListData& data, const LanguageData& languageData,
                                 const std::function<void(const Cell&)>& showAction) {
    const auto T = [&languageData](int id) { return languageData.Field(GameTextId(id)); };
    itemLocation = data.Location;

    const bool commander = data.GeneralID > 0;
    // Without a commander the two widgets are hidden but keep their old picture and text, so
    // showing them has to go together with filling them, as it does here.
    if (generalImage) generalImage->SetActive(commander);
    if (generalText) generalText->SetActive(commander);
    if (commander) {
        // Only type 2 counts as an admiral; every other value is shown as a general, here and in
        // the label below.
        SetPicture(generalImage, data.GeneralType == 2 ? Generals::GetAdmiralSprite(data.GeneralID)
                                                       : Generals::GetGeneralSprite(data.GeneralID));
        SetText(generalText, Prepared(Prepared(data.GeneralName) + "\n" + T(data.GeneralType == 2 ? 10079 : 10448) +
                                      ": " + Functions::getFormatedAmount(data.GeneralLevel)));
    }

    // Otherwise slots from an earlier fill would stay visible: after a stack of five groups, one
    // of two must show the first two slots only.
    for (platform::Widget* slot : unitSlot)
        if (slot) slot->SetActive(false);
    // Sorted in a copy, because the record is const and keeps its own order.
    std::vector<UnitsDataEntry> units = data.Units;
    // Groups of equal type keep the record's order. Types 4, 1, 3, 1, 6, 2 become 1, 1, 2, 3, 4,
    // 6, and the sixth group gets no slot. The sort has to precede the use of front() below, which
    // then is a group of the lowest type.
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitsDataEntry& a, const UnitsDataEntry& b) { return a.UnitType < b.UnitType; });
    // The owner of the row's first group gives the technology of every slot.
    if (!units.empty()) state.getPlayerDataZZ(units.front().UnitOwnership);
    const std::string levelLabel = FirstWord(T(10185));
    // kSlots bounds the index into the widget arrays; with fewer groups than slots the rest stay
    // hidden.
    for (std::size_t i = 0; i < units.size() && i < static_cast<std::size_t>(kSlots); ++i) {
        const UnitsDataEntry& unit = units[i];
        if (unitSlot[i]) unitSlot[i]->SetActive(true);
        SetPicture(unitImage[i], Weapons::GetWeaponImage(unit.UnitType));
        // Three lines: the weapon's text, the quantity and the technology level. The technology
        // call names only the unit type and relies on the getPlayerDataZZ call above for the
        // player, so that call has to stay ahead of the loop.
        SetText(unitText[i], Prepared(Weapons::GetWeaponText(unit.UnitType) + "\n" + T(10520) + ": " +
                                      Functions::getFormatedAmount(unit.UnitQuantity) + "\n" + levelLabel + ": " +
                                      std::to_string(state.getTechnologyByUnitPlayerZZ(unit.UnitType))));
    }

    if (unitShowTxt) {
        // Without this each refill would add one more listener, and a single press would also run
        // the action for cells the row showed earlier.
        unitShowTxt->onClick.RemoveAllListeners();
        // The action and the cell are copied into the listener, so it uses neither the caller's
        // reference nor the item after this call, and a later fill of the item cannot change the
        // cell it passes. An empty function adds no listener.
        if (showAction) unitShowTxt->onClick.AddListener([showAction, at = itemLocation] { showAction(at); });
    }
    SetText(showButtonText, Prepared(T(10521)));
}

}  // namespace gridfront
