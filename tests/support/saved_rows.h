#pragma once
// The saved rows of the countries of a test's game, read and edited as the game keeps them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace testsupport {

// A country as it is saved, edited through its named values and written back when the edit ends
// (at the end of the statement, or of the scope that keeps it). A new id gets a row.
class RowEdit {
public:
    RowEdit(gridfront::Zorv_Handler& s, int id) : s_(s) {
        if (gridfront::Database::findPlayerData(id) == nullptr) {
            gridfront::TblPlayerData row;
            row.PlayerID = id;
            gridfront::Database::addPlayerData(row);
        }
        s_.getPlayerData(copy_, id);
    }
    ~RowEdit() { s_.updatePlayerData(copy_); }
    RowEdit(const RowEdit&) = delete;
    RowEdit& operator=(const RowEdit&) = delete;
    gridfront::PlayerCopy* operator->() { return &copy_; }

private:
    gridfront::Zorv_Handler& s_;
    gridfront::WorkingCopy copy_;
};

// The saved values of a country, as a working copy loads them.
inline gridfront::WorkingCopy SavedCopy(gridfront::Zorv_Handler& s, int id) {
    gridfront::WorkingCopy copy;
    s.getPlayerData(copy, id);
    return copy;
}

// The saved relation row of a country; a new id gets an empty row.
inline std::vector<int>& SavedRelations(int id) {
    auto& rows = gridfront::SaveManager::game().tblCountryRelations;
    for (auto& r : rows)
        if (r.CRPlayerID == id) return r.CountryRelationsCountryData;
    rows.push_back({id, {}});
    return rows.back().CountryRelationsCountryData;
}
inline bool HasSavedRelations(int id) {
    const auto& rows = gridfront::SaveManager::game().tblCountryRelations;
    return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r.CRPlayerID == id; });
}
inline void DropSavedRelations(int id) {
    std::erase_if(gridfront::SaveManager::game().tblCountryRelations, [id](const auto& r) { return r.CRPlayerID == id; });
}

}  // namespace testsupport
