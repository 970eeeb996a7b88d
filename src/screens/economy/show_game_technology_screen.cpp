/*
 * Builds one row per entry of the technology table and then refills it from the human's copy in
 * the state. Prices, caps and the right to buy come from the actions module, so the screen holds
 * no buying rules of its own. OnShown refreshes the copy and the research relations that the fill
 * relies on. A purchase goes through BuyTechnology, which leads to a redraw, a message or nothing,
 * and the information control opens a pop-up through two fields of the state.
 */
#include "screens/economy/show_game_technology_screen.h"

#include <string>

#include "actions/economy_actions.h"
#include "rules/maps.h"
#include "rules/technology.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "texts/information_view.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using actions::Pricing;

constexpr int kMusic = 22;
constexpr int kManyEffect = 2;
constexpr float kLineHeight = 100;
constexpr float kHeadHeight = 28;

// The row's name stems, in id order.
constexpr const char* kStems[] = {
    "MilitaryIndustry", "CommandNetwork", "LogisticsNetwork", "Espionage", "CounterEspionage", "Blackout",
    "UzbekGuards", "SafeBank", "Troops", "ArmoredVehicles", "Tanks", "Artillery", "AntiAir", "Drones",
    "TransportHelicopters", "AttackHelicopters", "Interceptors", "Bombers", "TransportShips", "Battleships",
    "Submarines", "AircraftCarriers", "NuclearWarHead", "Satellite",
};
// Checks the length only. The order has to follow the ids by hand, since a row takes its widget
// names from kStems[id - 1].
static_assert(std::size(kStems) == kTechnologies);

// The columns of a row and of the heads over the list.
constexpr Box kType = Columns(0, 0.15f).Inset(kGap, 4, kGap / 2, 4);
constexpr Box kInfo = Columns(0.15f, 0.6f).Inset(kGap / 2, 4, kGap / 2, 4);
constexpr Box kLevel = Columns(0.6f, 0.68f).Inset(kGap / 2, 4, kGap / 2, 4);
constexpr Box kPrice = Columns(0.68f, 0.79f).Inset(kGap / 2, 4, kGap / 2, 4);
// Insets of 26 at top and bottom leave a button 48 high in a row of 100; the buy column uses the
// same.
constexpr Box kInformation = Columns(0.79f, 0.87f).Inset(kGap / 2, 26, kGap / 2, 26);
constexpr Box kBuy = Columns(0.87f, 0.995f).Inset(kGap / 2, 26, kGap, 26);

