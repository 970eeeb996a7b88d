// A whole game on map 2 played through the screens as a player plays it, seeded: from the start
// screen through the new-game screen and its pickers to the map, tanks bought in the weapons
// depot, the human's general marching on country 2 (each turn's first step ordered from his menu)
// and fighting, turns passed on the pass-turn screen and the news menu with the relations news
// read, until the last city of country 2 falls and the end-of-game screen books the victory; then
// a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "map_screen_fixture.h"
#include "rules/maps.h"
#include "screens/economy/show_game_economy.h"
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/menu_select_news.h"
#include "screens/flow/option_picker.h"
#include "screens/flow/pop_select_flags.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_end.h"
#include "screens/flow/show_game_pass_turn_loading.h"
#include "screens/flow/show_game_start_new_loading.h"
#include "screens/flow/show_game_start_new_single_player.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/units/menu_select_unit_options.h"
#include "screens/war/show_game_weapons_depot.h"
#include "screens/war/show_game_weapons_depot_buy.h"
#include "state/database.h"
#include "state/functions.h"

namespace gridfront::testing {
namespace {

constexpr int kHuman = 1;
constexpr int kEnemy = 2;

class WholeGame : public MapScreenTest {
protected:
    WholeGame() { seed = 3; }
    // Country 2's stacks, else its cities: what the general goes for.
    std::vector<Cell> Targets() {
        std::vector<Cell> stacks, cities;
        for (const auto& [key, tile] : State().mapTileData) {
            if (!tile) continue;
            if (tile->UnitsID > 0 && tile->UnitsOwnership == kEnemy) stacks.push_back(tile->TileLocation);
            if (tile->CityID > 0 && tile->Ownership == kEnemy) cities.push_back(tile->TileLocation);
        }
        return stacks.empty() ? cities : stacks;
    }
    std::optional<Cell> General() {
        const auto stacks = showGameMainScreen::GetPlayerUnits(State());
        if (stacks.empty()) return std::nullopt;
        return stacks.front();
    }
    // Where a general may step on its way: walkable land with nothing of anybody else's on it.
    bool Open(const Cell& c) {
        const std::string& map = State().currentMapName;
        if (Maps::IsTileUnwalkable(map, c) || Maps::IsTileSea(map, c) || !Map().HasBaseTile(c)) return false;
        const TilePtr t = Map().GetTileData(c);
        if (!t) return true;
        return t->UnitsID <= 0 && t->CityID <= 0 && (t->ResourceID <= 0 || t->Ownership == kHuman);
    }
    // The next step from the cell towards the nearest target, a target itself when it is next door.
    std::optional<Cell> NextStep(const Cell& from, const std::vector<Cell>& targets) {
        std::map<std::pair<int, int>, Cell> cameFrom;
        std::deque<Cell> queue{from};
        cameFrom[{from.x, from.y}] = from;
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const Cell n{c.x + dx, c.y + dy, 0};
                    if ((dx == 0 && dy == 0) || cameFrom.count({n.x, n.y})) continue;
                    const bool target = std::find(targets.begin(), targets.end(), n) != targets.end();
                    if (!target && !Open(n)) continue;
                    cameFrom[{n.x, n.y}] = c;
                    if (target) {
                        Cell step = n;
                        while (!(cameFrom[{step.x, step.y}] == from)) step = cameFrom[{step.x, step.y}];
                        return step;
                    }
                    queue.push_back(n);
                }
        }
        return std::nullopt;
    }
    // The human's turn: the general steps towards country 2 and fights what stands in its way.
    void PlayTurn() {
        for (int step = 0; step < 8; ++step) {
            const auto at = General();
            const auto targets = Targets();
            if (!at || targets.empty()) return;
            const TilePtr general = Map().GetTileData(*at);
            if (general->UnitsMovementUsed >= general->UnitsMovementAllow) return;
            const auto next = NextStep(*at, targets);
            if (!next) return;
            const bool attack = std::find(targets.begin(), targets.end(), *next) != targets.end();
            if (attack && general->UnitsAttacksUsed >= general->UnitsAttacksAllow) return;
            if (step == 0) {
                // The turn's first step through the general's orders: a single press, the
                // double-press time waited out, then the move.
                PressCell(*at);
                Frames(40);
                EXPECT_EQ(Shown(), ScreenId::menuSelectUnitOptions);
                if (Shown() != ScreenId::menuSelectUnitOptions) return;
                Tap(Get<menuSelectUnitOptions>(ScreenId::menuSelectUnitOptions).OptionShow[2]);
                Frame();
            } else {
                PressCell(*at);
                Frame();
                PressCell(*at);
            }
            if (Map().currentClickState != MapManager::ClickState::ShowingMovementRange) return;
            PressCell(*next);
            ++presses;
            if (attack) ++battles;
            Frames(2);
            // A battle shows its results; the player reads them and goes back to the map.
            if (attack && Shown() == ScreenId::menuSelectWarResults) {
                ++resultsRead;
                Press(platform::Key::Escape);
                Frames(2);
            }
            EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
            if (attack) return;
        }
    }
    void PassTheTurn() {
        Tap(MainScreen().passTurnButton);
        ASSERT_EQ(Shown(), ScreenId::showGamePassTurnLoading);
        for (int i = 0; i < 300 && Shown() == ScreenId::showGamePassTurnLoading; ++i) Frame();
        ASSERT_EQ(Shown(), ScreenId::menuSelectNews);
        // The turn's relations news read, past the promotion of the turn when there is one.
        Tap(Get<menuSelectNews>(ScreenId::menuSelectNews).relationsButton);
        if (Shown() == ScreenId::showGameNewsReward) Press(platform::Key::Escape);
        ASSERT_EQ(Shown(), ScreenId::showGameNewsRelations);
        Frame();
        Press(platform::Key::Escape);
        ASSERT_EQ(Shown(), ScreenId::menuSelectNews);
        Tap(Get<menuSelectNews>(ScreenId::menuSelectNews).backButton);
        ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
        Frames(2);
    }
    // A tap on a picker's row, then on its select button.
    void Pick(ScreenId picker, int option) {
        auto& screen = Get<OptionPicker>(picker);
        Tap(screen.Root().Find<platform::Button>("option" + std::to_string(option)));
        Frame();
        Tap(screen.selectButton);
    }

