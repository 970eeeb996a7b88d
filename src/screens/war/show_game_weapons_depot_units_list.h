#pragma once
// The depot's list of the country's armies and fleets: one row for every stack on a cell the
// country holds, in the order of the map's cells, with its commander and up to five of its unit
// kinds, and a button that opens the commander view of that stack.
#include <vector>

#include "screens/ui/list_rows.h"
#include "screens/war/depot_frame.h"

namespace gridfront {

class showGameWeaponsDepotUnitsList : public DepotScreen {
public:
    explicit showGameWeaponsDepotUnitsList(Screens& screens);

    std::vector<GameUnitsListData> gameUnitsDataList;
    std::vector<GameUnitsListItem> items;  // the rows' widgets, in the list's order

    void PopulateUnitList(const LanguageData& data);
    void ShowUnitDetails(const Cell& location);
    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBack(); }
};

}  // namespace gridfront
