#pragma once
// The loading screen that waits while the new game is created.
#include "platform/engine.h"
#include "screens/ui/screen.h"

namespace gridfront {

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
