/*
 * Builds the frame that pickers with a list and a detail panel have in common. The constructor
 * lays out the parts table, hangs the picture in its holder and makes one row per option. A tap on
 * a row calls the derived class's markOption with the row's number, and the select button calls
 * its selectedOption. The remaining helpers let a derived class show or hide the panel, align its
 * texts and mark a row as locked or open.
 */
#include "screens/flow/option_picker.h"

#include "localisation/text.h"
#include "online/game_packages.h"
#include "screens/ui/parts.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = OptionPicker;

// A share of the panel's height. Below this line the title takes 40 units after a gap, and the
// facts start at kGap + 48, which leaves 8 units between the two.
constexpr float kImageLine = 0.42f;  // the picture above, the title and facts below

// The list of options at the left; the marked option's picture, title and facts at the right;
// its choice, the screen's main action, at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "Content",
     .box = Columns(0, 0.45f).Inset(0, 0, kGap / 2, 0)},
    {.name = "InfoPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0.45f, 1).Inset(kGap / 2, 0, 0, 0)},
    {.name = "optionImageShow", .in = "InfoPanel", .box = Rows(0, kImageLine).Inset(kMargin, kMargin, kMargin, 0),
     .widget = &Self::optionImageShow},
    {.name = "optionTextTitleShow", .in = "InfoPanel",
     .box = Rows(kImageLine, 1).Inset(kMargin, kGap, kMargin, 0).Tall(40), .widget = &Self::optionTextTitleShow},
    {.name = "textTitle", .kind = PartKind::Text, .in = "optionTextTitleShow", .textRole = TextRole::Title,
     .label = &Self::textTitle},
    {.name = "optionTextInfoShow", .in = "InfoPanel",
     .box = Rows(kImageLine, 1).Inset(kMargin, kGap + 48, kMargin, kMargin), .widget = &Self::optionTextInfoShow},
    {.name = "textInfo", .kind = PartKind::Text, .in = "optionTextInfoShow", .longText = true,
     .label = &Self::textInfo},
    {.name = "optionSelectShow", .kind = PartKind::Stack, .in = "Foot", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End, .widget = &Self::optionSelectShow},
    {.name = "selectButton", .kind = PartKind::Button, .in = "optionSelectShow", .box = Whole().Wide(kButtonWidth),
     .text = 10048, .buttonRole = ButtonRole::Main, .caption = "selectButtonText", .action = &Self::selectedOption,
     .label = &Self::selectButtonText, .button = &Self::selectButton},
};
// clang-format on

}  // namespace

OptionPicker::OptionPicker(Screens& owner, ScreenId id, int options, int title,
                           std::unique_ptr<platform::Image> picture)
    : Screen(owner, id) {
    const FullFrame frame = BuildFullScreen("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    PartsBuilder::FixedText(*this, *menuTitle, title);
    // Has to run before the code below: it sets optionImageShow, which receives the picture, and
    // creates the list that is then looked up by name.
    BuildParts(*this, kParts);
    if (!picture) picture = std::make_unique<platform::Image>();
    picture->name = "optionImage";
    // The holder takes ownership of the picture, so optionImage is a plain pointer that is valid
    // as long as the holder keeps its child.
    optionImage = &static_cast<platform::Image&>(Place(optionImageShow->AddChild(std::move(picture)), Whole()));
    scrollViewCheck = Root().Find<platform::ScrollList>("scrollViewCheck");
    // Sized once, before a row is handed out, so references from RowOf stay valid. Option 1 sits
    // at index 0, and a number outside 1 to options makes at() throw.
    rows_.resize(static_cast<std::size_t>(options));
    for (int n = 1; n <= options; ++n) {
        Row& row = RowOf(n);
        const std::string number = std::to_string(n);
        // The handler keeps its own copy of n, since it runs long after the loop. markOption is
        // pure virtual here, so it may be bound but not called during construction.
        row.row =
            &AddButton(scrollViewCheck->Content(), "option" + number, ButtonRole::Row, [this, n] { markOption(n); });
        Place(*row.row, Band(Edge::Top, kRowHeight));
        row.text = &AddText(*row.row, "optionText" + number, TextRole::Body);
        // The wider inset at the end keeps the text clear of the icon that AddStatus may place
        // there.
        Place(*row.text, Whole().Inset(kMargin, 0, kMargin + kIconSmall + kGap, 0));
        SetDesignAlignment(*row.text, TextAnchor::MiddleLeft);
    }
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

void OptionPicker::AddStatus(Row& row, int option) {
    row.status = &AddImage(*row.row, "optionImage" + std::to_string(option));
    Place(*row.status, AtEnd(kIconSmall, kIconSmall, kMargin));
}

void OptionPicker::ShowStatus(Row& row, int status) {
    // Status 1 means open and disables the lock control; other values leave it enabled. Rows
    // without a control or icon are skipped.
    if (row.locked) row.locked->interactable = status != 1;
    if (row.status) row.status->SetPicture(GamePackages::packageImageStatus(status));
}

void OptionPicker::goBack() { Open(ScreenId::showGameStartNewSinglePlayer); }

}  // namespace gridfront
