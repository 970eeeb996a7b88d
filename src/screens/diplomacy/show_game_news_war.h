#pragma once
// The war actions of every country since the last pass of the turn, newest first, each with its
// attacker (unknown to others when it struck unseen), its target and one sentence; a row opens the
// action's full results, which come back here.
#include <vector>

#include "screens/ui/animated_pictures.h"
#include "screens/ui/list_rows.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameNewsWar : public Screen {
public:
    explicit showGameNewsWar(Screens& screens);

    // A request to rebuild the rows.
    static inline bool updateData = false;
    // 1 when there is war news.
    int warNews = 0;

    platform::Image* menuIcon;
    platform::Label *title, *subTitle, *titleTextNoNews, *NewsMenuText, *MenuText;
    platform::Widget *tbl_news_content, *NoNewsScreen;
    platform::Button *newsMenuButton, *menuButton;
    platform::ScrollList* Container;
    platform::RawImage* animation;
    std::vector<GameNewsWarData> DataList;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void showWarNewsResults();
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
