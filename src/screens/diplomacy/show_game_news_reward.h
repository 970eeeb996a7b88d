#pragma once
// The promotion of the turn, shown at most once a turn on a few fixed turns in place of the
// relations news: invite friends, review the game, follow the game on a social network for free
// tokens, or visit the token shop. Closing it returns to the relations news.
#include "screens/ui/animated_pictures.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameNewsReward : public Screen {
public:
    explicit showGameNewsReward(Screens& screens);

    enum class Promotion { None, Invite, Review, Follow, TokenShop };
    struct Chosen {
        Promotion promotion = Promotion::None;
        int title = 0, body = 0, action = 0;
        int freeOption = 0;  // the social network followed (Follow)
    };
    // The promotion of the human's turn, the first whose condition holds.
    Chosen Current() const;

    platform::Label *title, *resultsText, *sendActionText, *cancelActionText;
    platform::Button *sendAction, *cancelAction;
    platform::Image* menuIcon;
    platform::RawImage* animation;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

    void actionClicked();
    void backToGameNewsRelations();
    void showGameNewsMenu();
    void showGameMainMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void Back() override { backToGameNewsRelations(); }
};

}  // namespace gridfront
