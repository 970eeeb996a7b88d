#pragma once
// The entry of diplomacy: every other country of the game with its flag, its name and the human's
// relation toward it; a country's relation opens the diplomatic actions toward it.
#include <vector>

#include "screens/ui/list_rows.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameDiplomacy : public Screen {
public:
    explicit showGameDiplomacy(Screens& screens);

    // A request to rebuild the list and refresh the texts on the next frame.
    static inline bool updateScreen = false;

    platform::Image* menuIcon;
    platform::Label *Title, *MoneyText, *MenuText;
    platform::Button* menuButton;
    platform::ScrollList* Container;
    std::vector<GameDiplomacyData> DataList;

    void loadDiplomacyOptions();
    void showGameMenu();
    void backToGameMainScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { backToGameMainScreen(); }

private:
    void RebuildList();
};

}  // namespace gridfront
