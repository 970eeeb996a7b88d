/*
 * Reads the command line, then creates a game, passes turns in a saved one, or plays the screens
 * from a script, without a person at the controls. Run parses the words and hands them to
 * RunParsed, which sets the data folder, loads settings and save, and starts the game's services
 * on an engine. CreateNewGame and PassTurns then enable a loading component and turn engine frames
 * until its static progress reads 100. They share the game state object and the records held by
 * SaveManager, so the folder must be set and the save loaded before either runs. Failures travel
 * back as error texts, empty meaning success.
 */
#include "playtest.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <tuple>
#include <utility>

#include "actions/diplomacy_actions.h"
#include "combat/diplomacy.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "map/saved_map_repair.h"
#include "platform/files.h"
#include "platform/random.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "scenarios/start_new_game.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"
#include "ui_player.h"

namespace gridfront::playtest {
namespace {

// The length of a frame while a new game is created and when the services start; passes use the
// longer frame below.
constexpr double kFrameSeconds = 1.0 / 60;
// The creation needs two frames; a few more are allowed before it counts as stuck.
constexpr int kMostFrames = 10;
// The upper end of the range that --turns accepts.
constexpr int kMostTurns = 100000;
// A pass waits a frame after every step; its timed waits (a tenth or a fifth of a second) are over
// by the next frame of this length, so a pass takes as many frames as it has waits.
constexpr double kPassFrameSeconds = 1.0;
// A pass that has not ended after this many frames is stuck.
constexpr int kMostPassFrames = 1000000;
constexpr int kDeclareWar = 10;  // the diplomatic action

// Succeeds only if the whole text is one number that fits T: "12x" stops before the end and
// "99999999999" overflows an int, so both give nothing. from_chars skips no spaces and takes no
// leading plus sign, and for an unsigned T, as with the seed, it refuses a minus sign too.
template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A whole number within lo..hi, or the reason it is not one.
std::string ReadInRange(const std::string& what, const std::string& text, int lo, int hi, int& out) {
    // On failure `out` keeps its old value and the reason is returned; an empty string means
    // success. With lo 1 and hi 5, the text "6" parses but is refused, giving "the difficulty must
    // be a number from 1 to 5, not '6'".
    const auto value = Number<int>(text);
    if (!value || *value < lo || *value > hi)
        return "the " + what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", not '" + text + "'";
    // Written only after both bounds hold, so callers can store straight into the arguments.
    out = *value;
    return {};
}

// Why the game is not in the data folder after a save that failed.
std::string CouldNotSave() { return "could not write " + platform::DataFolder::File(SaveManager::kFileName).string(); }

// Writes the save file; the reason when it could not be written, else nothing.
std::string SaveOrSay() { return SaveManager::Save() ? std::string() : CouldNotSave(); }

// Joins the rows in stored order, putting the comma before each one but the first, in the form "1
// NAME (human), 2 NAME".
std::string CountriesText(const GameStateData& game) {
    std::string text;
    for (const TblPlayerData& row : game.tblPlayerData) {
        if (!text.empty()) text += ", ";
        text += std::to_string(row.PlayerID) + " " + row.CountryName + (row.IsHuman == 1 ? " (human)" : "");
    }
    return text;
}

}  // namespace

// The ranges in this text are written by hand, while ParseArguments takes the map and flag limits
// from kMaps and Flags::FlagCount and has the difficulty limits in its own call. A change to a
// limit or an option has to be made in both places. The ui part of the text comes from UiUsage.
std::string Usage() {
    return "Usage: gridfront-playtest --data-dir DIR [--seed N] new --map M --difficulty D --flag F\n"
           "       gridfront-playtest --data-dir DIR [--seed N] pass --turns K [--answer A] [--war]\n"
           "       gridfront-playtest --data-dir DIR [--seed N] ui < SCRIPT\n"
           "Plays the game headless, for tests and benchmarks.\n"
           "\n"
           "  --data-dir DIR   the game's data folder: its Save.json is replaced\n"
           "  --seed N         seed the random source with N (the same seed makes the same game)\n"
           "  new              clear the old game and create a new one, set up on its map and saved:\n"
           "    --map M          map 1 to 23\n"
           "    --difficulty D   difficulty 1 to 5\n"
           "    --flag F         the human's flag (and country), 1 to 100\n"
           "  pass             continue the saved game and pass turns with the human doing nothing:\n"
           "    --turns K        K turns, 1 or more; a line for each, and an early stop when the game\n"
           "                     ends (\"game ended: winner N\"). A line: the turn begun, the countries\n"
           "                     still holding their main city, the cells of each country, what the\n"
           "                     computer countries did (units gained, technology and skill levels,\n"
           "                     diplomatic steps, war actions, spy missions) and the milliseconds\n"
           "    --answer A       after each pass the human answers the computer countries' offers,\n"
           "                     requests and threats: none (the default: they go unanswered), agree\n"
           "                     or refuse (a refused threat sours the relation)\n"
           "    --war            before each pass the human declares war on every computer country\n"
           "                     it is not at war with\n"
           "  ui               start the game in the data folder at its start screen and play its\n"
           "                   screens as a person would, in a 1280 x 800 window:\n" +
           UiUsage();
}

// Works in two stages: the loop reads words from left to right and stops at the first error, then
// the checks below it compare the options with the command. Because of that split, options may
// stand before or after the command word. An option given twice keeps its last value.
ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    Arguments& a = parsed.arguments;
    // These record that an option was present, which the values alone can't tell: "--answer none"
    // stores the same value as leaving it out, yet it is still refused with new or ui.
    bool map = false, difficulty = false, flag = false, answer = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        // Help ends the parsing at once with no error set, so a line such as "new --help" is
        // accepted although its options are incomplete. A bad word before it ends the loop first
        // and is reported instead.
        if (arg == "--help" || arg == "-h") {
            a.help = true;
            return parsed;
        }
        // This list must name each option whose branch below reads args[++i]. The check after it
        // is what keeps that read inside the vector when the option is the last word.
        const bool takesValue = arg == "--data-dir" || arg == "--seed" || arg == "--map" || arg == "--difficulty" ||
                                arg == "--flag" || arg == "--turns" || arg == "--answer";
        if (takesValue && i + 1 >= args.size()) {
            parsed.error = arg + " needs a value";
            break;
        }
        if (arg == "--data-dir") {
            a.dataDir = args[++i];
            if (a.dataDir.empty()) parsed.error = "--data-dir needs a folder";
        } else if (arg == "--seed") {
            const std::string& text = args[++i];
            a.seed = Number<std::uint64_t>(text);
            if (!a.seed) parsed.error = "--seed takes a whole number, not '" + text + "'";
        } else if (arg == "--map") {
            parsed.error = ReadInRange("map", args[++i], 1, kMaps, a.choice.map);
            map = true;
        } else if (arg == "--difficulty") {
            parsed.error = ReadInRange("difficulty", args[++i], 1, 5, a.choice.difficulty);
            difficulty = true;
        } else if (arg == "--flag") {
            parsed.error = ReadInRange("flag", args[++i], 1, Flags::FlagCount, a.choice.flag);
            flag = true;
        } else if (arg == "--turns") {
            parsed.error = ReadInRange("count of turns", args[++i], 1, kMostTurns, a.turns);
        } else if (arg == "--answer") {
            const std::string& text = args[++i];
            if (text == "none") a.answer = Answer::None;
            else if (text == "agree") a.answer = Answer::Agree;
            else if (text == "refuse") a.answer = Answer::Refuse;
            else parsed.error = "--answer takes none, agree or refuse, not '" + text + "'";
            answer = true;
        } else if (arg == "--war") {
            // A plain switch: it takes no value, so it is absent from the takesValue list.
            a.war = true;
        } else if ((arg == "new" || arg == "pass" || arg == "ui") && a.command.empty()) {
            // Accepted while no command has been stored; a second command word, as in "new pass",
            // falls through to the unknown-argument error.
            a.command = arg;
        } else {
            parsed.error = "unknown argument '" + arg + "'";
        }
    }
    // An error from the loop is kept, since the checks below would overwrite it with a less
    // precise one.
    if (!parsed.error.empty()) return parsed;
    if (a.dataDir.empty()) {
        parsed.error = "--data-dir is needed";
    } else if (a.command.empty()) {
        parsed.error = "no command given (new, pass or ui)";
    } else if (a.command == "new" && (!map || !difficulty || !flag)) {
        // Names the first missing option in the order map, difficulty, flag, so a line lacking all
        // three asks for --map.
        parsed.error = std::string("new needs ") + (!map ? "--map" : !difficulty ? "--difficulty" : "--flag");
    } else if (a.command == "new" && (a.turns != 0 || answer || a.war)) {
        // A turn count of 0 means that --turns was not given, because the accepted range starts at
        // 1.
        parsed.error = std::string(a.turns != 0 ? "--turns" : answer ? "--answer" : "--war") + " belongs to pass";
    } else if (a.command == "pass" && a.turns == 0) {
        parsed.error = "pass needs --turns";
    } else if (a.command == "pass" && (map || difficulty || flag)) {
        parsed.error = "pass continues the saved game: --map, --difficulty and --flag belong to new";
    } else if (a.command == "ui" && (map || difficulty || flag || a.turns != 0 || answer || a.war)) {
        parsed.error =
            "ui plays from its script: --map, --difficulty, --flag, --turns, --answer and --war belong to new and pass";
    }
    return parsed;
}

