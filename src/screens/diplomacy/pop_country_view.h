#pragma once
// A read-only overview of the human's own country: the turn's news addressed to it, its wars,
// alliances and pacts, its land, its commanders, the game it plays and its power.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class popCountryView : public Screen {
public:
    explicit popCountryView(Screens& screens);
    static constexpr std::size_t kBlocks = 6;

    // Counted each time the view is shown.
    static inline int CountriesAtWarX = 0, CountriesAtAllianceX = 0;

    platform::Label *menuTitle, *optionTextData;
    platform::Image* optionImage;
    // News, relations, land, commanders, game, power.
    std::array<platform::Label*, kBlocks> optionTextInfo{};
    platform::Button* backButton;

    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBack(); }
};

}  // namespace gridfront
