#pragma once
// Passing the turn: the loading screen shown while the computer countries play (a picture of the
// turn, a please-wait line and the turn driver's progress bar); once the turn is done and saved it
// opens the news menu.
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

}  // namespace gridfront
