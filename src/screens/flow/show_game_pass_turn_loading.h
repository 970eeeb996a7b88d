#pragma once
// Passing the turn: the loading screen shown while the computer countries play (a picture of the
// turn, a please-wait line and the turn driver's progress bar); once the turn is done and saved it
// opens the news menu.
#include <string>

#include "screens/flow/progress_screen.h"

namespace gridfront {

// The turn driver plays the turn while its slider is shown. Leaving the screen (three Escape
// presses lead to the start screen) plays the rest of the turn at once, so a turn is saved whole.
class showGamePassTurnLoading : public ProgressScreen {
public:
    explicit showGamePassTurnLoading(Screens& screens);
    platform::Image* loadingBackgroundImage;

    // The picture of the turn being ended: turns 1..8 their own, later turns one of the eight at
    // random.
    static std::string GetRandomSprite(int turnNumber);
    void redirectToNewsScreen();
    void backToStartScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Finished() override;
    void Back() override { backToStartScreen(); }
};

}  // namespace gridfront