// Runs the steps in the order of the screens: choice and clearing, creation frame by frame, then
// map set-up and save. An error returned after BeginNewGame has succeeded comes when the old game
// is already cleared.
NewGameOutcome CreateNewGame(platform::Engine& engine, const GameServices& services, const NewGameChoice& choice,
                             CameraManager* camera) {
    Zorv_Handler& state = services.state;
    // The new-game screen: the player's choice, checked, and the old game cleared.
    state.selectedMap = choice.map;
    state.selectedDifficulty = choice.difficulty;
    state.selectedFlag = choice.flag;
    // Any message number other than 0 is a refusal, and it is passed on in the error text.
    if (const int message = BeginNewGame(state))
        return {"the new-game screen refused the choice (message " + std::to_string(message) + ")", {}};

    // The loading screen: StartNewGame runs until its progress reads 100.
    auto& creation = engine.AddDisabled<StartNewGame>(state);
    // The component is added disabled and switched on here; the frames below then drive it. The
    // loop ends at progress 100, on a reported failure or after kMostFrames frames, whichever
    // comes first.
    creation.SetEnabled(true);
    for (int frame = 0; frame < kMostFrames && StartNewGame::progressBar < 100 && !creation.Failed(); ++frame)
        engine.Frame(kFrameSeconds);
    // Read before the reset below, since the progress is the one sign of success used here.
    const bool created = StartNewGame::progressBar == 100;
    state.finishLoadingPlayersData = created;
    // The progress is static and outlives the component. Left at 100, it would end the loop of a
    // later creation before its first frame and make that creation look finished.
    StartNewGame::progressBar = 0;
    engine.Destroy(creation);
    if (!created) return {"the new game could not be created on map " + std::to_string(choice.map), {}};

    // The main map screen's first opening: the map set up with its script, then saved.
    services.map.SetupMap(state.currentMapName, camera, nullptr, nullptr, nullptr, nullptr, state.newGameStarted);
    // SetupMap has to see the flag still set, as it is passed as the last argument; so it is
    // cleared only afterwards. The save follows the set-up so that the file holds the starting
    // positions, and a failed write makes the whole creation fail.
    if (state.newGameStarted) {
        state.newGameStarted = false;
        if (std::string error = SaveOrSay(); !error.empty()) return {error, {}};
    }
    const GameStateData& game = SaveManager::game();
    return {{},
            "map " + std::to_string(choice.map) + " " + state.currentMapName + ", difficulty " +
                std::to_string(choice.difficulty) + ": " + std::to_string(game.tblPlayerData.size()) +
                " countries: " + CountriesText(game)};
}

