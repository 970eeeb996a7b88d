#pragma once
// Passing the turn: the loading screen shown while the computer countries play (a picture of the
// turn, a please-wait line and the turn driver's progress bar); once the turn is done and saved it
// opens the news menu.
#include <string>

#include "screens/flow/progress_screen.h"

namespace gridfront {

// The turn driver plays the turn while its slider is shown. Escape does nothing here: a turn is
// ended as a whole. Should the screen be hidden all the same, the rest of the turn is played at
// once before it goes.
class showGamePassTurnLoading : public ProgressScreen {
public:
    explicit showGamePassTurnLoading(Screens& screens);
    platform::Image* loadingBackgroundImage;

    // The picture of the turn being ended: turns 1..8 their own, later turns one of the eight at
    // random.
    static std::string GetRandomSprite(int turnNumber);
    void redirectToNewsScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Finished() override;
};

}  // namespace gridfront
