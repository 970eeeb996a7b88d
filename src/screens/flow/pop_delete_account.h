#pragma once
// Deleting the account: the question, then, once the server has deleted it, only the way out of
// the game; a deletion that failed asks again.
#include "screens/ui/screen.h"

namespace gridfront {

class popDeleteAccount : public Screen {
public:
    explicit popDeleteAccount(Screens& screens);

    platform::Label *popTitle, *popMessage, *answerCancel, *answerDelete;
    platform::Button *answerCancelGO, *answerDeleteGO;

    void clickYesDelete();
    void clickCancel();
    void QuitGame();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { clickCancel(); }
};

}  // namespace gridfront