namespace {

// What the records hold of every computer country, to tell what one pass changed.
struct Holdings {
    std::map<std::pair<int, int>, std::int64_t> units;  // (country, unit kind) -> count
    std::map<std::pair<int, int>, int> technologies;    // (country, technology) -> level
    std::map<std::tuple<int, int, int>, int> skills;    // (country, commander kind, id) -> levels
};

// An id with no player row gives false, so owners outside the player table are left out of the
// counts.
bool IsComputer(const GameStateData& game, int id) {
    for (const TblPlayerData& row : game.tblPlayerData)
        if (row.PlayerID == id) return row.IsHuman == 0;
    return false;
}

// Adds up each computer country's units over its national stock, its stacks on the map and its
// garrisons. The keys hold no cell, so units that move, or pass from stock to a stack, leave the
// sum unchanged and don't look like a gain.
Holdings TakeHoldings(const Zorv_Handler& state) {
    const GameStateData& game = SaveManager::game();
    Holdings h;
    for (const TblPlayerData& row : game.tblPlayerData) {
        if (row.IsHuman != 0) continue;
        // Unit kind t is stored at index 6 + t, so kind 1 is at 7; technology id is at 22 + id, so
        // technology 1 is at 23.
        for (int t = 1; t <= kUnitTypes; ++t)
            h.units[{row.PlayerID, t}] += row.PlayerData[static_cast<std::size_t>(6 + t)];
        for (int id = 1; id <= kTechnologies; ++id) {
            // A rise in these entries would mean more turns, not a higher level, and would be
            // counted as research if they were kept.
            if (id >= tech::Blackout && id <= tech::SafeBank) continue;  // turns of protection left
            h.technologies[{row.PlayerID, id}] = row.PlayerData[static_cast<std::size_t>(22 + id)];
        }
    }
    for (const auto& [key, tile] : state.mapTileData) {
        if (!tile) continue;
        const MapTileEntry& t = *tile;
        if (t.UnitsID > 0 && IsComputer(game, t.UnitsOwnership)) {
            // The carried units in LoadedUnitData are added under the same owner and kind as the
            // stack's own, so loading or unloading them changes no total.
            for (const UnitsDataEntry& u : Items(t.UnitsData))
                h.units[{t.UnitsOwnership, u.UnitType}] += u.UnitQuantity;
            for (const UnitsDataEntry& u : Items(t.LoadedUnitData))
                h.units[{t.UnitsOwnership, u.UnitType}] += u.UnitQuantity;
            int levels = 0;
            for (const SkillsDataEntry& skill : Items(t.UnitsGeneralSkills)) levels += skill.SkillLevel;
            // The key is owner, commander kind and commander id, without the cell, so a commander
            // who moves is compared with himself. Skills of 2, 1 and 3 are stored as 6.
            h.skills[{t.UnitsOwnership, t.UnitsGeneralType, t.UnitsGeneralID}] += levels;
        }
        for (const CitiesDataEntry& c : Items(t.CitiesData)) {
            if (!IsComputer(game, c.CityOwnership)) continue;
            // The two arrays are matched by position, and the loop's 5 is their length; a new
            // garrison kind needs an entry in both and a higher bound. The resource sites below
            // follow the same pattern with 4.
            const int kinds[] = {unit::Troops, unit::ArmoredVehicles, unit::Tanks, unit::Artillery, unit::AntiAir};
            const int counts[] = {c.CityDefendingTroops, c.CityDefendingAPCs, c.CityDefendingTanks,
                                  c.CityDefendingArtillery, c.CityDefendingAntiAir};
            for (int i = 0; i < 5; ++i) h.units[{c.CityOwnership, kinds[i]}] += counts[i];
        }
        for (const ResourcesDataEntry& r : Items(t.ResourcesData)) {
            if (!IsComputer(game, r.ResourceOwnership)) continue;
            const int kinds[] = {unit::Troops, unit::ArmoredVehicles, unit::Tanks, unit::AntiAir};
            const int counts[] = {r.ResourceDefendingTroops, r.ResourceDefendingAPCs, r.ResourceDefendingTanks,
                                  r.ResourceDefendingAntiAir};
            for (int i = 0; i < 4; ++i) h.units[{r.ResourceOwnership, kinds[i]}] += counts[i];
        }
    }
    return h;
}

// The sum of what rose from `before` to `after`, entry by entry.
template <class Key, class Value>
std::int64_t Gained(const std::map<Key, Value>& before, const std::map<Key, Value>& after) {
    // Falls are ignored rather than subtracted, and a key absent before counts from 0. With before
    // {a: 5, b: 3} and after {a: 7, b: 1, c: 2} the result is 2 + 0 + 2 = 4. Inside one key only
    // the net change shows: 10 units gained and 4 lost of the same kind give 6.
    std::int64_t gained = 0;
    for (const auto& [key, value] : after) {
        const auto it = before.find(key);
        const std::int64_t was = it == before.end() ? 0 : static_cast<std::int64_t>(it->second);
        if (value > was) gained += static_cast<std::int64_t>(value) - was;
    }
    return gained;
}

// The news is read from the current records, not from `after`, so this has to run after the pass
// and before anything else writes news rows. Each row whose country is a computer adds 1.
PassDeeds Deeds(const Holdings& before, const Holdings& after) {
    const GameStateData& game = SaveManager::game();
    PassDeeds d;
    d.units = Gained(before.units, after.units);
    d.research = Gained(before.technologies, after.technologies);
    d.skills = Gained(before.skills, after.skills);
    // The pass starts the turn's news afresh, so every row now is one it wrote.
    for (const TblRelationsNews& n : game.tblRelationsNews) d.diplomacy += IsComputer(game, n.SenderCountryID);
    for (const TblWarNews& n : game.tblWarNews) d.war += IsComputer(game, n.PrimaryCountryID);
    for (const TblSpyNews& n : game.tblSpyNews) d.spies += IsComputer(game, n.PrimaryCountryID);
    return d;
}

// Takes the turn number from the human's loaded copy, so that copy must already be the new turn's.
// PassTurns ensures this by calling GameEnded first.
std::string TurnLine(const Zorv_Handler& state, const PassDeeds& d, double ms) {
    std::string active, land;
    const auto owned = CountLandOwnOfAll(state);
    // Country ids start at 1 and index the tally directly; the clamp keeps a stored player count
    // outside 0 to kMaxPlayers from leading past its end.
    for (int id = 1; id <= std::clamp(state.X.MapNumberPlayers, 0, kMaxPlayers); ++id) {
        if (IsPlayerActive(state, id)) active += " " + std::to_string(id);
        const int cells = owned[static_cast<std::size_t>(id)];
        // Countries without cells are left out of the land list, though they may still appear as
        // active. Each entry brings its own leading space, so an empty list leaves just "land".
        if (cells > 0) land += " " + std::to_string(id) + ":" + std::to_string(cells);
    }
    char compute[32];
    std::snprintf(compute, sizeof compute, "%.1f", ms);
    return "turn " + std::to_string(state.X.TurnNumber) + ": active" + active + "; land" + land + "; did units " +
           std::to_string(d.units) + " research " + std::to_string(d.research) + " skills " + std::to_string(d.skills) +
           " diplomacy " + std::to_string(d.diplomacy) + " war " + std::to_string(d.war) + " spies " +
           std::to_string(d.spies) + "; " + compute + " ms";
}

// The main map screen's check after the map was reloaded; the one country left, or none.
bool GameEnded(MapManager& map, int& winner) {
    // This call must come first, because the status tested below is what it leaves behind. While
    // the game goes on, `winner` is not touched.
    map.CheckForGameWin();
    const Zorv_Handler& state = map.State();
    if (state.GameEndStatus < 1) return false;
    const auto owned = CountLandOwnOfAll(state);
    // The loop keeps the last country that holds cells, so the result is 0 when none does.
    winner = 0;
    for (int id = 1; id <= std::clamp(state.X.MapNumberPlayers, 0, kMaxPlayers); ++id)
        if (owned[static_cast<std::size_t>(id)] > 0) winner = id;
    return true;
}

}  // namespace

