#pragma once
// The frame the spy, war and relations news lists share: the title bar with the player's flag, the
// rows under a subtitle or the no-news panel with its animation, and the ways to the news menu and
// to the in-game menu (or the map) at the foot. Each time the spy or war list is shown: without
// news, the no-news clip looping and its animation; with news, the list's music, unless the turn
// asks for an advertisement instead (which the game never shows), and the rows rebuilt on the next
// frame. The relations list has a showing of its own.
#include "screens/ui/animated_pictures.h"
#include "screens/ui/screen.h"

namespace gridfront {

class NewsList : public Screen {
public:
    // 1 when the list has news, as it found when shown.
    int hasNews = 0;
    // A request to rebuild the rows.
    bool updateData = false;

    platform::Image* menuIcon;
    platform::Label *title, *subTitle, *titleTextNoNews, *NewsMenuText;
    platform::Widget *tbl_news_content, *NoNewsScreen;
    platform::Button* newsMenuButton;
    // The control at the foot's end: the in-game menu, or the map (the other is none).
    platform::Button *menuButton = nullptr, *mapButton = nullptr;
    platform::Label *MenuText = nullptr, *MapText = nullptr;
    platform::ScrollList* Container;
    platform::RawImage* animation;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void showGameNewsMenu();
    void showGameMainMenu();
    void backToMapScreen();

protected:
    enum class FootEnd { Menu, Map };
    NewsList(Screens& screens, ScreenId id, int titleText, int subTitleText, int music,
             std::unique_ptr<platform::Widget> rowTemplate, FootEnd end = FootEnd::Menu);
    // Whether there is news to list, asked each time the list is shown.
    virtual bool HasNews() const = 0;
    virtual void UpdatePanel(const LanguageData& data) = 0;

    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFrame() override;
    void Back() override { showGameNewsMenu(); }

    int music_;

private:
    int titleText_, subTitleText_;
};

}  // namespace gridfront
