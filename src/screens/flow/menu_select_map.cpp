/*
 * Fills the two-stage map picker: a press on a row marks a map and shows its facts, and a second
 * press on the select button takes it. The marked map lives in state.markedMap and becomes
 * state.selectedMap only if IsOpen agrees. Locked rows carry a lock control that raises a message
 * instead of marking through the row. Rows, locks and panel are brought up to date in Fill, so the
 * other methods change the state and leave the drawing to it.
 */
#include "screens/flow/menu_select_map.h"

#include "rules/maps.h"
#include "screens/flow/new_game_parts.h"
#include "screens/ui/layout.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace new_game;

constexpr int kMemoryForLargestMaps = 3500;  // megabytes; maps 22 and 23 need more

}  // namespace

menuSelectMap::menuSelectMap(Screens& owner)
    : OptionPicker(owner, ScreenId::menuSelectMap, kMaps, 10151, std::make_unique<MapPreview>()) {
    // The cast holds only as long as the picture handed to OptionPicker above is a MapPreview.
    mapPreview = static_cast<MapPreview*>(optionImage);
    for (int n = 4; n <= kMaps; ++n) {
        Row& row = RowOf(n);
        AddStatus(row, n);
        // The lock control lies over its row and takes the press while the map is locked.
        row.locked = &AddButton(*row.row, "optionLocked" + std::to_string(n), ButtonRole::Row,
                                [this, n] { showMapMessageScreen(n); });
        layout::Place(*row.locked, layout::Whole());
        // Clear in both the normal and the disabled state, so the row beneath stays readable; a
        // faint white shows under the pointer.
        row.locked->normalColor = row.locked->disabledColor = platform::Color::Clear();
        row.locked->hoverColor = platform::Color{255, 255, 255, 18};
        row.locked->pressedColor = platform::Color{255, 255, 255, 36};
    }
    option22 = RowOf(22).row;
    option23 = RowOf(23).row;
}

// Maps 4 to 20 follow one rule, so map 4 gives 15 and map 20 gives 31; the last three have numbers
// of their own.
int menuSelectMap::UnlockOption(int map) {
    if (map >= 4 && map <= 20) return map + 11;
    if (map == 21) return 43;
    if (map == 22) return 35;
    if (map == 23) return 36;
    return 0;
}

bool menuSelectMap::IsOpen(int map) const {
    if (map >= 1 && map <= 3) return true;
    const int option = UnlockOption(map);
    // An id that is no map has option 0 and is refused before the table is read, however high
    // uMaxMapUnlocked is.
    return option != 0 && (state.gameOption[static_cast<std::size_t>(option)] == 1 || state.uMaxMapUnlocked >= map);
}

void menuSelectMap::Fill(const LanguageData& data) {
    state.getTokensInformation();
    for (int n = 1; n <= kMaps; ++n) RowOf(n).text->text = Prepared(Maps::MapTitleText(n));

    const int marked = state.markedMap;
    ShowPanel(marked >= 1);
    if (marked >= 1) {
        textTitle->text = Prepared(Maps::MapTitleText(marked));
        textInfo->text = Prepared(MapFacts(data, marked, true));
        mapPreview->Show(marked);
    }

    for (int n = 4; n <= kMaps; ++n) {
        const int option = state.gameOption[static_cast<std::size_t>(UnlockOption(n))];
        // Either way of unlocking is enough: map 7 with option 18 at 0 still shows as open once
        // uMaxMapUnlocked is 7 or more.
        if (option == 1 || state.uMaxMapUnlocked >= n) ShowStatus(RowOf(n), 1);
        else if (option == 0) ShowStatus(RowOf(n), 0);
        // another value below the highest map unlocked leaves the row as it was
    }
    // Exactly 3500 is not enough. Both rows are switched on again by a later fill if the test then
    // passes.
    const bool enoughMemory = Functions::GetSystemMemory() > kMemoryForLargestMaps;
    option22->SetActive(enoughMemory);
    option23->SetActive(enoughMemory);
    AlignTexts();
}

void menuSelectMap::markOption(int optionNumber) {
    state.markedMap = optionNumber;
    reloadScreen = true;
}

void menuSelectMap::selectedOption() {
    const int m = state.markedMap;
    if (IsOpen(m)) {
        state.selectedMap = m;
        Open(ScreenId::showGameStartNewSinglePlayer);
    } else {
        // Numbers above 23 get the general message; a locked map, or no map at all, gets the map's
        // own.
        RaiseMessage(m > kMaps ? MessageCode::ChoiceLocked : MessageCode::MapLocked, ReturnScreen::Maps);
    }
}

void menuSelectMap::showMapMessageScreen(int optionNumber) {
    // Marked even though it is locked, so the next fill shows this map's facts in the panel.
    state.markedMap = optionNumber;
    RaiseMessage(MessageCode::MapLocked, ReturnScreen::Maps);
}

}  // namespace gridfront