int AnswerPendingOffers(Zorv_Handler& state, bool agree) {
    const int human = state.X.PlayerID;
    // The ids first: answering rewrites the rows.
    std::vector<int> waiting;
    for (const TblRelationsNews& row : SaveManager::game().tblRelationsNews)
        if (row.RelationsRespond == 300 && row.TargetCountryID == human) waiting.push_back(row.RelationsID);
    int answered = 0;
    // Adds what AnswerOffer returns for each id, so the total counts the answers it reports as
    // given and may be lower than the number of ids collected.
    for (const int id : waiting)
        answered += actions::AnswerOffer(state, id, agree ? actions::OfferAnswer::Agree : actions::OfferAnswer::Refuse);
    return answered;
}

// Countries that are inactive, already at war with the human, or whose declaration is not carried
// out are passed over without an error.
Declarations DeclareWarOnEveryone(Zorv_Handler& state) {
    const int human = state.X.PlayerID;
    const int n = state.X.MapNumberPlayers;
    Declarations done;
    for (int id = 1; id <= std::clamp(n, 0, kMaxPlayers); ++id) {
        if (id == human || !IsPlayerActive(state, id)) continue;
        // Fetched anew for each country, so that the war check below reads relations that include
        // the effects of the declarations made earlier in this loop.
        state.getCountryRelationsDataZ(human, n);
        if (Diplomacy::IsAtWarWith(id, &state.Z.countryRelationsID)) continue;
        const actions::DiplomaticOutcome outcome = actions::TakeDiplomaticAction(state, id, kDeclareWar);
        if (outcome.step != actions::DiplomaticStep::CarriedOut) continue;
        ++done.declared;
        // Once false it stays false, so one failed save marks the whole round. With nothing
        // declared it remains true, and PassTurns goes on.
        done.saved = done.saved && outcome.saved;
    }
    return done;
}

