/*
 * Brings any screen listed in a table of openings onto the display, by putting the game into a
 * state where that screen has something to show. A row says whether the screen belongs over the
 * map or the start screen, which screen to pass through, and which cell, country, item or result
 * to prepare. The routines run as coroutines that act, then give up frames until the expected
 * screen is up. Failures travel in one shared Problem: the first step to fail fills it, and the
 * steps after it check it before going on. The lookups of cells and countries read the live game
 * state, so they need a game that has been loaded or made.
 */
#include "screen_catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actions/war_action_checks.h"
#include "map/cell_store.h"
#include "map/map_tallies.h"
#include "rules/generals.h"
#include "scenarios/start_new_game.h"
#include "screens/diplomacy/menu_diplomacy.h"
#include "screens/flow/menu_select_news.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/ui/screen.h"
#include "state/zorv_handler.h"

namespace gridfront::catalogue {
namespace {

using enum Over;

// Keep to the order of the screen table.
constexpr std::array kOpenings = {
    Opening{.id = ScreenId::menuBuyResources, .item = 1},
    Opening{.id = ScreenId::menuBuyWeapons, .item = 3},
    Opening{.id = ScreenId::menuConnectAccount, .over = StartRoad, .via = ScreenId::showGamePackages},
    Opening{.id = ScreenId::menuDiplomacy, .via = ScreenId::showGameDiplomacy, .foreignCountry = true},
    Opening{.id = ScreenId::menuDiplomacySendMoney, .foreignCountry = true},
    Opening{.id = ScreenId::menuSelectAchievements, .over = StartRoad, .via = ScreenId::showGamePackages},
    Opening{.id = ScreenId::menuSelectCityCreateGeneral, .own = Own::City},
    Opening{.id = ScreenId::menuSelectCityDefenses, .own = Own::City},
    Opening{.id = ScreenId::menuSelectCityDefensesBuy, .own = Own::City, .item = 1},
    Opening{.id = ScreenId::menuSelectCityOptions, .own = Own::City},
    Opening{.id = ScreenId::menuSelectCityUpgrade, .own = Own::City},
    Opening{.id = ScreenId::menuSelectDifficulty, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::menuSelectFreeTokens, .over = StartRoad, .via = ScreenId::showGamePackages},
    Opening{.id = ScreenId::menuSelectKeyboard, .over = StartRoad, .via = ScreenId::showGameSettings},
    Opening{.id = ScreenId::menuSelectLanguage, .over = StartRoad},
    Opening{.id = ScreenId::menuSelectMain},
    Opening{.id = ScreenId::menuSelectMap, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::menuSelectNews},
    Opening{.id = ScreenId::menuSelectResourceDefenses, .own = Own::Site},
    Opening{.id = ScreenId::menuSelectResourceDefensesBuy, .own = Own::Site, .item = 2},
    Opening{.id = ScreenId::menuSelectResourceOptions, .own = Own::Site},
    Opening{.id = ScreenId::menuSelectResourceUpgrade, .own = Own::Site},
    Opening{.id = ScreenId::menuSelectSpyOptions, .via = ScreenId::menuSelectUnitOptionsAI, .own = Own::ForeignCity},
    Opening{.id = ScreenId::menuSelectSpyResults, .spyResult = 204},
    Opening{.id = ScreenId::menuSelectTutorial, .over = StartRoad},
    Opening{.id = ScreenId::menuSelectUnitEngineering, .own = Own::Army, .skillLevel = 1},
    Opening{.id = ScreenId::menuSelectUnitOptions, .own = Own::Army},
    Opening{.id = ScreenId::menuSelectUnitOptionsAI, .own = Own::ForeignCity},
    Opening{.id = ScreenId::menuSelectWarOptions, .via = ScreenId::menuSelectUnitOptionsAI, .own = Own::ForeignCity},
    Opening{.id = ScreenId::menuSelectWarResults, .warResult = 215},
    Opening{.id = ScreenId::menuSellResources, .item = 1},
    Opening{.id = ScreenId::menuSellWeapons, .item = 2},
    Opening{.id = ScreenId::popCityJoinForces, .own = Own::Army, .join = true},
    Opening{.id = ScreenId::popCityView, .via = ScreenId::menuSelectCityOptions, .own = Own::City},
    Opening{.id = ScreenId::popClearGameCache, .over = StartRoad},
    Opening{.id = ScreenId::popConnectUser, .over = StartRoad, .via = ScreenId::showGamePackages, .connectType = 1},
    Opening{.id = ScreenId::popCountryView},
    Opening{.id = ScreenId::popDecideYesOrNo, .question = 1},
    Opening{.id = ScreenId::popDeleteAccount, .over = StartRoad},
    Opening{.id = ScreenId::popErrorShow, .message = 3},
    Opening{.id = ScreenId::popExitGame, .over = StartRoad},
    Opening{.id = ScreenId::popInformationView, .via = ScreenId::showGameTechnologyScreen, .question = 1, .view = 6},
    Opening{.id = ScreenId::popJoinForces, .own = Own::Army, .join = true},
    Opening{.id = ScreenId::popMilitaryAssistance, .via = ScreenId::menuDiplomacy, .foreignCountry = true},
    Opening{.id = ScreenId::popMissionApproval, .warAction = 215},
    Opening{.id = ScreenId::popResourceView, .via = ScreenId::menuSelectResourceOptions, .own = Own::Site},
    Opening{.id = ScreenId::popSelectAdmiral, .own = Own::Fleet},
    Opening{.id = ScreenId::popSelectFlags, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::popSelectGeneral, .own = Own::Army},
    Opening{.id = ScreenId::popSinglePlayerContinue, .over = StartRoad},
    Opening{.id = ScreenId::popUnitUpgrades, .own = Own::Army},
    Opening{.id = ScreenId::popUnitView, .own = Own::Army},
    Opening{.id = ScreenId::showGameDiplomacy},
    Opening{.id = ScreenId::showGameDiplomacyResults, .via = ScreenId::menuDiplomacy, .foreignCountry = true,
            .diplomaticAction = 2},
    Opening{.id = ScreenId::showGameEconomy},
    Opening{.id = ScreenId::showGameEnd, .endResult = 1},
    Opening{.id = ScreenId::showGameFactories},
    Opening{.id = ScreenId::showGameMainScreen},
    Opening{.id = ScreenId::showGameMarket},
    Opening{.id = ScreenId::showGameNewsRelations},
    Opening{.id = ScreenId::showGameNewsReward},
    Opening{.id = ScreenId::showGameNewsSpy},
    Opening{.id = ScreenId::showGameNewsWar},
    Opening{.id = ScreenId::showGamePackages, .over = StartRoad},
    Opening{.id = ScreenId::showGamePassTurnLoading},
    Opening{.id = ScreenId::showGamePlayerStatus, .over = StartRoad},
    Opening{.id = ScreenId::showGameRanksAndPower},
    Opening{.id = ScreenId::showGameSettings, .over = StartRoad},
    Opening{.id = ScreenId::showGameStartNewLoading, .over = NewGame},
    Opening{.id = ScreenId::showGameStartNewSinglePlayer, .over = StartRoad},
    Opening{.id = ScreenId::showGameStartScreen, .over = StartRoad},
    Opening{.id = ScreenId::showGameTechnologyScreen},
    Opening{.id = ScreenId::showGameWeaponsDepot},
    Opening{.id = ScreenId::showGameWeaponsDepotBuy},
    Opening{.id = ScreenId::showGameWeaponsDepotSell},
    Opening{.id = ScreenId::showGameWeaponsDepotUnitsList},
    Opening{.id = ScreenId::showGameCreditScreen, .over = StartRoad},
};

// An upper bound on the frames WaitFor spends, so that a screen that fails to appear ends in a
// problem and not in an endless wait.
constexpr int kFrameLimit = 100000;

// Replaces the whole skill list of the general on the cell with skills 1 to 12, each at the given
// level or at its own maximum if that is lower. A cell without a tile is left alone.
void LearnEverySkill(Zorv_Handler& state, const Cell& cell, int level) {
    const TilePtr* tile = state.mapTileData.find(cell);
    if (!tile || !*tile) return;
    std::vector<SkillsDataEntry> skills;
    // At level 1 a skill whose maximum is 3 gets 1; at level 5 the same skill would get 3.
    for (int skill = 1; skill <= 12; ++skill) skills.push_back({skill, std::min(level, Generals::GetSkillMaxLevel(skill))});
    (*tile)->UnitsGeneralSkills = NewList(std::move(skills));
}

// Shown() can be null, so it is tested before the id is read.
bool IsShown(const Screens& screens, ScreenId id) { return screens.Shown() && screens.Shown()->Id() == id; }

// Reports failure through problem and returns normally, so a caller that has more to do must test
// problem afterwards. The references are not copied into the coroutine: both objects have to
// outlive it.
platform::Routine WaitFor(Screens& screens, ScreenId id, Problem& problem) {
    // The test comes before the wait, so a screen that is already up costs no frame.
    for (int i = 0; i < kFrameLimit && !IsShown(screens, id); ++i) co_await platform::NextFrame{};
    if (!IsShown(screens, id)) problem = std::string(EntryOf(id).name) + " never came up";
}

// A null button counts as a press that did nothing. Callers can thus pass null for a screen that
// could not be fetched and get the same report as for a button that refuses the press.
bool Tap(platform::Button* button, Problem& problem, const char* what) {
    if (button && button->Tap()) return true;
    problem = std::string("the press on ") + what + " did nothing";
    return false;
}

// The message dialog closes to where its opener was: the map, or the start screen.
bool RaiseMessage(Screens& screens, int code, Over over) {
    // With no screen shown there is nothing to raise the message from, and the result is false.
    Screen* from = screens.Shown();
    return from && from->RaiseMessage(static_cast<MessageCode>(code), over == Map ? ReturnScreen::Map
                                                                                  : ReturnScreen::StartScreen);
}

// The first city of a computer country, into the clicked cell and its copy, as the foreign cell's
// menu leaves them for the war and spy options.
bool AimAtForeignCity(Zorv_Handler& state) {
    // "First" means first in the map's iteration order. Cells without a city, without an owner or
    // owned by the human are passed over; if none is left, the state is unchanged and the result
    // is false.
    for (const auto& [key, tile] : state.mapTileData) {
        if (!tile || tile->CityID < 1 || tile->Ownership < 1 || tile->Ownership == state.X.PlayerID) continue;
        state.clickedPosition = tile->TileLocation;
        state.targetCountryID = tile->Ownership;
        // The copy is made here because the war and spy screens read it as well as the clicked
        // position; setting the position alone would leave the copy of an earlier target in place.
        actions::CopyTargetCell(state, tile);
        return true;
    }
    return false;
}

// The seeded game's choices on the new-game screen, then its loading screen, which makes it.
bool StartMakingNewGame(Screens& screens, const SeededGame& game, Problem& problem) {
    // The choices go into the state before BeginNewGame, which is given nothing else to read them
    // from.
    auto& state = screens.State();
    state.selectedMap = game.map;
    state.selectedDifficulty = game.difficulty;
    state.selectedFlag = game.flag;
    if (const int refused = BeginNewGame(state); refused != 0) {
        // A non-zero return is the number of the message that explains the refusal, so it is
        // passed on in the problem text.
        problem = "the new game on map " + std::to_string(game.map) + " was refused with message " +
                  std::to_string(refused);
        return false;
    }
    // Returns as soon as the loading screen has been asked for. The game is not ready yet, and the
    // caller has to wait for the map.
    return screens.Open(screens.Shown(), ScreenId::showGameStartNewLoading);
}

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it
// and the addresses of its rows.
std::span<const Opening> Openings() { return kOpenings; }

// Returns the first cell in map order that holds the wanted kind of place, leaving out the cell
// given as besides. Passing the result of one call as besides to the next gives a second,
// different place. Own::None matches nothing and yields nullopt.
std::optional<Cell> OwnCell(const Zorv_Handler& state, Own own, std::optional<Cell> besides) {
    const int human = state.X.PlayerID;
    for (auto it = state.mapTileData.begin(); it != state.mapTileData.end(); ++it) {
        const MapTileEntry* tile = it->second.get();
        // When besides is empty the comparison is false for a real cell, so nothing is left out.
        if (!tile || !it.cell() || it.cell() == besides) continue;
        // Units have an owner of their own, apart from the tile's. A human army standing on
        // foreign land therefore counts, while cities and sites go by the owner of the tile.
        const bool stack = tile->UnitsGeneralID > 0 && tile->UnitsOwnership == human;
        const bool match = (own == Own::Army && stack && tile->UnitsGeneralType == 1) ||
                           (own == Own::Fleet && stack && tile->UnitsGeneralType == 2) ||
                           (own == Own::City && tile->CityID > 0 && tile->Ownership == human) ||
                           (own == Own::Site && tile->ResourceID > 0 && tile->Ownership == human) ||
                           (own == Own::ForeignCity && tile->CityID > 0 && tile->Ownership > 0 &&
                            tile->Ownership != human);
        if (match) return it.cell();
    }
    return std::nullopt;
}

// Picks the lowest-numbered active player who is not the human. If the human is player 1 and
// player 2 is out of the game, the answer is 3.
std::optional<int> ForeignCountry(const Zorv_Handler& state) {
    for (int id = 1; id <= kMaxPlayers; ++id)
        if (id != state.X.PlayerID && IsPlayerActive(state, id)) return id;
    return std::nullopt;
}

// Words for the problem texts. The switch has no default, so a compiler that warns about unhandled
// enumerators can point here when Own gains a value.
const char* NameOf(Own own) {
    switch (own) {
        case Own::Army: return "army";
        case Own::Fleet: return "fleet";
        case Own::City: return "city";
        case Own::Site: return "site";
        case Own::ForeignCity: return "city of a computer country";
        case Own::None: break;
    }
    return "nothing";
}

// Searches the table from the top, so the first row with the id counts. A screen without a row
// gives null, which callers must test.
const Opening* OpeningOf(ScreenId id) {
    for (const Opening& opening : kOpenings)
        if (opening.id == id) return &opening;
    return nullptr;
}

// Makes the seeded game and passes its turns by pressing the real controls, ending on the map. The
// game settings are taken by value because the coroutine still reads them after it has been
// suspended, when a caller's temporary could be gone.
platform::Routine PlayNewGame(Screens& screens, SeededGame game, Problem& problem) {
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
    if (!StartMakingNewGame(screens, game, problem)) co_return;
    co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    // The test of problem also covers the wait just above: if the map never came up, no turn is
    // played. With turns at 0 the new game is left untouched on its first turn.
    for (int turn = 0; turn < game.turns && !problem; ++turn) {
        // The screen is fetched again on each turn, so no pointer is kept across the waits in
        // which screens change.
        auto* map = screens.Get<showGameMainScreen>(ScreenId::showGameMainScreen);
        if (!Tap(map ? map->passTurnButton : nullptr, problem, "the pass-turn button")) co_return;
        co_await WaitFor(screens, ScreenId::menuSelectNews, problem);
        // Without this return, the failed wait would be overwritten by the message about the back
        // control.
        if (problem) co_return;
        auto* news = screens.Get<menuSelectNews>(ScreenId::menuSelectNews);
        if (!Tap(news ? news->backButton : nullptr, problem, "the news menu's back control")) co_return;
        co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    }
    // The map is drawn and its camera fitted.
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame{};
}

// Goes from the start screen to the map through the play button and the question whether to
// continue, as a player would.
platform::Routine ContinueSavedGame(Screens& screens, Problem& problem) {
    auto* start = screens.Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    if (!IsShown(screens, ScreenId::showGameStartScreen) || !Tap(start ? start->playButton : nullptr, problem, "play"))
        co_return;
    // No frame is given up between the press and this check, so the question has to be up by the
    // time Tap returns. If it is not, the game is taken to have no save.
    auto* question = screens.Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue);
    if (!IsShown(screens, ScreenId::popSinglePlayerContinue)) {
        problem = "there is no saved game to continue";
        co_return;
    }
    if (!Tap(question ? question->yesButton : nullptr, problem, "continue")) co_return;
    co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame{};
}

// Works in a fixed order: reach the map or start screen, pick the place and country, pass through
// the via screen, fill in the records, then open the screen and wait for it. The records come
// after the via screen, so what that screen writes on opening cannot replace them. Opening and
// game are copies, since both are read after suspensions.
platform::Routine Open(Screens& screens, Opening opening, SeededGame game, Problem& problem) {
    auto& state = screens.State();
    // The screen shown has had its first frame (the start screen loads the maps' facts there).
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
    // Taken once, after the two frames, and used by both branches below to decide whether to leave
    // the map or to load a saved game.
    const bool onMap = IsShown(screens, ScreenId::showGameMainScreen);
    switch (opening.over) {
        case StartRoad:
        case NewGame:
            // The map is left only when it is showing; from elsewhere the routine just waits for
            // the start screen to appear.
            if (onMap) screens.Open(screens.Shown(), ScreenId::showGameStartScreen);
            co_await WaitFor(screens, ScreenId::showGameStartScreen, problem);
            // Skipped when the start screen never came up, since there would be no right screen to
            // open the loading screen from.
            if (opening.over == NewGame && !problem) StartMakingNewGame(screens, game, problem);
            break;
        case Map:
            if (!onMap) co_await ContinueSavedGame(screens, problem);
            break;
    }
    // The place is picked first, as a press on the map picks it before its menu opens.
    if (!problem && opening.own != Own::None) {
        // An opening that needs a place fails here, before any menu is opened over an unsuitable
        // cell.
        if (const auto cell = OwnCell(state, opening.own)) state.clickedPosition = *cell;
        else problem = std::string("the game has no ") + NameOf(opening.own) + " of the human's";
    }
    if (opening.foreignCountry && !problem) {
        // Set before the via screen is opened, because the menu passed through may itself be about
        // that country, as with popMilitaryAssistance by way of menuDiplomacy.
        if (const auto country = ForeignCountry(state)) state.targetCountryID = *country;
        else problem = "the game has no computer country left";
    }
    // A via screen that is already up is not opened a second time.
    if (opening.via && !problem && !IsShown(screens, *opening.via)) {
        if (screens.Open(screens.Shown(), *opening.via)) co_await WaitFor(screens, *opening.via, problem);
        else problem = std::string("the screen ") + std::string(EntryOf(*opening.via).name) + " is not in the game yet";
    }
    if (problem) co_return;
    if (opening.own != Own::None) {
        // The search is repeated now that the via screen is up, so the clicked cell is right
        // whatever opening that screen did to it.
        if (const auto cell = OwnCell(state, opening.own)) {
            state.clickedPosition = *cell;
            if (opening.join) {
                state.GeneralSource = *cell;
                // The second stack is another cell of the same kind. With only one army on the
                // map, source and target are the same cell, so the screen still opens.
                state.GeneralTarget = OwnCell(state, opening.own, *cell).value_or(*cell);
            }
            if (opening.skillLevel > 0) LearnEverySkill(state, *cell, opening.skillLevel);
        } else {
            problem = std::string("the game has no ") + NameOf(opening.own) + " of the human's";
        }
    }
    // One number serves both the resource and the weapon screens: item 3 for menuBuyWeapons also
    // sets the selected resource to 3.
    if (opening.item > 0) state.selectedResourcesType = state.selectedWeaponType = opening.item;
    if (opening.warAction > 0 || opening.spyMission > 0) {
        if (!AimAtForeignCity(state)) problem = "the game has no city of a computer country";
        // The mission that is not wanted is set to 0 by its own field. For popMissionApproval the
        // war mission becomes 215, the spy mission 0 and the view screen 2.
        state.warSelectedMission = opening.warAction;
        state.spySelectedMission = opening.spyMission;
        state.optionViewScreen = opening.spyMission > 0 ? 1 : 2;
    }
    if (opening.warResult > 0) {
        // Comes before the record is filled, because it sets targetCountryID, which the target,
        // the Y player and the defender are taken from.
        if (!AimAtForeignCity(state)) problem = "the game has no city of a computer country";
        // Clears the results of an earlier action, and must stay ahead of the assignments and of
        // the losses added below.
        state.ClearWarRecord();
        state.warActionID = opening.warResult;
        state.resultsWarMission = true;
        state.warPrimaryCountryID = state.X.PlayerID;
        state.warTargetCountryID = state.targetCountryID;
        state.backToNews = false;
        // Loads the struck country into Y, which the defender's name is copied from a few lines
        // down.
        state.getPlayerDataY(state.targetCountryID);
        // The reports name the struck country from the copies the action loads.
        state.getAttackerPlayerData(state.X.PlayerID);
        state.getDefenderPlayerData(state.targetCountryID);
        state.warAttackerName = state.X.CountryName;
        state.warDefenderName = state.Y.CountryName;
        // Gives the kinds different losses, so that rows can be told apart and some are zero. Kind
        // 3 costs the attacker 0 and the defender 30; kind 4 costs them 1 and 40.
        for (int kind = 1; kind <= kUnitTypes; ++kind) {
            state.AddAttackerLost(kind, kind % 3);
            state.AddDefenderLost(kind, 10 * kind);
        }
    }
    if (opening.spyResult > 0) {
        // A success of the human's against that city's owner, as the mission leaves the spy record.
        if (!AimAtForeignCity(state)) problem = "the game has no city of a computer country";
        // Has to precede the fields below, which would be lost if the spy record were reset after
        // them.
        state.resetSpyParameters();
        state.spyMissionID = opening.spyResult;
        state.resultsSpyMission = true;
        state.spyPrimaryCountryID = state.X.PlayerID;
        state.spyTargetCountryID = state.targetCountryID;
        // The reports name the spied country as the espionage rules record it.
        state.getDefenderPlayerData(state.targetCountryID);
        // Read from the Defender copy, so the load just above must come first or the name would be
        // that of an earlier country.
        state.spyDataD = state.Defender.CountryName;
        state.backToNews = false;
    }
    // A failed aim in the blocks above only notes the problem and lets the block finish. This
    // return keeps a screen from opening on such a record.
    if (problem) co_return;
    // One branch at most is taken, in this order: end of the game, diplomatic action, message,
    // plain opening. A row that set two of them would have the later one ignored.
    if (opening.endResult > 0) {
        // The map screen opens the end of the game when the game asks for it.
        state.GameEndStatus = opening.endResult;
        state.showEndGameScreen = true;
    } else if (opening.diplomaticAction > 0) {
        // The action's row of the diplomacy menu, as the player chooses it.
        auto* menu = screens.Get<menuDiplomacy>(ScreenId::menuDiplomacy);
        // The menu must be the screen shown, not merely exist, because the action is carried out
        // from it. The row's via screen is what brings it up.
        if (menu && IsShown(screens, ScreenId::menuDiplomacy)) menu->selectedDiplomacyAction(opening.diplomaticAction);
        else problem = "the diplomacy menu is not shown";
    } else if (opening.message > 0) {
        if (!RaiseMessage(screens, opening.message, opening.over)) problem = "the message could not be raised";
    } else if (!IsShown(screens, opening.id)) {
        // The view settings are written before Open, so the screen finds them when it builds
        // itself. Zero means the row asks for nothing, and the value already in the state stays.
        if (opening.question > 0) state.optionViewScreen = opening.question;
        if (opening.view > 0) state.optionViewText = opening.view;
        if (opening.connectType > 0) state.connectType = opening.connectType;
        if (!screens.Open(screens.Shown(), opening.id))
            problem = std::string("the screen ") + std::string(EntryOf(opening.id).name) + " is not in the game yet";
    }
    if (problem) co_return;
    // All branches meet here, since some of them only ask for the screen and it appears some
    // frames later. For a screen that is already up, the wait ends at once.
    co_await WaitFor(screens, opening.id, problem);
    // Screens that fill on the frame after they appear have filled.
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
}

}  // namespace gridfront::catalogue
