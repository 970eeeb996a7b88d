#pragma once
// Passing the turn: the loading screen shown while the computer countries play (a picture of the
// turn, a please-wait line and the turn driver's progress bar), and the news menu it opens once
// the turn is done and saved, with the turn's news counts and a summary of the human country.
#include <string>

#include "platform/engine.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGamePassTurnLoading : public Screen {
public:
    explicit showGamePassTurnLoading(Screens& screens);
    platform::Label* pleaseWaitTxt;
    platform::Image* loadingBackgroundImage;
    platform::Slider* progress;  // the turn driver's slider
    // The component that plays the turn while its slider is shown; hiding the screen stops it,
    // and a turn stopped half-way still ends as every turn does.
    void SetDriver(platform::Component* driver) { driver_ = driver; }

    // The picture of the turn being ended: turns 1..8 their own, later turns one of the eight at
    // random.
    static std::string GetRandomSprite(int turnNumber);
    void redirectToNewsScreen();
    void backToStartScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Back() override { backToStartScreen(); }

private:
    platform::Component* driver_ = nullptr;
};

class menuSelectNews : public Screen {
public:
    explicit menuSelectNews(Screens& screens);
    platform::Label *menuTitle, *OptionTextWar, *OptionTextSpy, *OptionTextRelations, *menuExtraTop, *menuExtraMenu,
        *MenuText;
    platform::Button *warButton, *spyButton, *relationsButton, *menuButton, *backButton;
    // The redraw request.
    static inline bool updateScreen = false;

    // 1 war, 2 spy, 3 relations news; any other number does nothing.
    void selectedNewsOption(int newsSelected);
    void goBackToScreen();
    void goBackToMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBackToScreen(); }
};

}  // namespace gridfront
