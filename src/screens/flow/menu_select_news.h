#pragma once
// The news menu the pass-turn loading screen opens once the turn is done and saved: the turn's
// news counts and a summary of the human country.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectNews : public Screen {
public:
    explicit menuSelectNews(Screens& screens);
    platform::Label *menuTitle, *OptionTextWar, *OptionTextSpy, *OptionTextRelations, *menuExtraTop, *menuExtraMenu,
        *MenuText;
    platform::Button *warButton, *spyButton, *relationsButton, *menuButton, *backButton;

    // 1 war, 2 spy, 3 relations news; any other number does nothing.
    void selectedNewsOption(int newsSelected);
    void goBackToScreen();
    void goBackToMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows newsRows_, menuRow_;
};

}  // namespace gridfront
