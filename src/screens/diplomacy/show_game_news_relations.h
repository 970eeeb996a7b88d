#pragma once
// The turn's diplomatic events between any two countries, grouped by the country that acted; an
// event opens in the diplomacy results, where the human answers the offers made to it. Each
// showing also decides whether the turn's promotion comes first.
#include <vector>

#include "screens/ui/animated_pictures.h"
#include "screens/ui/list_rows.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameNewsRelations : public Screen {
public:
    explicit showGameNewsRelations(Screens& screens);

    // A request to rebuild the rows; and whether the promotion was opened from this showing.
    static inline bool updateData = false, showRewards = false;
    // 1 when the turn has relations news.
    int RelationsNews = 0;

    platform::Image* menuIcon;
    platform::Label *title, *subTitle, *titleTextNoNews, *NewsMenuText, *MapText;
    platform::Widget *tbl_news_content, *NoNewsScreen;
    platform::Button *newsMenuButton, *mapButton;
    platform::ScrollList* Container;
    platform::RawImage* animation;
    std::vector<GameNewsRelationsData> DataList;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void showRelationsNewsResults();
    void showGameNewsMenu();
    void showGameMainMenu();
    void backToMapScreen();
    void callForAds();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;
    void Back() override { showGameNewsMenu(); }

private:
    void RebuildRows();
};

}  // namespace gridfront
