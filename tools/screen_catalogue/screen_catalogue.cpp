#include "screen_catalogue.h"

#include <array>

#include "map/map_tallies.h"
#include "scenarios/start_new_game.h"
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
    Opening{.id = ScreenId::menuSelectDifficulty, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::menuSelectKeyboard, .over = StartRoad, .via = ScreenId::showGameSettings},
    Opening{.id = ScreenId::menuSelectLanguage, .over = StartRoad},
    Opening{.id = ScreenId::menuSelectMain},
    Opening{.id = ScreenId::menuSelectMap, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::menuSelectNews},
    Opening{.id = ScreenId::menuSelectTutorial, .over = StartRoad},
    Opening{.id = ScreenId::popClearGameCache, .over = StartRoad},
    Opening{.id = ScreenId::popDecideYesOrNo, .question = 1},
    Opening{.id = ScreenId::popErrorShow, .message = 3},
    Opening{.id = ScreenId::popExitGame, .over = StartRoad},
    Opening{.id = ScreenId::popSelectFlags, .over = StartRoad, .via = ScreenId::showGameStartNewSinglePlayer},
    Opening{.id = ScreenId::popSinglePlayerContinue, .over = StartRoad},
    Opening{.id = ScreenId::showGameEnd, .endResult = 1},
    Opening{.id = ScreenId::showGameMainScreen},
    Opening{.id = ScreenId::showGamePassTurnLoading},
    Opening{.id = ScreenId::showGamePlayerStatus, .over = StartRoad},
    Opening{.id = ScreenId::showGameSettings, .over = StartRoad},
    Opening{.id = ScreenId::showGameStartNewLoading, .over = NewGame},
    Opening{.id = ScreenId::showGameStartNewSinglePlayer, .over = StartRoad},
    Opening{.id = ScreenId::showGameStartScreen, .over = StartRoad},
    Opening{.id = ScreenId::showGameCreditScreen, .over = StartRoad},
};

constexpr int kFrameLimit = 100000;

bool IsShown(const Screens& screens, ScreenId id) { return screens.Shown() && screens.Shown()->Id() == id; }

platform::Routine WaitFor(Screens& screens, ScreenId id, Problem& problem) {
    for (int i = 0; i < kFrameLimit && !IsShown(screens, id); ++i) co_await platform::NextFrame{};
    if (!IsShown(screens, id)) problem = std::string(EntryOf(id).name) + " never came up";
}

bool Tap(platform::Button* button, Problem& problem, const char* what) {
    if (button && button->Tap()) return true;
    problem = std::string("the press on ") + what + " did nothing";
    return false;
}

// The message dialog closes to where its opener was: the map, or the start screen.
bool RaiseMessage(Screens& screens, int code, Over over) {
    Screen* from = screens.Shown();
    return from && from->RaiseMessage(static_cast<MessageCode>(code), over == Map ? ReturnScreen::Map
                                                                                  : ReturnScreen::StartScreen);
}

// The seeded game's choices on the new-game screen, then its loading screen, which makes it.
bool StartMakingNewGame(Screens& screens, const SeededGame& game, Problem& problem) {
    auto& state = screens.State();
    state.selectedMap = game.map;
    state.selectedDifficulty = game.difficulty;
    state.selectedFlag = game.flag;
    if (const int refused = BeginNewGame(state); refused != 0) {
        problem = "the new game on map " + std::to_string(game.map) + " was refused with message " +
                  std::to_string(refused);
        return false;
    }
    return screens.Open(screens.Shown(), ScreenId::showGameStartNewLoading);
}

}  // namespace

std::span<const Opening> Openings() { return kOpenings; }

std::optional<Cell> OwnCell(const Zorv_Handler& state, Own own) {
    const int human = state.X.PlayerID;
    for (auto it = state.mapTileData.begin(); it != state.mapTileData.end(); ++it) {
        const MapTileEntry* tile = it->second.get();
        if (!tile || !it.cell()) continue;
        const bool stack = tile->UnitsGeneralID > 0 && tile->UnitsOwnership == human;
        const bool match = (own == Own::Army && stack && tile->UnitsGeneralType == 1) ||
                           (own == Own::Fleet && stack && tile->UnitsGeneralType == 2) ||
                           (own == Own::City && tile->CityID > 0 && tile->Ownership == human) ||
                           (own == Own::Site && tile->ResourceID > 0 && tile->Ownership == human);
        if (match) return it.cell();
    }
    return std::nullopt;
}

