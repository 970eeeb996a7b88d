#pragma once
// What the general and the admiral pickers share: a grid of the portraits and names of the
// commander ids that no stack of the kind holds on the map, and the pick that gives the stack's
// commander the chosen id.
#include <array>

#include "rules/generals.h"
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

class PortraitPicker : public Screen {
public:
    static constexpr int kIds = Generals::MaxCommanderID;
    platform::Label* title;
    platform::Button* backButton;
    // The grid's cells in reading order; cell k shows the k-th free id (shownId), the rest are
    // hidden.
    std::array<platform::Button*, kIds> generalShow{};
    std::array<platform::Label*, kIds> generalText{};
    std::array<int, kIds> shownId{};

    // The pick of commander id flagNumber for the stack on the clicked cell, then the map.
    void flagSelection(int flagNumber);
    void goBackScreen();

protected:
    PortraitPicker(Screens& screens, ScreenId id, MapManager* map, int commanderType, int titleText);
    void Fill(const LanguageData& data) override;
    void Back() override { goBackScreen(); }

private:
    MapManager* map_;
    int type_;
    std::array<platform::Widget*, kIds / 5> rows_{};
    std::array<platform::Image*, kIds> pictures_{};
};

}  // namespace gridfront
