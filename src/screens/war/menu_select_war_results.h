#pragma once
// The outcome of one war action, just carried out by the human or replayed from the war news: an
// animation and a sound by action and result, both sides' flags and names (an attacker that
// struck unseen stays unknown to others), the report, and the units each side lost.
#include <string>

#include "screens/ui/event_screen.h"

namespace gridfront {

class menuSelectWarResults : public EventScreen {
public:
    explicit menuSelectWarResults(Screens& screens);
    static constexpr int kLossRows = 15;

    // A request to refresh the screen on the next frame.
    static inline bool updateScreen = false;

    platform::Image *menuIcon, *SenderImage, *TargetImage, *animationExtraImage;
    platform::Label *Title, *subTitle, *SenderText, *TargetText, *ResultsText, *MenuText;
    platform::Widget *Sender, *Target, *animationExtraImageShow;
    platform::Button* menuButton;
    platform::ScrollList* lossList;

    // One loss row: the block, its type label and the two sides' losses.
    struct LossRow {
        platform::Widget* row;
        platform::Label *type, *attacker, *defender;
    };
    LossRow loss[kLossRows];
    // The row of a unit kind (1..15 as the war record counts them), or null.
    const LossRow* RowOfKind(int unitKind) const;

    void backMainScreen();
    void showGameMenu();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { backMainScreen(); }

private:
    void FillSides(const LanguageData& data);
    void FillLosses(const LanguageData& data);
};

}  // namespace gridfront