std::optional<int> ForeignCountry(const Zorv_Handler& state) {
    for (int id = 1; id <= kMaxPlayers; ++id)
        if (id != state.X.PlayerID && IsPlayerActive(state, id)) return id;
    return std::nullopt;
}

const char* NameOf(Own own) {
    switch (own) {
        case Own::Army: return "army";
        case Own::Fleet: return "fleet";
        case Own::City: return "city";
        case Own::Site: return "site";
        case Own::None: break;
    }
    return "nothing";
}

const Opening* OpeningOf(ScreenId id) {
    for (const Opening& opening : kOpenings)
        if (opening.id == id) return &opening;
    return nullptr;
}

platform::Routine PlayNewGame(Screens& screens, SeededGame game, Problem& problem) {
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
    if (!StartMakingNewGame(screens, game, problem)) co_return;
    co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    for (int turn = 0; turn < game.turns && !problem; ++turn) {
        auto* map = screens.Get<showGameMainScreen>(ScreenId::showGameMainScreen);
        if (!Tap(map ? map->passTurnButton : nullptr, problem, "the pass-turn button")) co_return;
        co_await WaitFor(screens, ScreenId::menuSelectNews, problem);
        if (problem) co_return;
        auto* news = screens.Get<menuSelectNews>(ScreenId::menuSelectNews);
        if (!Tap(news ? news->backButton : nullptr, problem, "the news menu's back control")) co_return;
        co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    }
    // The map is drawn and its camera fitted.
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame{};
}

platform::Routine ContinueSavedGame(Screens& screens, Problem& problem) {
    auto* start = screens.Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    if (!IsShown(screens, ScreenId::showGameStartScreen) || !Tap(start ? start->playButton : nullptr, problem, "play"))
        co_return;
    auto* question = screens.Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue);
    if (!IsShown(screens, ScreenId::popSinglePlayerContinue)) {
        problem = "there is no saved game to continue";
        co_return;
    }
    if (!Tap(question ? question->yesButton : nullptr, problem, "continue")) co_return;
    co_await WaitFor(screens, ScreenId::showGameMainScreen, problem);
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame{};
}

platform::Routine Open(Screens& screens, Opening opening, SeededGame game, Problem& problem) {
    auto& state = screens.State();
    // The screen shown has had its first frame (the start screen loads the maps' facts there).
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
    const bool onMap = IsShown(screens, ScreenId::showGameMainScreen);
    switch (opening.over) {
        case StartRoad:
        case NewGame:
            if (onMap) screens.Open(screens.Shown(), ScreenId::showGameStartScreen);
            co_await WaitFor(screens, ScreenId::showGameStartScreen, problem);
            if (opening.over == NewGame && !problem) StartMakingNewGame(screens, game, problem);
            break;
        case Map:
            if (!onMap) co_await ContinueSavedGame(screens, problem);
            break;
    }
    if (opening.via && !problem && !IsShown(screens, *opening.via)) {
        if (screens.Open(screens.Shown(), *opening.via)) co_await WaitFor(screens, *opening.via, problem);
        else problem = std::string("the screen ") + std::string(EntryOf(*opening.via).name) + " is not in the game yet";
    }
    if (problem) co_return;
    if (opening.own != Own::None) {
        if (const auto cell = OwnCell(state, opening.own)) state.clickedPosition = *cell;
        else problem = std::string("the game has no ") + NameOf(opening.own) + " of the human's";
    }
    if (opening.foreignCountry) {
        if (const auto country = ForeignCountry(state)) state.targetCountryID = *country;
        else problem = "the game has no computer country left";
    }
    if (problem) co_return;
    if (opening.endResult > 0) {
        // The map screen opens the end of the game when the game asks for it.
        state.GameEndStatus = opening.endResult;
        state.showEndGameScreen = true;
    } else if (opening.message > 0) {
        if (!RaiseMessage(screens, opening.message, opening.over)) problem = "the message could not be raised";
    } else if (!IsShown(screens, opening.id)) {
        if (opening.question > 0) state.optionViewScreen = opening.question;
        if (!screens.Open(screens.Shown(), opening.id))
            problem = std::string("the screen ") + std::string(EntryOf(opening.id).name) + " is not in the game yet";
    }
    if (problem) co_return;
    co_await WaitFor(screens, opening.id, problem);
    // Screens that fill on the frame after they appear have filled.
    for (int i = 0; i < 2; ++i) co_await platform::NextFrame{};
}

}  // namespace gridfront::catalogue
