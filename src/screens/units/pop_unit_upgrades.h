#pragma once
// The commander's skills: each of the twelve a row with what it does, its level, the experience
// its next level costs and a buy control; the rows a commander of its kind is offered show, and a
// purchase is written to the stack on the map at once.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class popUnitUpgrades : public Screen {
public:
    explicit popUnitUpgrades(Screens& screens);

    static constexpr int kSkills = 12;
    // One skill's row, named after it ("AllowPlaceMines": tAllowPlaceMinesInfo, ...Level,
    // ...Price, ...Buy with its caption ...BuyTxt).
    struct SkillRow {
        platform::Widget* group = nullptr;
        platform::Label* info = nullptr;
        platform::Label* level = nullptr;
        platform::Label* price = nullptr;
        platform::Label* buyTxt = nullptr;
        platform::Button* buy = nullptr;
    };
    platform::Label *popTitle, *generalText, *techTypeText, *techInformationText, *techLevelText, *techPriceText;
    platform::Image *iconMines, *iconAntiMines, *iconJoinForces, *iconExtraMovement, *iconExtraAttack;
    platform::Button* closeButton;
    // Skills 1..12 (index 0 unused).
    std::array<SkillRow, kSkills + 1> rows{};

    // Buys the next level of the skill; a press that comes too late gets the refusal's message.
    void buyTechnology(int technologyID);
    void goBackButton();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackButton(); }
};

}  // namespace gridfront
