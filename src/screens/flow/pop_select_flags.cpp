#include "screens/flow/pop_select_flags.h"

#include "rules/flags.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;

constexpr int kFlags = 100;

}  // namespace

popSelectFlags::popSelectFlags(Screens& owner) : Screen(owner, ScreenId::popSelectFlags) {
    music = 10;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 600, "title");
    title = frame.title;
    auto& list = AddList(*frame.body, "scrollViewCheck");
    list.Stretch();
    scrollViewCheck = &list;
    constexpr int kPerRow = 5;
    constexpr float kCell = 112;  // 5 cells and the bar fit the widest pop-up
    constexpr float kCellGap = 6;
    for (int first = 1; first <= kFlags; first += kPerRow) {
        auto& row = list.Content().Add<platform::Widget>("FlagRow" + std::to_string(first));
        row.SetRect(0, 0, 10, 104);
        for (int n = first; n < first + kPerRow && n <= kFlags; ++n) {
            auto& cell = AddButton(row, "flag" + std::to_string(n), ButtonRole::Row, [this, n] { flagSelection(n); });
            // The five cells in the middle of the row, beside the scroll bar.
            const float x = (static_cast<float>(n - first) - kPerRow / 2.0f) * kCell + kCellGap / 2 -
                            list.scrollBarWidth / 2;
            cell.anchorMin = cell.anchorMax = {0.5f, 0};
            cell.offsetMin = {x, 0};
            cell.offsetMax = {x + kCell - kCellGap, 100};
            auto& picture = AddImage(cell, "flagImage" + std::to_string(n));
            picture.SetRect(16, 6, kCell - 38, 56);
            picture.SetPicture(Flags::flagImage(n));
            auto& name = AddText(cell, "flagText" + std::to_string(n), TextRole::Small);
            name.SetRect(4, 64, kCell - 14, 32);
            name.style.color = kText;
            SetDesignAlignment(name, TextAnchor::MiddleCenter);
            flagText[static_cast<std::size_t>(n)] = &name;
        }
    }
    AddBackButton(*frame.buttons, [this] { goBackScreen(); });
    ArrangeButtons(*frame.buttons, 120);
}

void popSelectFlags::Fill(const LanguageData& data) {
    title->text = Txt(data, 10057);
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
