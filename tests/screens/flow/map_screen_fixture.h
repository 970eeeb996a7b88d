#pragma once
// The whole game on the headless platform as the game starts it: the central state, the
// language manager over the game's language files, the map engine, then the game scene with
// every screen, a silent sound player, recording link opener and share sheet, and a headless
// application. A new game is made the way a player makes one: the new-game checks, the loading
// screen's creation, the main map screen's first set-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/game_start.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/random.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/screen_fixture.h"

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
};

}  // namespace gridfront::testing
