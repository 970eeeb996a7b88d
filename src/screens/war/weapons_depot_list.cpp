/*
 * Builds and fills the rows that the buy and sell lists share, driven by one table indexed by unit
 * type. The constructor creates the widgets for the given side, FillRows sets their texts and
 * hides the rows the country may not see, and the derived class then sets the buttons. A click
 * reaches the derived class through selectWeapon. Refresh requests arrive as a flag in the shared
 * state, which OnFrame consumes.
 */
#include "screens/war/weapons_depot_list.h"

#include <string>

#include "rules/maps.h"
#include "rules/weapons.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

// The rows' widget stems by unit type, and the Military Industry level that brings each in
// (ships need a map with sea as well).
struct TypeRow {
    const char* stem;
    int industry;
    bool ship;
};
// The index is the unit type, so the order must match the type numbers. Entry 0 is a placeholder
// whose null stem must not be turned into a string.
constexpr TypeRow kRows[WeaponsDepotList::kTypes] = {
    {nullptr, 0, false},
    {"Troops", 1, false},           {"ArmoredVehicles", 1, false},   {"Tanks", 1, false},
    {"Artillery", 1, false},        {"AntiAir", 2, false},           {"Drones", 2, false},
    {"TransportHelicopters", 3, false}, {"AttackHelicopters", 3, false}, {"Interceptors", 4, false},
    {"Bombers", 4, false},          {"TransportShips", 6, true},     {"Battleships", 6, true},
    {"AircraftCarriers", 7, true},  {"Submarines", 6, true},         {"Ballistic", 5, false},
    {"AntiBallistic", 5, false},
};
constexpr float kColumns[] = {0, 0.42f, 0.6f, 0.8f, 1};

// Takes i from 0 to 3, since it also reads the edge at i + 1. Column 3 spans 0.8 to 1 and is the
// one with a gap on its right side as well.
Box ColumnBox(int i) { return Columns(kColumns[i], kColumns[i + 1]).Inset(kGap, 0, i == 3 ? kGap : 0, 0); }

}  // namespace

// Submarines, for example, need industry level 6, a map with sea and their own technology at 1 or
// more; artillery needs level 1 and its technology.
bool WeaponsDepotList::RowShown(const PlayerCopy& x, int unitType) {
    // Keeps the table lookup below in range and rejects the placeholder entry.
    if (unitType < 1 || unitType > unit::AntiBallisticMissiles) return false;
    const TypeRow& row = kRows[static_cast<std::size_t>(unitType)];
    if (x.TechMilitaryIndustry < row.industry || (row.ship && !Maps::mapHaveSea(x.GameMap))) return false;
    // Troops and the two missile types fall outside this range, so the industry level alone
    // decides for them.
    const bool ownTechnology = unitType >= unit::ArmoredVehicles && unitType <= unit::Submarines;
    return !ownTechnology || x.TechnologyOfUnit(unitType) >= 1;
}

WeaponsDepotList::WeaponsDepotList(Screens& owner, ScreenId id, Side side) : DepotScreen(owner, id), side_(side) {
    Options options;
    options.industry = true;
    options.headers[0] = "weaponsTypeText";
    options.headers[1] = "weaponsOwnText";
    options.headers[2] = "weaponsPriceText";
    BuildDepot(options);
    PartsBuilder::FixedText(*this, *headerLabels[0], 10221);
    PartsBuilder::FixedText(*this, *headerLabels[1], 10222);
    PartsBuilder::FixedText(*this, *headerLabels[2], 10223);
    const std::string verb = side == Side::Buy ? "Buy" : "Sell";
    // A sell list starts at type 2, which leaves every pointer of type 1 null; code that walks the
    // rows has to allow for that.
    for (int type = side == Side::Buy ? 1 : 2; type < static_cast<int>(kTypes); ++type) {
        const auto t = static_cast<std::size_t>(type);
        const std::string stem = kRows[t].stem;
        auto& row = AddRow(stem + "Item", kRowHeight);
        rowItem[t] = &row;
        rowType[t] = &AddText(row, "w" + stem + "Type", TextRole::Body);
        rowOwn[t] = &AddText(row, "w" + stem + "Own", TextRole::Body);
        rowPrice[t] = &AddText(row, "w" + stem + "Price", TextRole::Body);
        platform::Label* labels[] = {rowType[t], rowOwn[t], rowPrice[t]};
        for (int i = 0; i < 3; ++i) {
            Place(*labels[i], ColumnBox(i));
            SetDesignAlignment(*labels[i], platform::TextAnchor::MiddleLeft);
        }
        // The type is captured by value, so each button keeps its own number after the loop has
        // moved on. The virtual call happens on the click, not during construction.
        rowButton[t] = &AddButton(row, "w" + verb + stem + "Btn", side == Side::Buy ? ButtonRole::Main : ButtonRole::Danger,
                                  [this, type] { selectWeapon(type); }, "w" + verb + stem + "Txt");
        Place(*rowButton[t], ColumnBox(3).Inset(0, 6, 0, 6));
        rowButtonText[t] = rowButton[t]->Caption();
    }
}

void WeaponsDepotList::OnShown() { state.getPlayerDataX(kHumanPlayerID); }

// Returns a reference so that OnFrame can test and clear the same flag; the side picks it, so one
// list does not use up the other's request.
bool& WeaponsDepotList::RefreshRequest() const {
    return side_ == Side::Buy ? state.updateWeaponsDepotBuyData : state.updateWeaponsDepotSellData;
}

void WeaponsDepotList::OnFrame() {
    if (bool& update = RefreshRequest()) {
        // Cleared at once, so one request leads to one redraw instead of one on every frame.
        update = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void WeaponsDepotList::FillRows(const LanguageData& data) {
    const WorkingCopy& x = state.X;
    FillDepot(data);
    for (std::size_t t = 1; t < kTypes; ++t) {
        // Skips the troops row that a sell list does not have.
        if (!rowItem[t]) continue;
        const int type = static_cast<int>(t);
        rowItem[t]->SetActive(RowShown(x, type));
        // Type 1 takes text 10202 and type 16 takes 10217. Hidden rows get their texts too.
        rowType[t]->text = Txt(data, 10201 + type);
        rowOwn[t]->text = Functions::getFormatedAmount(*x.UnitStock(type));
        rowPrice[t]->text = "$" + Functions::getFormatedAmount(Weapons::GetUnitPrice(type));
    }
}

void WeaponsDepotList::backToGameWeaponsDepot() { Open(ScreenId::showGameWeaponsDepot); }

}  // namespace gridfront
