#pragma once
// Engineering work on the cell where a commander's stack stands, docked beside the map: a general
// with the skill fortifies its position, a commander with the skill lays mines (land mines for a
// general, sea mines for an admiral). Each option tells how many turns the work takes.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectUnitEngineering : public Screen {
public:
    explicit menuSelectUnitEngineering(Screens& screens);

    platform::Label *menuTitle, *OptionText1, *OptionExplainText1, *OptionText2, *OptionExplainText2;
    platform::Widget *Fortify, *PlaceMines;  // the two options' explanations
    platform::Button *fortifyButton, *placeMinesButton, *backButton;
    platform::Image* iconPlaceMines;
    int placeFortify = 0, placemines = 0;  // the turns each work takes

    // 1 fortify, 2 lay mines; any other value goes back to the options menu.
    void selectedUnitAction(int actionSelected);
    void goBackToScreen();
    void goBackToMapScreen();

    bool CanFortify() const;
    bool CanPlaceMines() const;

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows fortifyRow_, minesRow_;
};

}  // namespace gridfront
