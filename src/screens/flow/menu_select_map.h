#pragma once
// The map picker of a new game: 23 maps, 4 to 23 locked until won or bought.
#include "screens/flow/new_game_parts.h"
#include "screens/flow/option_picker.h"

namespace gridfront {

class menuSelectMap : public OptionPicker {
public:
    explicit menuSelectMap(Screens& screens);
    void markOption(int optionNumber) override;
    void selectedOption() override;
    void showMapMessageScreen(int optionNumber);
    // The game option that unlocks a map (maps 4..23), 0 for the maps always open.
    static int UnlockOption(int map);
    // Open to play: maps 1..3 always, the others by their option or the highest map unlocked.
    bool IsOpen(int map) const;
    platform::Widget *option22, *option23;
    new_game::MapPreview* mapPreview;  // the picker's picture, in the marked map's shape

protected:
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
