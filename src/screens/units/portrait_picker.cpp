/*
 * Shows the commander ids still free as a grid of portraits and gives the picked one to the stack
 * on the clicked cell. The constructor creates a cell for each possible id; Fill packs the free
 * ids into the first cells and hides the others. shownId links the two: a click looks up the id
 * its cell holds at that moment and passes it to flagSelection, which changes the commander and
 * returns to the map.
 */
#include "screens/units/portrait_picker.h"

#include "actions/unit_actions.h"
#include "map/map_manager.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;

// The header sizes rows_ as kIds / 5, so this number must change there too. The constructor
// creates whole rows, which requires kIds to be a multiple of it.
constexpr int kPerRow = 5;
constexpr float kCell = 116;  // five cells and the bar fit the widest pop-up
constexpr float kCellGap = 4;
constexpr float kRow = 124;

}  // namespace

PortraitPicker::PortraitPicker(Screens& owner, ScreenId id, MapManager* map, int commanderType, int titleText)
    : Screen(owner, id), map_(map), type_(commanderType) {
    music = 10;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 640, "title");
    title = frame.title;
    PartsBuilder::FixedText(*this, *title, titleText);
    auto& list = AddList(*frame.body, "scrollViewCheck");
    Place(list, Whole());
    scrollViewCheck = &list;
    for (int first = 0; first < kIds; first += kPerRow) {
        auto& row = list.Content().Add<platform::Widget>("PortraitRow" + std::to_string(first + 1));
        Place(row, Band(Edge::Top, kRow));
        rows_[static_cast<std::size_t>(first / kPerRow)] = &row;
        auto& cells = row.Add<Stack>("PortraitCells" + std::to_string(first + 1), Stack::Axis::Horizontal, kCellGap,
                                     Stack::Align::Start);
        // The right inset keeps the cells out from under the scroll bar.
        Place(cells, Whole().Inset(0, 0, list.scrollBarWidth, 0));
        for (int k = first; k < first + kPerRow; ++k) {
            const std::string n = std::to_string(k + 1);
            // The click captures the cell's index, not an id, because Fill can put a different id
            // into the cell at each opening.
            auto& cell = AddButton(cells, "generalShow" + n, ButtonRole::Row,
                                   [this, k] { flagSelection(shownId[static_cast<std::size_t>(k)]); });
            Place(cell, Whole().Wide(kCell - kCellGap).Tall(kRow - 4));
            auto& picture = AddImage(cell, "generalImage" + n);
            Place(picture, Rect((kCell - kCellGap - 72) / 2, 6, 72, 72));
            auto& name = AddText(cell, "generalText" + n, TextRole::Small);
            Place(name, Rect(2, 80, kCell - kCellGap - 4, 36));
            name.style.color = kText;
            SetDesignAlignment(name, TextAnchor::MiddleCenter);
            generalShow[static_cast<std::size_t>(k)] = &cell;
            generalText[static_cast<std::size_t>(k)] = &name;
            pictures_[static_cast<std::size_t>(k)] = &picture;
        }
    }
    auto& buttons = frame.buttons->Add<Stack>("ButtonRow", Stack::Axis::Horizontal, kGap, Stack::Align::End);
    Place(buttons, Whole());
    backButton = &AddBackButton(buttons, [this] { goBackScreen(); });
    Place(*backButton, Whole().Wide(120));
}

void PortraitPicker::Fill(const LanguageData&) {
    // Which ids are free is seen once per opening.
    const actions::CommanderIds free = actions::FreeCommanderIds(state, type_);
    int k = 0;
    for (int id = 1; id <= kIds; ++id) {
        if (!free[static_cast<std::size_t>(id)]) continue;
        // k moves on for free ids alone, so no gaps appear: if 2 and 5 are free, cell 0 shows 2
        // and cell 1 shows 5.
        const auto at = static_cast<std::size_t>(k++);
        shownId[at] = id;
        generalText[at]->text = Prepared(Generals::GetGeneralText(type_, id));
        pictures_[at]->SetPicture(type_ == Generals::AdmiralType ? Generals::GetAdmiralSprite(id)
                                                                 : Generals::GetGeneralSprite(id));
    }
    for (int cell = 0; cell < kIds; ++cell) {
        const bool used = cell < k;
        // Clears the id left from an earlier opening with more free ids.
        if (!used) shownId[static_cast<std::size_t>(cell)] = 0;
        generalShow[static_cast<std::size_t>(cell)]->SetActive(used);
    }
    // A row shows if its first cell is in use: with k = 7 rows 0 and 1 show, and row 2, starting
    // at 10, is hidden.
    for (int row = 0; row < kIds / kPerRow; ++row) rows_[static_cast<std::size_t>(row)]->SetActive(row * kPerRow < k);
}

void PortraitPicker::flagSelection(int flagNumber) {
    // Without a map nothing is changed, but the main screen still opens.
    if (map_) actions::ChangeCommander(*map_, state.clickedPosition, flagNumber);
    Open(ScreenId::showGameMainScreen);
}

void PortraitPicker::goBackScreen() { ReturnToMap(); }

}  // namespace gridfront
