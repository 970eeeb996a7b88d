#pragma once
// The spy missions other countries ran against the human since the last pass of the turn, newest
// first, each with its picture and one sentence; a row opens the mission's results, which come back
// here, but for the intelligence and reconnaissance missions, which have nothing more to show.
#include <vector>

#include "screens/ui/animated_pictures.h"
#include "screens/ui/list_rows.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameNewsSpy : public Screen {
public:
    explicit showGameNewsSpy(Screens& screens);

    // A request to rebuild the rows.
    static inline bool updateData = false;
    // 1 when there is spy news against the human.
    int SpyNews = 0;

    platform::Image* menuIcon;
    platform::Label *title, *subTitle, *titleTextNoNews, *NewsMenuText, *MenuText;
    platform::Widget *tbl_news_content, *NoNewsScreen;
    platform::Button *newsMenuButton, *menuButton;
    platform::ScrollList* Container;
    platform::RawImage* animation;
    std::vector<GameNewsSpyData> DataList;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void showSpyNewsResults();
    void showGameNewsMenu();
    void showGameMainMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;
    void Back() override { showGameNewsMenu(); }

private:
    void UpdatePanel(const LanguageData& data);
};

}  // namespace gridfront
