/*
 * Lays out the popup shared by the city and site views and runs the order in which it is filled.
 * The constructor builds the header, one count cell per unit type, the text list and the two
 * buttons; a subclass may then add blocks of its own. On each fill Load copies the place, the
 * owner's data is read from that copy, and FillPlace writes the texts. Subclasses depend on that
 * order because they read both state.TileZ and state.Z.
 */
#include "screens/cities/place_view.h"

#include "rules/flags.h"
#include "rules/weapons.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr float kHeader = kIconLarge;
// A small picture above a count label 22 high, which leaves 2 units between them.
constexpr float kCounts = kIconSmall + 24;
constexpr float kLine = 28;  // a line of body text, with the taller Arabic lines

}  // namespace

PlaceView::PlaceView(Screens& owner, ScreenId id, std::vector<int> unitTypes, ScreenId options, bool nameLines)
    : Screen(owner, id), options_(options) {
    music = 14;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 680, "menuTitle");
    menuTitle = frame.title;
    header_ = &Place(frame.body->Add<platform::Widget>("Header"), Band(Edge::Top, kHeader));
    menuIcon = &AddImage(*header_, "menuIcon");
    Place(*menuIcon, Rect(0, 0, kHeader, kHeader));
    optionImage = &AddImage(*header_, "optionImage");
    Place(*optionImage, Rect(kHeader + kGap, 0, kHeader, kHeader));
    optionTextData = &AddText(*header_, "optionTextData", TextRole::Body, nameLines);
    // The left inset clears both large pictures and also a small icon's width, where the city view
    // puts its badge. The site view leaves that space empty.
    Place(*optionTextData, Whole().Inset(2 * (kHeader + kGap) + kIconSmall + kGap, 0, 0, 0));
    SetDesignAlignment(*optionTextData, platform::TextAnchor::UpperCenter);

    // The garrison by unit type: each type's picture over its count.
    auto& counts = Place(frame.body->Add<platform::Widget>("Counts"), Band(Edge::Top, kCounts, kHeader + kGap));
    const int n = static_cast<int>(unitTypes.size());
    for (int i = 0; i < n; ++i) {
        auto& cell = Place(counts.Add<platform::Widget>("Count" + std::to_string(i + 1)), Column(i, n));
        auto& picture = AddImage(cell, "Picture" + std::to_string(i + 1));
        Place(picture, Rect(0, 0, kIconSmall, kIconSmall));
        picture.SetPicture(Weapons::GetWeaponImage(unitTypes[static_cast<std::size_t>(i)]));
        auto& count = AddText(cell, "Quantity" + std::to_string(i + 1), TextRole::Body);
        Place(count, Band(Edge::Bottom, 22));
        // Labels are stored by position, not by type number: with types 1, 2, 3 and 5 the anti-air
        // label is quantities[3].
        quantities.push_back(&count);
    }

    // AddBlock writes into list_, so the list must be set before the first block is added, here or
    // in a subclass constructor.
    list_ = scrollViewCheck = &AddList(*frame.body, "scrollViewCheck");
    Place(*list_, Whole().Inset(0, kHeader + kGap + kCounts + kGap, 0, 0));
    list_->spacing = kGap;
    optionTextInfoA = &AddBlock("optionTextInfoA", 3);
    auto& columns = AddListBlock(*list_, "Garrison", 6 * kLine);
    optionTextInfoB = &AddText(columns, "optionTextInfoB", TextRole::Body, true);
    // Both sides kept clear of the list's scroll bar, whichever side a mirror puts the text on.
    Place(*optionTextInfoB, Column(0, 2).Inset(kGap, 0, kGap, 0));
    optionTextInfoC = &AddText(columns, "optionTextInfoC", TextRole::Body, true);
    Place(*optionTextInfoC, Column(1, 2).Inset(kGap, 0, 2 * kGap, 0));

    mapButton = &AddButton(*frame.buttons, "MapButton", ButtonRole::Normal, [this] { goBackToMap(); }, "MapButtonText");
    Place(*mapButton, Band(Edge::Left, kButtonWidth));
    PartsBuilder::FixedText(*this, *mapButton->Caption(), 10180);
    backButton = &AddButton(*frame.buttons, "BackButton", ButtonRole::Main, [this] { goBackScreen(); }, "BackButtonText");
    Place(*backButton, Band(Edge::Right, kButtonWidth));
    PartsBuilder::FixedText(*this, *backButton->Caption(), 10133);
}

// The height is fixed by the line count and does not grow with the text: 3 lines give 84 units and
// 8 give 224.
platform::Label& PlaceView::AddBlock(const std::string& name, int lines) {
    auto& block = AddListBlock(*list_, name + "Block", static_cast<float>(lines) * kLine);
    auto& text = AddText(block, name, TextRole::Body, true);
    Place(text, Whole().Inset(kGap, 0, 2 * kGap, 0));
    return text;
}

void PlaceView::Fill(const LanguageData& data) {
    if (!Load()) {
        goBackToMap();
        return;
    }
    // Needs the ownership that Load has just copied, and must come before the flag below and
    // FillPlace, which take the owner's data from state.Z.
    state.getPlayerDataZ(state.TileZ.Ownership);
    menuIcon->SetPicture(Flags::flagImage(state.Z.PlayerFlag));
    FillPlace(data);
}

void PlaceView::goBackToMap() { ReturnToMap(); }

void PlaceView::goBackScreen() {
    // The options menus are for places the human owns, so a place seen through a spy mission must
    // not lead to one.
    if (state.spyAction) goBackToMap();
    else Open(options_);
}

}  // namespace gridfront
