/*
 * Shows the news counts of the turn and a summary of the human country, and leads on to the single
 * news screens or the in-game menu. OnShown loads player 1 into the working copy state.X, and Fill
 * draws the counts and figures from that copy, the news database and the map tallies. Two sets of
 * rows share one list: the three kinds of news come first, then the summary blocks, then the way
 * to the menu. The order of the build calls is the order in the list.
 */
#include "screens/flow/menu_select_news.h"

#include "combat/spy.h"
#include "map/map_tallies.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = menuSelectNews;

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// The turn's news, each option with its count (written by the fill over its title)...
constexpr MenuOption<Self> kNewsOptions[] = {
    {.name = "War", .text = 10402, .opens = ScreenId::showGameNewsWar},
    {.name = "Spy", .text = 10401, .opens = ScreenId::showGameNewsSpy},
    {.name = "Relations", .text = 10400, .opens = ScreenId::showGameNewsRelations},
};
// ...the summary of the country below them, then the way on to the game's menu.
constexpr MenuOption<Self> kMenuOption[] = {
    {.name = "Menu", .text = 10181, .action = &Self::goBackToMenu},
};

// A summary block of the list: its lines over the list's width, as tall as the block.
constexpr Box kSummaryText = Whole().Inset(kGap, kGap / 2, kGap, kGap / 2);

}  // namespace

menuSelectNews::menuSelectNews(Screens& owner) : Screen(owner, ScreenId::menuSelectNews) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    newsRows_.Build(*this, *frame.list, kNewsOptions);
    // The indices follow kNewsOptions, so a change of order there must be repeated here.
    warButton = &newsRows_.Row(0);
    spyButton = &newsRows_.Row(1);
    relationsButton = &newsRows_.Row(2);
    OptionTextWar = warButton->Caption();
    OptionTextSpy = spyButton->Caption();
    OptionTextRelations = relationsButton->Caption();
    // Adds a block of fixed height to the end of the list and returns its label. The text is
    // placed inside the box with a margin, and a longer summary needs a larger height passed in.
    auto block = [&](const char* name, float height) {
        auto& box = AddListBlock(*frame.list, std::string(name) + "Box", height);
        auto& text = AddText(box, name, TextRole::Body, true);
        Place(text, kSummaryText);
        return &text;
    };
    // Two lines, of the taller Arabic line height too, at the smallest window.
    menuExtraTop = block("menuExtraTop", 72);
    // Taller than the block above because Fill writes three lines here and two there.
    menuExtraMenu = block("menuExtraMenu", 120);
    menuExtraMenu->style.color = kTextDim;
    menuRow_.Build(*this, *frame.list, kMenuOption);
    menuButton = &menuRow_.Row(0);
    MenuText = menuButton->Caption();
}

// Fill reads state.X for every figure, so the human's record has to be fetched anew for each
// showing.
void menuSelectNews::OnShown() { state.getPlayerDataX(1); }

void menuSelectNews::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const WorkingCopy& x = state.X;
    menuTitle->text = Txt(data, 11773);
    const int warOwn = Database::countWarNewsPlayer(x.PlayerID);
    const int relationsOwn = Database::countPlayerRelationsNews(x.PlayerID);
    // With two players one count per kind is shown, such as "title - 3". With more, the whole
    // turn's count stands before the human's own, such as "title - label: 12 / label: 3".
    if (x.MapNumberPlayers == 2) {
        OptionTextWar->text = Prepared(T(10402) + " - " + std::to_string(warOwn));
        OptionTextRelations->text = Prepared(T(10400) + " - " + std::to_string(relationsOwn));
    } else {
        // Beside the human's own, the news of the whole turn.
        auto both = [&](int title, int all, int own) {
            return Prepared(T(title) + " - " + T(11766) + ": " + std::to_string(all) + " / " + T(11767) + ": " +
                            std::to_string(own));
        };
        OptionTextWar->text = both(10402, Database::countWarNews(), warOwn);
        OptionTextRelations->text = both(10400, Database::countRelationsNews(), relationsOwn);
    }
    // Spy news has one form whatever the number of players: the count for this player alone.
    OptionTextSpy->text = Prepared(T(10401) + " - " + std::to_string(Database::checkSpyNews(x.PlayerID)));
    menuExtraTop->text = Prepared(T(11768) + ": " + Amount(x.TurnNumber) + "\r\n" + T(10881) + ": $" + Amount(x.Money));

    // Both land figures are kept in the shared state as well as shown, so filling this screen also
    // updates them there.
    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    // Tiles nobody can walk on do not count as land to win: 242 tiles with 40 of them unwalkable
    // leave 202.
    state.totalCanControlLand = x.MapTotalTiles - Maps::selectedMapTotalUnWalkableTiles(x.GameMap);
    // Three lines of two figures each: generals and admirals, spy actions and logistics, own land
    // and land that can be held. A tile counts as one km in the last line.
    menuExtraMenu->text =
        Prepared(T(11766) + " " + T(10959) + ": " + Amount(TotalPlayerGenerals(state, x.PlayerID)) + " - " + T(11766) +
                 " " + T(10404) + ": " + Amount(TotalPlayerAdmirals(state, x.PlayerID)) + "\r\n" + T(11769) + ": " +
                 Amount(Spy::GetMaxSpyActions(x.TechEspionage)) + " - " + T(11770) + ": " +
                 Amount(x.TechLogisticsNetwork) + "\r\n" + T(11771) + ": " + Amount(state.ownLandX) + " km - " +
                 T(11772) + ": " + Amount(state.totalCanControlLand) + " km");
    newsRows_.Refresh();
    menuRow_.Refresh();
}

void menuSelectNews::selectedNewsOption(int newsSelected) {
    // Zero and negative numbers must not reach the cast, which would make them huge. The result of
    // Choose is ignored, so a number it turns down opens nothing.
    if (newsSelected >= 1) newsRows_.Choose(static_cast<std::size_t>(newsSelected - 1));
}

// Also what the header's Back override runs, so that way out skips the menu and goes to the map.
void menuSelectNews::goBackToScreen() { ReturnToMap(); }

void menuSelectNews::goBackToMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
