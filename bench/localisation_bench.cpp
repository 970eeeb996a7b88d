// Reading every configured language file at start (target: at most 60 ms for all of them).
#include <benchmark/benchmark.h>

#include "localisation/language.h"
#include "platform/engine.h"

namespace {

// Answers with a fixed language and drops saves, so no stored setting affects the timing.
class SavedEnglish : public gridfront::LanguageSettingsStore {
public:
    int LoadLanguageId() override { return 1; }
    void SaveLanguageId(int) override {}
};

void BM_ParseAllLanguageFiles(benchmark::State& state) {
    const auto containers = gridfront::languages::ConfiguredContainers();
    SavedEnglish settings;
    for (auto _ : state) {
        // A new engine and manager in each iteration make the loading part of what is timed; the
        // container list is built once outside.
        platform::Engine engine;
        auto& manager = engine.Add<gridfront::Language>(containers, settings);
        benchmark::DoNotOptimize(manager.language.data());
    }
}
BENCHMARK(BM_ParseAllLanguageFiles)->Unit(benchmark::kMillisecond);

void BM_PrepareArabicText(benchmark::State& state) {
    // This is shared by the whole process, so it is set back to 0 after the loop for the
    // benchmarks that follow.
    gridfront::Language::GlobalLanguageVariable = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(gridfront::Language::checkLanguageDirection(
            0, "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645\\n12,500 \u064A"));
    gridfront::Language::GlobalLanguageVariable = 0;
}
BENCHMARK(BM_PrepareArabicText);

}  // namespace
