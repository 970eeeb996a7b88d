/*
 * Gives tests access to a game's saved country rows: an edit works on a copy that its destructor
 * writes back, while relation rows are handed out by reference from the live save.
 */
#include "support/saved_rows.h"

#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace testsupport {

RowEdit::RowEdit(gridfront::Zorv_Handler& s, int id) : s_(s) {
    if (gridfront::Database::findPlayerData(id) == nullptr) {
        gridfront::TblPlayerData row;
        row.PlayerID = id;
        gridfront::Database::addPlayerData(row);
    }
    s_.getPlayerData(copy_, id);
}

RowEdit::~RowEdit() { s_.updatePlayerData(copy_); }

gridfront::WorkingCopy SavedCopy(gridfront::Zorv_Handler& s, int id) {
    gridfront::WorkingCopy copy;
    s.getPlayerData(copy, id);
    return copy;
}

std::vector<int>& SavedRelations(int id) {
    auto& rows = gridfront::SaveManager::game().tblCountryRelations;
    for (auto& r : rows)
        if (r.CRPlayerID == id) return r.CountryRelationsCountryData;
    // Adding a row can move the others, so a reference from an earlier call may then dangle.
    rows.push_back({id, {}});
    return rows.back().CountryRelationsCountryData;
}

}  // namespace testsupport
