#pragma once
// The spy missions other countries ran against the human since the last pass of the turn, newest
// first, each with its picture and one sentence; a row opens the mission's results, which come back
// here, but for the intelligence and reconnaissance missions, which have nothing more to show.
#include <vector>

#include "screens/diplomacy/news_list.h"
#include "screens/ui/list_rows.h"

namespace gridfront {

class showGameNewsSpy : public NewsList {
public:
    explicit showGameNewsSpy(Screens& screens);

    std::vector<GameNewsSpyData> DataList;

    void showSpyNewsResults();

protected:
    bool HasNews() const override;
    void UpdatePanel(const LanguageData& data) override;
};

}  // namespace gridfront
