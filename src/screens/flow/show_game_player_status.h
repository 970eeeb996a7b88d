#pragma once
// The history of finished games: the player's career at the head (games completed, command rank,
// experience and what the next rank still needs) and a row per finished game, newest first.
// Filling it completes the rank and win-count achievements the career has earned.
#include <vector>

#include "screens/ui/list_rows.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGamePlayerStatus : public Screen {
public:
    explicit showGamePlayerStatus(Screens& screens);

    platform::Label *title, *subTitle, *uGamesCompletedTxt, *uLevelTxt, *uExperienceTxt, *uTitleTxt,
        *uNextLevelExperienceTxt;
    platform::Button *backButton, *scrollButton;
    platform::Label* ScrollIcon;
    // Where the scroll button took the list last: its end, or back to its start.
    bool scrollUp = false, scrollDown = false;
    std::vector<GamePlayerStatusData> DataList;
    // The list is rebuilt on the next frame.
    bool updateData = false;

    void UpdatePanel();
    // The list to its end, or back to its start when it was taken to the end.
    void fastScrollUpDown();
    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBack(); }

private:
    platform::ScrollList* list_ = nullptr;
};

}  // namespace gridfront
