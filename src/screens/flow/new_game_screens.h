#pragma once
// The road to a new game: the set-up screen with the chosen map, difficulty and flag, its three
// pickers, the question whether to continue a saved game, and the loading screen that waits while
// the new game is created.
#include <array>

#include "platform/engine.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/ui/screen.h"

namespace gridfront {

class showGameStartNewSinglePlayer : public Screen {
public:
    explicit showGameStartNewSinglePlayer(Screens& screens);
    platform::Label *Title, *MapButtonText, *FlagButtonText, *DifficultyButtonText, *StartGameButtonText,
        *InformationText, *flagTextLTR, *flagTextRTL;
    platform::Image *mapImage, *flagImageLTR, *flagImageRTL;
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

// The parts the map and difficulty pickers share: a list of options that a tap marks, and a
// panel with the marked option's picture, title, facts and the select button.
class OptionPicker : public Screen {
public:
    platform::Label *menuTitle, *textTitle, *textInfo, *selectButtonText;
    platform::Image* optionImage;
    platform::Widget *optionImageShow, *optionTextTitleShow, *optionTextInfoShow, *optionSelectShow;
    platform::Button *selectButton, *backButton;

    void goBack();
    virtual void markOption(int optionNumber) = 0;
    virtual void selectedOption() = 0;

protected:
    OptionPicker(Screens& screens, ScreenId id, int options);
    // One row of the list; a lockable row also gets its status icon and lock control.
    struct Row {
        platform::Button* row = nullptr;
        platform::Label* text = nullptr;
        platform::Image* status = nullptr;
        platform::Button* locked = nullptr;
    };
    Row& RowOf(int option) { return rows_.at(static_cast<std::size_t>(option - 1)); }
    void ShowPanel(bool shown);
    void AlignTexts();
    // The lock control enabled and the locked picture, or the control disabled and the open one.
    static void ShowStatus(Row& row, int status);
    void Back() override { goBack(); }

private:
    std::vector<Row> rows_;
};

class menuSelectMap : public OptionPicker {
public:
    explicit menuSelectMap(Screens& screens);
    void markOption(int optionNumber) override;
    void selectedOption() override;
    void showMapMessageScreen(int optionNumber);
    // The game option that unlocks a map (maps 4..23), 0 for the maps always open.
    static int UnlockOption(int map);
    // Open to play: maps 1..3 always, the others by their option or the highest map unlocked.
    bool IsOpen(int map) const;
    platform::Widget *option22, *option23;

protected:
    void Fill(const LanguageData& data) override;
};

class menuSelectDifficulty : public OptionPicker {
public:
    explicit menuSelectDifficulty(Screens& screens);
    void markOption(int optionNumber) override;
    void selectedOption() override;
    void showPackagesScreen();

protected:
    void Fill(const LanguageData& data) override;
};

class popSelectFlags : public Screen {
public:
    explicit popSelectFlags(Screens& screens);
    platform::Label* title;
    std::array<platform::Label*, 101> flagText{};  // 1..100
    void flagSelection(int flagNumber);
    void goBackScreen();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override;
};

class popSinglePlayerContinue : public YesNoDialog {
public:
    explicit popSinglePlayerContinue(Screens& screens);
    platform::Label* answerNoTextExplain;
    void goBackButton();
    void clickYes() override;
    void clickNo() override;

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goBackButton(); }
};

class showGameStartNewLoading : public Screen {
public:
    explicit showGameStartNewLoading(Screens& screens);
    platform::Label* pleaseWaitTxt;
    platform::Slider* progress;  // the creation routine's slider
    // The component that creates the game while its slider is shown.
    void SetCreation(platform::Component* creation) { creation_ = creation; }
    void redirectToMainScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Back() override;
    void OnHidden() override {
        if (creation_) creation_->SetEnabled(false);
    }

private:
    platform::Component* creation_ = nullptr;
};

}  // namespace gridfront
