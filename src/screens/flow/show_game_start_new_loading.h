#pragma once
// The loading screen that waits while the new game is created, then opens the map.
#include "screens/flow/progress_screen.h"

namespace gridfront {

class showGameStartNewLoading : public ProgressScreen {
public:
    explicit showGameStartNewLoading(Screens& screens);
    void redirectToMainScreen();

protected:
    // The creation's own slider.
    platform::Slider* Watched() override;
    void Finished() override;
    void OnShown() override;
};

}  // namespace gridfront
