#pragma once
// The set-up of a new game: the chosen map, difficulty and flag, each from its picker, and the
// start button.
#include "screens/flow/new_game_parts.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameStartNewSinglePlayer : public Screen {
public:
    explicit showGameStartNewSinglePlayer(Screens& screens);
    platform::Label *Title, *MapButtonText, *FlagButtonText, *DifficultyButtonText, *StartGameButtonText,
        *InformationText, *flagTextLTR, *flagTextRTL;
    new_game::MapPreview* mapImage;  // the chosen map's picture, in its shape
    platform::Image *flagImageLTR, *flagImageRTL;
    platform::Widget *flagLTR, *flagRTL;
    platform::Button *mapButton, *flagButton, *difficultyButton, *startButton, *backButton;

    void loadMenuSelectMap();
    void loadMenuSelectDifficulty();
    void loadMenuSelectFlag();
    void goBackScreen();
    void startGame();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackScreen(); }
};

}  // namespace gridfront
