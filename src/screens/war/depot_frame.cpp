/*
 * Builds and fills the parts that the depot's screens have in common. BuildDepot lays them out
 * from the top down with one running offset that grows past each optional band, so the list takes
 * whatever height is left. FillDepot later writes the values from the player's working copy, and
 * AddRow hands a subclass an empty block of the list. BuildDepot has to run before both, since
 * they go through pointers that it sets.
 */
#include "screens/war/depot_frame.h"

#include "rules/flags.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr float kLine = 32, kHeader = 28;

}  // namespace

DepotScreen::DepotScreen(Screens& owner, ScreenId id) : Screen(owner, id) {}

void DepotScreen::BuildDepot(const Options& options) {
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    platform::Widget& content = *frame.content;

    // The flag leads to the game's menu, at the foot's end like every screen's main control.
    menuButton = &AddButton(*frame.foot, "menuButton", ButtonRole::Normal, [this] { showGameMenu(); }, "menuText");
    Place(*menuButton, Band(Edge::Right, kButtonWidth));
    Place(*menuButton->Caption(), Whole().Inset(kIconSmall + 2 * kGap, 0, kGap, 0));
    PartsBuilder::FixedText(*this, *menuButton->Caption(), 10181);
    menuIcon = &AddImage(*menuButton, "menuIcon");
    Place(*menuIcon, RectAt({0, 0.5f}, kGap, -kIconSmall / 2, kIconSmall, kIconSmall));

    // The distance from the top of the content to the next free band. With tabs and headers the
    // list starts at 32 + kGap + kButtonHeight + kGap + 28, with neither at 32 + kGap.
    float top = 0;
    wMoney = &AddText(content, "wMoney", TextRole::Body);
    Place(*wMoney, Band(Edge::Top, kLine));
    SetDesignAlignment(*wMoney, platform::TextAnchor::MiddleLeft);
    // The industry label exists only when asked for, and its null pointer is what makes FillDepot
    // skip it otherwise. The money line then gives up its right half.
    if (options.industry) {
        Place(*wMoney, Fractions(0, 0, 0.5f, 0).Tall(kLine));
        MilitaryIndustryText = &AddText(content, "MilitaryIndustryText", TextRole::Body);
        Place(*MilitaryIndustryText, Fractions(0.5f, 0, 1, 0).Tall(kLine));
        SetDesignAlignment(*MilitaryIndustryText, platform::TextAnchor::MiddleRight);
    }
    top += kLine + kGap;
    if (options.tabs) {
        auto& tabs = Place(content.Add<Stack>("Tabs", Stack::Axis::Horizontal, kGap), Band(Edge::Top, kButtonHeight, top));
        // The caption's pointer is set through a reference to the member. The action is called
        // through a pointer to member, which still dispatches virtually, so a subclass's own
        // showBuyMilitary or showSellMilitary is the one that runs.
        auto tab = [&](const char* name, const char* caption, int text, void (DepotScreen::*action)(),
                       platform::Label*& label) {
            auto& button = AddButton(tabs, name, ButtonRole::Normal, [this, action] { (this->*action)(); }, caption);
            Place(button, Whole().Wide(kButtonWidth * 0.8f));
            label = button.Caption();
            PartsBuilder::FixedText(*this, *label, text);
            return &button;
        };
        buyTab = tab("BuyTab", "Buy_txt", 10199, &DepotScreen::showBuyMilitary, Buy_txt);
        sellTab = tab("SellTab", "Sell_txt", 10200, &DepotScreen::showSellMilitary, Sell_txt);
        unitsTab = tab("UnitsTab", "Units_txt", 10201, &DepotScreen::showMilitaryUnits, Units_txt);
        top += kButtonHeight + kGap;
    }
    // The first header decides for all three, so a caller gives either three names or none.
    if (options.headers[0]) {
        // Four edges bound three columns: the second header, for instance, spans 0.42 to 0.6 of
        // the width. The last fifth has no header.
        static constexpr float kColumns[] = {0, 0.42f, 0.6f, 0.8f};
        for (int i = 0; i < 3; ++i) {
            headerLabels[i] = &AddText(content, options.headers[i], TextRole::Small);
            Place(*headerLabels[i], Box{{kColumns[i], 0}, {kColumns[i + 1], 0}, {kGap, top}, {0, top + kHeader}});
            SetDesignAlignment(*headerLabels[i], platform::TextAnchor::MiddleLeft);
        }
        top += kHeader;
    }
    list = &AddList(content, "scrollViewCheck");
    Place(*list, Whole().Inset(0, top, 0, 0));
    list->spacing = kGap / 2;
    scrollViewCheck = list;
}

// Nothing here loads X, so it must already hold the country to show.
void DepotScreen::FillDepot(const LanguageData& data) {
    const WorkingCopy& x = state.X;
    menuIcon->SetPicture(Flags::flagImage(x.PlayerFlag));
    wMoney->text = "$" + Functions::getFormatedAmount(x.Money);
    if (MilitaryIndustryText)
        MilitaryIndustryText->text =
            Prepared(Raw(data, 10236) + " " + Raw(data, 10235) + ": " + std::to_string(x.TechMilitaryIndustry));
}

platform::Widget& DepotScreen::AddRow(const std::string& name, float height) {
    return AddListBlock(*list, name, height, true);
}

void DepotScreen::showBuyMilitary() {
    // Cleared before the list opens, so a type picked earlier does not carry over into it.
    state.selectedWeaponType = 0;
    Open(ScreenId::showGameWeaponsDepotBuy);
}

void DepotScreen::showSellMilitary() {
    state.selectedWeaponType = 0;
    Open(ScreenId::showGameWeaponsDepotSell);
}

void DepotScreen::showMilitaryUnits() { Open(ScreenId::showGameWeaponsDepotUnitsList); }

void DepotScreen::showGameMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
