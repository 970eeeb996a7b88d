#pragma once
// The difficulty picker of a new game: five levels, 2 to 5 locked until bought.
#include "screens/flow/option_picker.h"

namespace gridfront {

class menuSelectDifficulty : public OptionPicker {
public:
    explicit menuSelectDifficulty(Screens& screens);
    void markOption(int optionNumber) override;
    void selectedOption() override;
    void showPackagesScreen();

protected:
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