    int presses = 0, battles = 0, resultsRead = 0;
};

TEST_F(WholeGame, MapTwoFromTheStartScreenToTheEndScreenAndANewGame) {
    StartTheGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    Frame();
    // The first start asks for the language; English stays.
    ASSERT_EQ(Shown(), ScreenId::menuSelectLanguage);
    Press(platform::Key::Escape);
    Tap(start.playButton);
    ASSERT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    auto& setUp = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    Tap(setUp.mapButton);
    Pick(ScreenId::menuSelectMap, 2);
    Tap(setUp.difficultyButton);
    Pick(ScreenId::menuSelectDifficulty, 1);
    Tap(setUp.flagButton);
    Tap(Get<Screen>(ScreenId::popSelectFlags).Root().Find<platform::Button>("flag12"));
    ASSERT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    Tap(setUp.startButton);
    ASSERT_EQ(Shown(), ScreenId::showGameStartNewLoading);
    for (int i = 0; i < 30 && Shown() != ScreenId::showGameMainScreen; ++i) Frame();
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frames(2);
    EXPECT_EQ(State().X.GameMap, 2);
    EXPECT_EQ(State().X.PlayerFlag, 12);
    canvas.Layout(1280, 800);
    // The player reads the economy report first: the turn's gain it shows is the map's income.
    Tap(MainScreen().menuButton);
    Tap(Get<menuSelectMain>(ScreenId::menuSelectMain).options[6]);
    ASSERT_EQ(Shown(), ScreenId::showGameEconomy);
    auto& economy = Get<showGameEconomy>(ScreenId::showGameEconomy);
    EXPECT_EQ(" $" + Functions::getFormatedAmountLong(economy.figures.profit), MainScreen().GetEveryTurnText->text);
    Tap(economy.backButton);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frames(2);

    const auto enemyCities = [&] {
        std::vector<Cell> cities;
        for (const auto& [key, tile] : State().mapTileData)
            if (tile && tile->CityID > 0 && tile->Ownership == kEnemy) cities.push_back(tile->TileLocation);
        return cities;
    }();
    ASSERT_FALSE(enemyCities.empty());
    // Before the march the country arms: ten tanks from the weapons depot, through the game's menu.
    Tap(MainScreen().menuButton);
    Tap(Get<Screen>(ScreenId::menuSelectMain).Root().Find<platform::Button>("BuyArmsOption"));
    Tap(Get<showGameWeaponsDepot>(ScreenId::showGameWeaponsDepot).buyTab);
    const int tanks = State().X.Tanks, money = State().X.Money;
    Tap(Get<showGameWeaponsDepotBuy>(ScreenId::showGameWeaponsDepotBuy).rowButton[3]);
    Tap(Get<QuantityDialog>(ScreenId::menuBuyWeapons).buttons[2]);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);
    EXPECT_EQ(State().X.Tanks, tanks + 10);
    EXPECT_EQ(State().X.Money, money - 80000);
    Press(platform::Key::Escape);
    Press(platform::Key::Escape);
    // Before marching the player looks at the main city's garrison, from its menu, and goes back.
    PressCell(*Map().GetMainCityTilePosition(kHuman));
    Frames(40);
    ASSERT_EQ(Shown(), ScreenId::menuSelectCityOptions);
    Tap(Get<Screen>(ScreenId::menuSelectCityOptions).Root().Find<platform::Button>("ViewOption"));
    ASSERT_EQ(Shown(), ScreenId::popCityView);
    Tap(Get<Screen>(ScreenId::popCityView).Root().Find<platform::Button>("MapButton"));
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frames(2);
    int turns = 0;
    for (; turns < 60 && State().GameEndStatus == 0; ++turns) {
        PlayTurn();
        if (Targets().empty()) break;
        PassTheTurn();
        EXPECT_EQ(MainScreen().TurnNumberText->text, std::to_string(turns + 2));
    }
    ASSERT_TRUE(Targets().empty()) << "country 2 still holds out after " << turns << " turns";
    // The seeded game: the march takes three turns, the battles with country 2's stacks and city
    // five more, against the armies it buys meanwhile.
    EXPECT_EQ(State().X.TurnNumber, 8);
    EXPECT_GE(battles, 4);
    EXPECT_GE(resultsRead, 1) << "a battle on the map shows its results";
    for (const Cell& c : enemyCities) EXPECT_EQ(Map().GetTileData(c)->Ownership, kHuman) << c.x << "," << c.y;
    // The next press on the map finds the game decided and opens the end screen.
    PressCell(*General());
    Frame();
    ASSERT_EQ(Shown(), ScreenId::showGameEnd);
    EXPECT_EQ(State().GameEndStatus, 1);
    auto& end = Get<showGameEnd>(ScreenId::showGameEnd);
    EXPECT_EQ(end.ResultsText->text.rfind("Victory!", 0), 0u);
    ASSERT_EQ(Database::getPlayerStatus().size(), 1u);
    EXPECT_EQ(Database::getPlayerStatus()[0].GameEndStatus, 1);
    EXPECT_EQ(State().uGamesCompleted, 1);

    // A new game: the start screen, the saved game refused, the set-up again.
    Tap(end.startNewGameButton);
    ASSERT_EQ(Shown(), ScreenId::showGameStartScreen);
    Tap(start.playButton);
    ASSERT_EQ(Shown(), ScreenId::popSinglePlayerContinue);
    Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).noButton);
    ASSERT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(Database::getPlayerStatus().size(), 1u) << "the history stays";
}

}  // namespace
}  // namespace gridfront::testing
