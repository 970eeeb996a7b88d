#pragma once
// The turn's diplomatic events between any two countries, grouped by the country that acted; an
// event opens in the diplomacy results, where the human answers the offers made to it. Each
// showing also decides whether the turn's promotion comes first.
#include <vector>

#include "screens/diplomacy/news_list.h"
#include "screens/ui/list_rows.h"

namespace gridfront {

class showGameNewsRelations : public NewsList {
public:
    explicit showGameNewsRelations(Screens& screens);

    // Whether the promotion was opened from this showing.
    static inline bool showRewards = false;

    std::vector<GameNewsRelationsData> DataList;

    void showRelationsNewsResults();
    void callForAds();

protected:
    bool HasNews() const override;
    void UpdatePanel(const LanguageData& data) override;
    void OnShown() override;
};

}  // namespace gridfront
