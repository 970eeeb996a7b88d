/*
 * Lays out a scrolling grid of numbered picture buttons, five to a row, in a pop-up with a back
 * button at its foot. The constructor makes the buttons and keeps a pointer to each caption, and
 * Fill later writes the names through those pointers. A tap puts its number into the shared state
 * and opens the new single player screen; the back button opens the same screen and leaves the
 * number as it was.
 */
#include "screens/flow/pop_select_flags.h"

#include "rules/flags.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;

// Numbers run from 1 up to and including this one, so raising it means enlarging flagText too: its
// 101 entries just reach index 100.
constexpr int kFlags = 100;

}  // namespace

popSelectFlags::popSelectFlags(Screens& owner) : Screen(owner, ScreenId::popSelectFlags) {
    music = 10;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 600, "title");
    title = frame.title;
    PartsBuilder::FixedText(*this, *title, 10057);
    auto& list = AddList(*frame.body, "scrollViewCheck");
    Place(list, Whole());
    scrollViewCheck = &list;
    constexpr int kPerRow = 5;
    constexpr float kCell = 112;  // 5 cells and the bar fit the widest pop-up
    constexpr float kCellGap = 6;
    // first takes 1, 6, 11 and so on up to 96, which makes twenty rows, the last one holding 96 to
    // 100.
    for (int first = 1; first <= kFlags; first += kPerRow) {
        auto& row = list.Content().Add<platform::Widget>("FlagRow" + std::to_string(first));
        Place(row, Band(Edge::Top, 104));
        // The five cells in the middle of the row, beside the scroll bar.
        auto& cells = row.Add<Stack>("FlagCells" + std::to_string(first), Stack::Axis::Horizontal, kCellGap,
                                     Stack::Align::Centre);
        Place(cells, Whole().Inset(0, 0, list.scrollBarWidth, 0));
        for (int n = first; n < first + kPerRow && n <= kFlags; ++n) {
            // n is captured by value, so each button keeps its own number after the loop has moved
            // on.
            auto& cell = AddButton(cells, "flag" + std::to_string(n), ButtonRole::Row, [this, n] { flagSelection(n); });
            Place(cell, Whole().Wide(kCell - kCellGap).Tall(100));
            auto& picture = AddImage(cell, "flagImage" + std::to_string(n));
            Place(picture, Rect(16, 6, kCell - 38, 56));
            picture.SetPicture(Flags::flagImage(n));
            auto& name = AddText(cell, "flagText" + std::to_string(n), TextRole::Small);
            Place(name, Rect(4, 64, kCell - 14, 32));
            name.style.color = kText;
            SetDesignAlignment(name, TextAnchor::MiddleCenter);
            flagText[static_cast<std::size_t>(n)] = &name;
        }
    }
    auto& buttons = frame.buttons->Add<Stack>("ButtonRow", Stack::Axis::Horizontal, kGap, Stack::Align::End);
    Place(buttons, Whole());
    Place(AddBackButton(buttons, [this] { goBackScreen(); }), Whole().Wide(120));
}

void popSelectFlags::Fill(const LanguageData&) {
    for (int n = 1; n <= kFlags; ++n) flagText[static_cast<std::size_t>(n)]->text = Prepared(Flags::flagText(n));
}

void popSelectFlags::flagSelection(int flagNumber) {
    state.selectedFlag = flagNumber;
    Open(ScreenId::showGameStartNewSinglePlayer);
}

void popSelectFlags::goBackScreen() { Open(ScreenId::showGameStartNewSinglePlayer); }

// The key leaves the whole set-up, not just the picker.
void popSelectFlags::Back() { Open(ScreenId::showGameStartScreen); }

}  // namespace gridfront
