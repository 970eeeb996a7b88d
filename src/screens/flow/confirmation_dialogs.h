#pragma once
// The yes/no questions before what cannot be undone: disbanding a stack, leaving the game, and
// wiping the saved game and the local account data.
#include <functional>

#include "screens/ui/screen.h"
#include "state/records.h"

namespace gridfront {

// A question pop-up: title, message, no and yes.
class YesNoDialog : public Screen {
public:
    platform::Label* popTitle;
    platform::Label* popMessage;
    platform::Label* answerNo;
    platform::Label* answerYes;
    platform::Button* noButton;
    platform::Button* yesButton;

    virtual void clickYes() = 0;
    virtual void clickNo() = 0;

protected:
    YesNoDialog(Screens& screens, ScreenId id, bool yesIsDanger);
    // The question's title and message (the answers are fixed texts).
    void FillQuestion(const LanguageData& data, int title, int message);
    void Back() override;
};

class popDecideYesOrNo : public YesNoDialog {
public:
    // Removes the stack on a cell; the map engine's, when there is one.
    using RemoveUnit = std::function<void(const Cell&)>;
    explicit popDecideYesOrNo(Screens& screens, RemoveUnit removeUnitFromTile = {});
    // The map engine's removal, once there is one; without it yes only returns to the map.
    void SetRemoveUnit(RemoveUnit removeUnitFromTile) { removeUnitFromTile_ = std::move(removeUnitFromTile); }
    platform::Image* popImage;
    void clickYes() override;
    void clickNo() override;

protected:
    void Fill(const LanguageData& data) override;
    void OnFrame() override;

private:
    RemoveUnit removeUnitFromTile_;
};

class popExitGame : public YesNoDialog {
public:
    explicit popExitGame(Screens& screens);
    void clickYes() override;
    void clickNo() override;

protected:
    void Fill(const LanguageData& data) override;
    void Back() override;
};

class popClearGameCache : public YesNoDialog {
public:
    explicit popClearGameCache(Screens& screens);
    void clickYes() override;
    void clickNo() override;

protected:
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
