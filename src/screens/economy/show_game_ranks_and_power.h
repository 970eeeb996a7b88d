#pragma once
// Ranks and power: every country of the game in player order, the human first, with its flag,
// its colour on the map, its name, its land, generals, admirals and allies. The rows are built
// afresh once each time the screen is shown.
#include <vector>

#include "screens/economy/economy_report.h"
#include "screens/ui/list_rows.h"

namespace gridfront {

class showGameRanksAndPower : public EconomyReport {
public:
    explicit showGameRanksAndPower(Screens& screens);

    platform::Label *subTitle = nullptr, *totalTilesTxt = nullptr, *totalGeneralsTxt = nullptr,
                    *totalAdmiralsTxt = nullptr, *totalAlliesTxt = nullptr;
    std::vector<GameRankData> DataList;
    // A request for the rows, served on the next frame.
    bool updateData = false;

    // Builds the rows from the game as it stands.
    void UpdatePanel();

protected:
    void OnShown() override;
    void OnFrame() override;
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
