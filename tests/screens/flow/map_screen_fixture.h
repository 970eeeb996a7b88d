#pragma once
// The whole game on the headless platform as the game starts it: the central state, the
// language manager over the game's language files, the map engine, then the game scene with
// every screen, a silent sound player, recording link opener and share sheet, and a headless
// application. A new game is made the way a player makes one: the new-game checks, the loading
// screen's creation, the main map screen's first set-up. A test that only needs a game in progress
// takes the saved game of a run instead (SavedGame).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/game_start.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/screen_fixture.h"
#include "support/temp_dir.h"

namespace gridfront::testing {

class MapScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ShareSheet::Set(&shareSheet);
        // The game makes its own central state object, as it does at start.
        globals.DropState();
        globals.UseEngineRandom();
        platform::Random::Seed(seed);
        SaveManager::Load();
    }
    void TearDown() override {
        scene.reset();
        services.reset();
        engine.reset();
        platform::ShareSheet::Set(nullptr);
        ScreenTest::TearDown();
    }

    // The game's start: services, the scene behind its launch screen, up to the start screen.
    void StartTheGame() {
        engine = std::make_unique<platform::Engine>();
        services.emplace(StartGameServices(*engine, [](std::string_view) { return true; }, [this] {
            if (scene) scene->ActivateStartScreen();
        }));
        scene = std::make_unique<GameScene>(*engine, State(), services->language, canvas, &services->map);
        for (int i = 0; i < 100 && !(scene->Ready() && Shown() == ScreenId::showGameStartScreen); ++i) Frame();
        ASSERT_TRUE(scene->Ready());
    }
    // A new game as the new-game screen starts it, until its map is set up on the map screen.
    void NewGame(int map, int difficulty = 3, int flag = 1) {
        State().selectedMap = map, State().selectedDifficulty = difficulty, State().selectedFlag = flag;
        ASSERT_EQ(BeginNewGame(State()), 0);
        Host().Open(Host().Shown(), ScreenId::showGameStartNewLoading);
        for (int i = 0; i < 30 && !(Shown() == ScreenId::showGameMainScreen && !State().mapLoaded); ++i) Frame();
        ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
        Frame();  // the camera's fit after the bars' layout
    }

    // A new game of map 2 as NewGame(2) leaves it, on the map screen. The first test of a run that
    // asks makes it and keeps its data folder and the random source's place; every later one gets
    // those files in its own data folder and continues the game as a player does, then draws on
    // from where the new game left the source, so it sees what a new game of its own would give.
    void SavedGame() {
        auto& saved = SavedGames()[seed];
        if (!saved) {
            StartTheGame();
            NewGame(2);
            if (HasFatalFailure()) return;
            auto kept = std::make_unique<Saved>();
            std::filesystem::copy(globals.Dir().Path(), kept->files.Path(),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            kept->random = EngineRandom();
            saved = std::move(kept);
            return;
        }
        std::filesystem::copy(saved->files.Path(), globals.Dir().Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        SaveManager::Unload();
        SaveManager::Load();
        StartTheGame();
        if (HasFatalFailure()) return;
        Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
        Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).yesButton);
        for (int i = 0; i < 30 && !(Shown() == ScreenId::showGameMainScreen && !State().mapLoaded); ++i) Frame();
        ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
        Frame();  // the camera's fit after the bars' layout
        EngineRandom() = saved->random;
    }

    Zorv_Handler& State() { return services ? services->state : *Zorv_Handler::Instance; }
    MapManager& Map() { return services->map; }
    showGameMainScreen& MainScreen() { return Get<showGameMainScreen>(ScreenId::showGameMainScreen); }
    platform::Camera& Camera() { return *MainScreen().mainCamera; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A press and release on a cell of the map, where the map screen's camera shows it.
    void PressCell(const Cell& cell) {
        auto& input = platform::Input::Get();
        input.BeginFrame();
        input.SetPointer(Camera().WorldToScreenPoint(Map().grid->GetCellCenterWorld(cell)));
        input.PressButton(platform::MouseButton::Primary);
        engine->Frame(1.0 / 60.0);
        input.ReleaseButton(platform::MouseButton::Primary);
    }

    std::uint64_t seed = 2;
    platform::RecordingShareSheet shareSheet;
    std::optional<GameServices> services;

private:
    struct Saved {
        testsupport::TempDir files;
        platform::SeededRandom random{0};
    };
    // By seed, for the run.
    static std::map<std::uint64_t, std::unique_ptr<Saved>>& SavedGames() {
        static std::map<std::uint64_t, std::unique_ptr<Saved>> games;
        return games;
    }
    // The engine's own generator, which the game draws from here.
    static platform::SeededRandom& EngineRandom() { return dynamic_cast<platform::SeededRandom&>(platform::Random::Get()); }
};

}  // namespace gridfront::testing
