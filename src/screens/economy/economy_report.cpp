/*
 * Builds the frame that a derived report fills, and writes its common head. The derived
 * constructor calls BuildReport first and puts its own parts in the widget it returns. That call
 * also sets the label and image pointers FillHead writes through, so no fill may come before it.
 */
#include "screens/economy/economy_report.h"

#include "localisation/text_localization.h"
#include "rules/flags.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {

using namespace theme;
using namespace layout;

namespace economy_look {

void SetBuyControl(platform::Button& button, bool open, const std::string& openText) {
    button.interactable = open;
    button.normalColor = kBuyOpen;
    button.hoverColor = {0, 128, 66, 255};
    button.pressedColor = {0, 84, 42, 255};
    button.disabledColor = kBuyClosed;
    // The given text shows only while the control is open. A button without a caption still gets
    // its colours.
    if (platform::Label* caption = button.Caption()) caption->text = open ? openText : "---";
}

}  // namespace economy_look

namespace {
constexpr float kMoneyLine = 32;
constexpr float kFlagWidth = 72;
}  // namespace

EconomyReport::EconomyReport(Screens& owner, ScreenId id) : Screen(owner, id) {}

platform::Widget& EconomyReport::BuildReport() {
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    backButton = frame.back;
    // The bar is made by BuildFullScreen and found by its name, so that call has to come first.
    platform::Widget& bar = *Root().Find("TitleBar");
    menuIcon = &AddImage(bar, "menuIcon");
    Place(*menuIcon, Band(Edge::Right, kFlagWidth, kMargin).Inset(0, 12, 0, 12));
    wMoney = &AddText(*frame.content, "wMoney", TextRole::Title);
    Place(*wMoney, Columns(0, 0.5f).Tall(kMoneyLine));
    menuButton = &AddButton(*frame.foot, "MenuButton", ButtonRole::Normal, [this] { showGameMenu(); }, "menuText");
    Place(*menuButton, Band(Edge::Left, kButtonWidth));
    menuText = menuButton->Caption();
    PartsBuilder::FixedText(*this, *menuText, 10181);
    return Place(frame.content->Add<platform::Widget>("Report"), Whole().Inset(0, kMoneyLine + kGap, 0, 0));
}

void EconomyReport::FillHead(const LanguageData& data, int titleText, const std::string& moneyLine) {
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    title->text = Txt(data, titleText);
    // An empty line, which is the default, stands for the player's own money.
    wMoney->text = moneyLine.empty() ? "$" + Functions::getFormatedAmount(state.X.Money) : moneyLine;
}

// Walks the row and everything under it, changing the labels. Run it once on each copy: the
// alignment is worked out from its present value, so a second pass would start from one already
// adjusted.
void EconomyReport::ReadLikeTheLanguage(platform::Widget& row) {
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    if (auto* label = dynamic_cast<platform::Label*>(&row)) {
        label->style.alignment = MirrorForDirection(label->style.alignment, !rtl);
        label->style.rightToLeft = rtl;
    }
    for (const auto& child : row.Children()) ReadLikeTheLanguage(*child);
}

void EconomyReport::showGameMenu() { Open(ScreenId::menuSelectMain); }

void EconomyReport::goBack() { ReturnToMap(); }

}  // namespace gridfront
