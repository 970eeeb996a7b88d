#pragma once
// The keyboard menu of the settings screen: the keys the game answers and what each does. It
// only describes them; the map screen and its camera handle them.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectKeyboard : public Screen {
public:
    explicit menuSelectKeyboard(Screens& screens);
    static constexpr int kLines = 10;

    platform::Label* menuTitle;
    platform::Button* backButton;
    // optionText1 .. optionText10 at 1 .. 10.
    std::array<platform::Label*, kLines + 1> optionText{};

    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goBack(); }
};

}  // namespace gridfront
