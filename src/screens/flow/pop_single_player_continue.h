#pragma once
// The question whether to continue the saved game or start anew.
#include "screens/flow/confirmation_dialogs.h"

namespace gridfront {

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

}  // namespace gridfront