std::string N0(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

showGameTechnologyScreen::showGameTechnologyScreen(Screens& owner)
    : EconomyReport(owner, ScreenId::showGameTechnologyScreen) {
    music = kMusic;
    refill = Refill::OnNextFrame;
    platform::Widget& report = BuildReport();
    // Hangs on the widget that holds wMoney, not on the report, and takes the right half of it.
    DiscountText = &AddText(*wMoney->Parent(), "DiscountText", TextRole::Body);
    Place(*DiscountText, Columns(0.5f, 1).Tall(32));
    auto head = [&](const char* name, int text, const Box& column) {
        platform::Label& label = AddText(report, name, TextRole::Small);
        Place(label, column.Tall(kHeadHeight));
        PartsBuilder::FixedText(*this, label, text);
        return &label;
    };
    techTypeText = head("techTypeText", 10221, kType);
    techInformationText = head("techInformationText", 10234, kInfo);
    techLevelText = head("techLevelText", 10235, kLevel);
    techPriceText = head("techPriceText", 10223, kPrice);

    scrollViewCheck = &AddList(report, "scrollViewCheck");
    Place(*scrollViewCheck, Whole().Inset(0, kHeadHeight + 4, 0, 0));
    scrollViewCheck->spacing = 4;
    for (const actions::TechnologyRow& t : actions::Technologies()) {
        // Ids start at 1 and the stems at 0: id 9 takes kStems[8], which names its labels
        // "tTroopsType", "tTroopsInfo" and so on, and its row "techTroops".
        const std::string stem = std::string("t") + kStems[t.id - 1];
        Row& r = rows[static_cast<std::size_t>(t.id)];
        r.row = &AddListBlock(*scrollViewCheck, "tech" + std::string(kStems[t.id - 1]), kLineHeight, true);
        r.type = &AddText(*r.row, stem + "Type", TextRole::Body, true);
        Place(*r.type, kType);
        r.info = &AddText(*r.row, stem + "Info", TextRole::Small, true);
        Place(*r.info, kInfo);
        r.level = &AddText(*r.row, stem + "Level", TextRole::Body);
        Place(*r.level, kLevel);
        r.price = &AddText(*r.row, stem + "Price", TextRole::Body);
        Place(*r.price, kPrice);
        for (platform::Label* label : {r.type, r.level, r.price}) SetDesignAlignment(*label, platform::TextAnchor::MiddleLeft);
        // A copy for the two click handlers, which outlive the loop and its reference t.
        const int id = t.id;
        r.information = &AddButton(*r.row, stem + "InfoBtn", ButtonRole::Normal, [this, id] { showInformationScreen(id); },
                                   stem + "InfoTxt");
        Place(*r.information, kInformation);
        r.information->Caption()->text = "?";
        r.buy = &AddButton(*r.row, stem + "BuyBtn", ButtonRole::Normal, [this, id] { buyTechnology(id); }, stem + "BuyTxt");
        Place(*r.buy, kBuy);
        r.buyText = r.buy->Caption();
    }
}

void showGameTechnologyScreen::OnShown() {
    state.screenRedirect = 500;
    state.getPlayerDataX(1);
    // Must follow getPlayerDataX, as both arguments are read from the copy which that call
    // refreshes.
    state.getRelationsResearchOffersDataX(state.X.PlayerID, state.X.MapNumberPlayers);
    // The information pop-up then shows the human's own allowances, not an earlier attacker's.
    state.resetAttackerPlayerData();
}

void showGameTechnologyScreen::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const PlayerCopy& x = state.X;
    // The same partner count feeds the discount line, the price and the buy test, so the three
    // agree within one fill.
    const int partners = state.X.totalResearchPartners;
    FillHead(data, 10185);
    DiscountText->text =
        Prepared(T(11784) + " " + std::to_string(Technology::GetTechnologyDiscountPercent(partners)) + "%");
    const bool sea = Maps::mapHaveSea(x.GameMap);
    for (const actions::TechnologyRow& t : actions::Technologies()) {
        Row& r = rows[static_cast<std::size_t>(t.id)];
        const int level = *x.Technology(t.id);
        const bool capped = actions::AtCap(x, t);
        // Rows for the sea are hidden, not removed: their texts are still filled, and rows stays
        // indexed by id on every map.
        r.row->SetActive(!t.seaOnly || sea);
        r.type->text = Txt(data, t.typeText);

        std::string info;
        // The order of the tests matters. Id 2 comes first because it adds the commander limit of
        // the current level to its description. Protection comes before the test for a missing
        // description, so it gets both option texts whatever its description is. A description of
        // 0 means there is no text of its own, and the first option text stands in.
        if (t.id == 2) {
            info = T(t.description) + "\r\n" + T(10620) + ": " + N0(InformationView::CommanderLimit(level));
        } else if (t.pricing == Pricing::Protection) {
            info = InformationView::optionTextInfoA(state, InformationView::TechnologyScreen, t.id) + "\r\n" +
                   InformationView::optionTextInfoB(state, InformationView::TechnologyScreen, t.id);
        } else if (t.description == 0) {
            info = InformationView::optionTextInfoA(state, InformationView::TechnologyScreen, t.id);
        } else {
            info = T(t.description);
        }
        if (t.pricing == Pricing::Flat && capped) info += " (" + T(10219) + ")";
        r.info->text = Prepared(info);

        // Protection is shown as one of two texts, split at level 1. A flat-priced technology at
        // its cap shows text 10219 in place of numbers. The rest show level and cap, so level 3
        // with a cap of 10 reads "3/(10)".
        if (t.pricing == Pricing::Protection) r.level->text = Txt(data, level >= 1 ? 10260 : 10261);
        else if (t.pricing == Pricing::Flat && capped) r.level->text = Txt(data, 10219);
        else r.level->text = N0(level) + "/(" + N0(t.cap) + ")";

        const std::optional<int> price = actions::TechnologyPrice(x, t, partners);
        // The price is optional, so it is tested before it is read; a missing price and a reached
        // cap both show "---".
        r.price->text = price && !capped ? "$" + N0(*price) : "---";
        economy_look::SetBuyControl(*r.buy, actions::CanBuyTechnology(x, t, partners), Txt(data, 10224));
    }
}

void showGameTechnologyScreen::buyTechnology(int technologyID) {
    // There are three outcomes: bought, refused with a message, and refused with
    // MessageCode::None, which changes nothing on the screen.
    const actions::Research research = actions::BuyTechnology(state, technologyID);
    if (research.bought) {
        if (platform::Scheduler* runner = screens.RoutineRunner())
            runner->Start(this, SoundManager::PlaySoundThread(Sound::getSoundEffect(kManyEffect), false));
        RequestRedraw();
    } else if (research.message != MessageCode::None) {
        // The technology screen is passed along as the one to return to after the message.
        RaiseMessage(research.message, ReturnScreen::Technology);
    }
}

void showGameTechnologyScreen::showInformationScreen(int optionView) {
    // Both fields are set before the pop-up opens: the id alone does not tell which screen's texts
    // are meant.
    state.optionViewText = optionView;
    state.optionViewScreen = InformationView::TechnologyScreen;
    Open(ScreenId::popInformationView);
}

}  // namespace gridfront
