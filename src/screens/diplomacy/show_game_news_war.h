#pragma once
// The war actions of every country since the last pass of the turn, newest first, each with its
// attacker (unknown to others when it struck unseen), its target and one sentence; a row opens the
// action's full results, which come back here.
#include <vector>

#include "screens/diplomacy/news_list.h"
#include "screens/ui/list_rows.h"

namespace gridfront {

class showGameNewsWar : public NewsList {
public:
    explicit showGameNewsWar(Screens& screens);

    std::vector<GameNewsWarData> DataList;

    void showWarNewsResults();

protected:
    bool HasNews() const override;
    void UpdatePanel(const LanguageData& data) override;
};

}  // namespace gridfront