// Checks and opens the saved game once, then repeats for each turn: war declarations, snapshot,
// pass, end check, printed line, answers. Errors found before the first pass return directly;
// those inside the loop leave it by break, so that the pass component is destroyed at the end.
PassOutcome PassTurns(platform::Engine& engine, const GameServices& services, int turns, std::FILE* out,
                      HumanPlay human) {
    Zorv_Handler& state = services.state;
    if (Database::verifyPlayingGame() == 0 || !Database::verifyMapCreated())
        return {"the data folder holds no game to continue (make one with new)"};
    // Without a human row the map number is taken as 0, which gives the check a value to test and
    // the message a number to show.
    const TblPlayerData* humanRow = Database::findPlayerData(kHumanPlayerID);
    if (const int map = humanRow ? humanRow->GameMap : 0; !GameMaps::MapCanBeLoaded(map))
        return {"the saved game's map " + std::to_string(map) + " cannot be loaded, so the game is not continued"};
    // Comes before the cells are dropped below, so a game that is set aside is judged and kept as
    // it was saved.
    if (const auto kept = KeepAsideAGameThatMisfitsItsMap(state, humanRow->GameMap); kept.badFileMovedAside)
        return {"the saved game cannot be played (" + kept.reason + "), so it is not continued; " +
                (kept.movedTo.empty() ? "it could not be moved aside and stays as it is"
                                      : "it was kept as " + kept.movedTo.filename().string())};
    DropCellsOffTheMap(humanRow->GameMap);
    // The start screen's continue and the main map screen's opening of the saved map.
    state.getPlayerDataX(1);
    state.currentMapID = state.X.GameMap;
    state.currentMapName = Maps::selectedMapName(state.currentMapID);
    if (state.currentMapName.empty())
        return {"the saved game is on no known map (map " + std::to_string(state.X.GameMap) + ")"};
    // The last argument is false because this game already has its positions; CreateNewGame passes
    // the new-game flag there instead.
    services.map.SetupMap(state.currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, false);
    state.mapLoaded = false;

    PassOutcome outcome;
    const auto sayEnded = [&] { std::fprintf(out, "game ended: winner %d\n", outcome.winner); };
    // A saved game that is already over prints its ending and returns without passing a turn,
    // which is no error.
    outcome.ended = GameEnded(services.map, outcome.winner);
    if (outcome.ended) {
        sayEnded();
        return outcome;
    }

    // One component serves all the turns; it is enabled to start a pass and disabled after it.
    auto& pass = engine.AddDisabled<PassTurnMain>(services.map, nullptr);
    for (int turn = 0; turn < turns; ++turn) {
        // Declared before the snapshot and the clock, so the human's declarations count neither in
        // the turn's deeds nor in its milliseconds. If a save fails, the loop ends before the
        // pass.
        if (human.war && !DeclareWarOnEveryone(state).saved) outcome.error = CouldNotSave();
        if (!outcome.error.empty()) break;
        const Holdings before = TakeHoldings(state);
        const auto started = std::chrono::steady_clock::now();
        // The pass-turn loading screen: opening it starts the pass; at 100 it closes again.
        pass.SetEnabled(true);
        int frames = 0;
        while (PassTurnMain::progressBar < 100 && frames++ < kMostPassFrames) engine.Frame(kPassFrameSeconds);
        // The progress is read and then set back to 0 before the next turn. Left at 100, the next
        // frame loop would run no frame and that turn would be reported as passed.
        const bool done = PassTurnMain::progressBar == 100;
        PassTurnMain::progressBar = 0;
        pass.SetEnabled(false);
        // Taken before the map reload and the end check, so the printed time covers the pass
        // alone.
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - started;
        if (!done) {
            outcome.error = "the pass of turn " + std::to_string(state.X.TurnNumber) + " did not end";
            break;
        }
        // The map screen rebuilds its map from the store and checks for the end of the game, which
        // loads the human's copy of the new turn.
        state.mapLoaded = false;
        // Must precede TurnLine, which prints the turn number that this check loads.
        outcome.ended = GameEnded(services.map, outcome.winner);
        std::fprintf(out, "%s\n", TurnLine(state, Deeds(before, TakeHoldings(state)), ms.count()).c_str());
        if (outcome.ended) sayEnded();
        // Flushed after each turn so that a reader on a pipe or file sees the line at once, even
        // during a long run.
        std::fflush(out);
        if (outcome.ended) break;
        // Answers come after the line is printed, so their effects are not among that line's
        // deeds, though the next pass meets them. The game is saved only if at least one offer was
        // answered, and not answered at all once the game has ended.
        if (human.answer != Answer::None && AnswerPendingOffers(state, human.answer == Answer::Agree) > 0)
            outcome.error = SaveOrSay();
        if (!outcome.error.empty()) break;
    }
    engine.Destroy(pass);
    return outcome;
}

