#include "screens/flow/option_picker.h"

#include "localisation/text.h"
#include "online/game_packages.h"
#include "screens/flow/new_game_parts.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace new_game;

}  // namespace

OptionPicker::OptionPicker(Screens& owner, ScreenId id, int options) : Screen(owner, id) {
    const FullFrame frame = BuildFullScreen("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    auto& list = AddList(*frame.content, "scrollViewCheck");
    Columns(list, 0, 0.45f, 0, kGap / 2);
    scrollViewCheck = &list;
    rows_.resize(static_cast<std::size_t>(options));
    for (int n = 1; n <= options; ++n) {
        Row& row = RowOf(n);
        const std::string number = std::to_string(n);
        row.row = &AddButton(list.Content(), "option" + number, ButtonRole::Row, [this, n] { markOption(n); });
        row.row->SetRect(0, 0, 10, kRowHeight);
        row.text = &AddText(*row.row, "optionText" + number, TextRole::Body);
        row.text->Stretch();
        row.text->offsetMin = {kMargin, 0};
        row.text->offsetMax = {-(kMargin + kIconSmall + kGap), 0};
        SetDesignAlignment(*row.text, TextAnchor::MiddleLeft);
    }

    auto& panel = AddPanel(*frame.content, "InfoPanel");
    Columns(panel, 0.45f, 1, kGap / 2, 0);
    optionImageShow = &panel.Add<platform::Widget>("optionImageShow");
    optionImageShow->anchorMin = {0, 0};
    optionImageShow->anchorMax = {1, 0.42f};
    optionImageShow->offsetMin = {kMargin, kMargin};
    optionImageShow->offsetMax = {-kMargin, 0};
    optionImage = &AddImage(*optionImageShow, "optionImage");
    optionImage->Stretch();
    optionTextTitleShow = &panel.Add<platform::Widget>("optionTextTitleShow");
    optionTextTitleShow->anchorMin = {0, 0.42f};
    optionTextTitleShow->anchorMax = {1, 0.42f};
    optionTextTitleShow->offsetMin = {kMargin, kGap};
    optionTextTitleShow->offsetMax = {-kMargin, kGap + 40};
    textTitle = &AddText(*optionTextTitleShow, "textTitle", TextRole::Title);
    textTitle->Stretch();
    optionTextInfoShow = &panel.Add<platform::Widget>("optionTextInfoShow");
    optionTextInfoShow->anchorMin = {0, 0.42f};
    optionTextInfoShow->anchorMax = {1, 1};
    optionTextInfoShow->offsetMin = {kMargin, kGap + 48};
    optionTextInfoShow->offsetMax = {-kMargin, -kMargin};
    textInfo = &AddText(*optionTextInfoShow, "textInfo", TextRole::Body, true);
    textInfo->Stretch();
    // The choice is the screen's main action: at the bottom right of the window.
    optionSelectShow = &frame.foot->Add<platform::Widget>("optionSelectShow");
    optionSelectShow->Stretch();
    selectButton = &AddButton(*optionSelectShow, "selectButton", ButtonRole::Main, [this] { selectedOption(); },
                              "selectButtonText");
    selectButtonText = selectButton->Caption();
    ArrangeButtons(*optionSelectShow);
}

void OptionPicker::ShowPanel(bool shown) {
    for (platform::Widget* group : {optionImageShow, optionTextTitleShow, optionTextInfoShow, optionSelectShow})
        group->SetActive(shown);
}

// The title at the middle of its bar and the panel's texts at their top, on the side the
// language reads from.
void OptionPicker::AlignTexts() {
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    menuTitle->style.alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    textTitle->style.alignment = textInfo->style.alignment = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
}

void OptionPicker::ShowStatus(Row& row, int status) {
    if (row.locked) row.locked->interactable = status != 1;
    if (row.status) row.status->SetPicture(GamePackages::packageImageStatus(status));
}

void OptionPicker::goBack() { Open(ScreenId::showGameStartNewSinglePlayer); }

}  // namespace gridfront
