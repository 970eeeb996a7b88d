/*
 * Lists the human player's stacks by scanning the map's cells each time the screen is filled.
 * PopulateUnitList first collects the data of the matching cells, then builds one widget row for
 * each and binds its button to ShowUnitDetails. That method passes the chosen cell on through the
 * shared state and opens the commander view.
 */
#include "screens/war/show_game_weapons_depot_units_list.h"

#include <string>

#include "rules/generals.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

constexpr int kUnitsMusic = 25;

}  // namespace

showGameWeaponsDepotUnitsList::showGameWeaponsDepotUnitsList(Screens& owner)
    : DepotScreen(owner, ScreenId::showGameWeaponsDepotUnitsList) {
    music = kUnitsMusic;
    Options options;
    options.tabs = false;
    BuildDepot(options);
    list->SetRowTemplate(GameUnitsListItem::Template());
}

void showGameWeaponsDepotUnitsList::OnShown() { state.getPlayerDataX(kHumanPlayerID); }

void showGameWeaponsDepotUnitsList::Fill(const LanguageData& data) {
    title->text = Txt(data, 10201);
    FillDepot(data);
    PopulateUnitList(data);
}

void showGameWeaponsDepotUnitsList::PopulateUnitList(const LanguageData& data) {
    // Rows, items and data are emptied together, because items refer to the list's widgets and
    // must match the data one for one.
    list->ClearRows();
    items.clear();
    gameUnitsDataList.clear();
    // The owner of the cell decides, not the owner of the stack.
    for (const auto& [key, tile] : state.mapTileData) {
        // A cell counts only if it exists, belongs to the human player, has a positive UnitsID and
        // holds at least one unit entry.
        if (!tile || tile->Ownership != kHumanPlayerID || tile->UnitsID <= 0 || Items(tile->UnitsData).empty()) continue;
        gameUnitsDataList.push_back(GameUnitsListData::ForCell(
            key, tile->UnitsGeneralID, tile->UnitsGeneralName, Generals::GetGeneralLevel(tile->UnitsGeneralExperienceUsed),
            tile->UnitsGeneralType, tile->UnitsData.get()));
    }
    // The data is complete by now, so this one reservation covers every row and the items don't
    // move in memory while the loop adds more.
    items.reserve(gameUnitsDataList.size());
    for (const GameUnitsListData& row : gameUnitsDataList) {
        platform::Widget& widget = list->AddRow();
        // The cell makes the name unique: x 12 and y 7 give "UnitGroup_at_12_7".
        widget.name = "UnitGroup_at_" + std::to_string(row.Location.x) + "_" + std::to_string(row.Location.y);
        items.emplace_back(widget);
        // Three lines per unit kind in a fifth of the row: the small print keeps them whole.
        for (platform::Label* text : items.back().unitText)
            if (text) theme::Style(*text, theme::TextRole::Small);
        if (platform::Label* caption = items.back().showButtonText) theme::Style(*caption, theme::TextRole::Caption);
        AdoptRow(widget);
        items.back().UpdateUI(state, row, data, [this](const Cell& at) { ShowUnitDetails(at); });
    }
    list->ScrollToTop();
}

void showGameWeaponsDepotUnitsList::ShowUnitDetails(const Cell& location) {
    // A click that arrives when the screen is not shown must not change the map's position or open
    // a view.
    if (!IsShown()) return;
    state.clickedPosition = location;
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::popUnitView);
}

void showGameWeaponsDepotUnitsList::goBack() { Open(ScreenId::showGameWeaponsDepot); }

}  // namespace gridfront