int RunParsed(const ParsedArguments& parsed);

// A run whose last save did not reach the disk failed, whatever it printed: the folder holds an
// older game than the lines say.
int Run(const std::vector<std::string>& args) {
    const ParsedArguments parsed = ParseArguments(args);
    const int status = RunParsed(parsed);
    // Looked at only after a run that reports success; a failed run has already printed its own
    // reason and keeps its own status.
    if (status == 0 && SaveManager::LastWriteFailed()) {
        std::fprintf(stderr, "gridfront-playtest: %s\n", CouldNotSave().c_str());
        return 1;
    }
    return status;
}

// Returns 2 for a bad line or an unusable folder, before any game is loaded, and 1 when creating
// or passing fails. Results go to standard output and errors to standard error, so the turn lines
// can be read by another program.
int RunParsed(const ParsedArguments& parsed) {
    if (parsed.arguments.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gridfront-playtest: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Arguments& a = parsed.arguments;
    std::string error;
    if (!platform::DataFolder::Set(a.dataDir, &error)) {
        std::fprintf(stderr, "gridfront-playtest: %s\n", error.c_str());
        return 2;
    }
    // Reading, writing and searching the folder are all required, and are checked up front rather
    // than found out at the first save.
    if (::access(a.dataDir.c_str(), R_OK | W_OK | X_OK) != 0) {
        std::fprintf(stderr, "gridfront-playtest: cannot read and write the data folder %s\n", a.dataDir.c_str());
        return 2;
    }
    // Seeded before the settings, the save and the services are started, so that random draws made
    // by any of them already follow the seed.
    if (a.seed) platform::Random::Seed(*a.seed);
    GameSettings::Load();
    SaveManager::Load();
    // Returns before the engine below is built, as PlayUi is given just the script and the output;
    // the loaded settings and save are shared by all three commands.
    if (a.command == "ui") return PlayUi(std::cin, stdout);

    platform::Engine engine;
    // The callback ignores its text and reports success, so nothing is opened in a run of new or
    // pass.
    const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
    engine.Frame(kFrameSeconds);  // the language manager starts in the saved language

    if (a.command == "pass") {
        const PassOutcome outcome = PassTurns(engine, services, a.turns, stdout, {a.answer, a.war});
        if (!outcome.error.empty()) {
            std::fprintf(stderr, "gridfront-playtest: %s\n", outcome.error.c_str());
            return 1;
        }
        return 0;
    }

    // The measured time includes the map set-up and the save, but not the loading of settings or
    // the start of the services.
    const auto started = std::chrono::steady_clock::now();
    const NewGameOutcome outcome = CreateNewGame(engine, services, a.choice);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "gridfront-playtest: %s\n", outcome.error.c_str());
        return 1;
    }
    std::printf("%s; %lld ms\n", outcome.summary.c_str(), static_cast<long long>(ms.count()));
    return 0;
}

}  // namespace gridfront::playtest
