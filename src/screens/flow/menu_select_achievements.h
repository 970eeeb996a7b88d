#pragma once
// The achievements, docked beside what lies under them: the 30 with a dot for each one taken, the
// player's id and balance, and a panel with the marked one's badge, title and reward, where a
// completed one is claimed. It returns to the token shop.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectAchievements : public Screen {
public:
    explicit menuSelectAchievements(Screens& screens);

    static constexpr int kAchievements = 30;
    platform::Label *menuTitle, *playerNumber, *tokensHave, *optionTextTitle, *optionTextInfo,
        *optionActivateButtonText, *optionGoBackButtonText;
    platform::Image* optionImage;
    platform::Widget* detailPanel;
    platform::Button *optionActivateShow, *optionGoBackShow;
    // The rows 1..30 and their dots (index 0 unused).
    std::array<platform::Button*, kAchievements + 1> rows{};
    std::array<platform::Label*, kAchievements + 1> optionText{};
    std::array<platform::Image*, kAchievements + 1> optionUsesImage{};

    void markOption(int optionNumber);
    void selectedOption();
    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBack(); }

private:
    // The list leaves the panel its room at the foot while one is marked.
    void PlaceList(bool withPanel);
};

}  // namespace gridfront
