// The screen life cycle (targets: opening a screen with its refresh pass at most 2 ms; a refresh
// pass over every registered screen with no flag set at most 50 us).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/game_scene.h"
#include "localisation/language.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/input.h"
#include "screens/ui/screen.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace {

using namespace gridfront;

// Answers language id 1 and drops what it is asked to save, so a run neither reads nor changes a
// stored choice.
class SavedEnglish : public LanguageSettingsStore {
public:
    int LoadLanguageId() override { return 1; }
    void SaveLanguageId(int) override {}
};

// A screen of a later issue: registered, guarded, nothing to fill.
class Placeholder : public Screen {
public:
    Placeholder(Screens& screens, ScreenId id) : Screen(screens, id) {}

protected:
    void Fill(const LanguageData&) override {}
};

// The game's scene built headless, every other screen id taken by a placeholder.
struct Scene {
    Scene() {
        const auto dir = std::filesystem::temp_directory_path() / "gridfront-screens-bench";
        std::filesystem::create_directories(dir);
        platform::DataFolder::Set(dir);
        SaveManager::Load();
        // The global pointer leads to this object's own state, so only one Scene may be alive at a
        // time.
        Zorv_Handler::Instance = &state;
        auto& language = engine.Add<Language>(std::vector<LanguageContainer>{{"English", "lang/1_en.xml"},
                                                                           {"English", "lang/1_en.xml"}},
                                              settings, [this] {
                                                  // The scene is null until its constructor below has
                                                  // returned; a language change before that is
                                                  // ignored.
                                                  if (scene) scene->ActivateStartScreen();
                                              });
        scene = std::make_unique<GameScene>(engine, state, language, canvas);
        // Gives up after 60 frames, one second of game time, even if the scene is not ready.
        for (int i = 0; i < 60 && !scene->Ready(); ++i) engine.Frame(1.0 / 60);
        auto& screens = scene->GetScreens();
        // Ids that already have a screen keep it, and ids whose entry lacks reloadOnce stay empty.
        for (int id = 0; id < static_cast<int>(ScreenId::Count); ++id)
            if (!screens.Find(static_cast<ScreenId>(id)) && EntryOf(static_cast<ScreenId>(id)).reloadOnce)
                screens.Add<Placeholder>(static_cast<ScreenId>(id));
        engine.Frame(1.0 / 60);
    }
    // The scene goes first, while the state, canvas and engine it was built on still exist; then
    // the global pointer is cleared before the state it leads to is gone.
    ~Scene() {
        scene.reset();
        Zorv_Handler::Instance = nullptr;
    }
    // Members are destroyed from the last to the first, so the engine, whose Language was given
    // the settings, goes before them and the state.
    Zorv_Handler state;
    SavedEnglish settings;
    platform::Canvas canvas;
    platform::Engine engine;
    std::unique_ptr<GameScene> scene;
};

void BM_OpenAScreenWithItsRefreshPass(benchmark::State& bench) {
    Scene scene;
    auto& screens = scene.scene->GetScreens();
    Screen* from = screens.Find(ScreenId::showGameStartNewSinglePlayer);
    screens.Open(nullptr, ScreenId::showGameStartNewSinglePlayer);
    // The first opening, from no screen, stays untimed; each timed one opens the screen from
    // itself.
    for (auto _ : bench) screens.Open(from, ScreenId::showGameStartNewSinglePlayer);
}
BENCHMARK(BM_OpenAScreenWithItsRefreshPass)->Unit(benchmark::kMicrosecond);

void BM_RefreshPassWithNoFlagSet(benchmark::State& bench) {
    Scene scene;
    auto& screens = scene.scene->GetScreens();
    for (auto _ : bench) screens.RefreshPass();
    bench.counters["screens"] = static_cast<double>(scene.scene->GetScreens().GetLanguage().languageChangeBases.size());
}
BENCHMARK(BM_RefreshPassWithNoFlagSet)->Unit(benchmark::kMicrosecond);

}  // namespace
