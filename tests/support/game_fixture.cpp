/*
 * Swaps the game's globals for test values and puts them back. Enter saves the old values before
 * it changes them, and Leave restores them, so the two must alternate. Reset runs Leave, empties
 * the folder and runs Enter again.
 */
#include "support/game_fixture.h"

#include <system_error>

#include "localisation/language.h"
#include "platform/files.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace testsupport {

GameGlobals::GameGlobals() { Enter(); }
GameGlobals::~GameGlobals() { Leave(); }

void GameGlobals::Enter() {
    settings_ = gridfront::GameSettings::Current();
    online_ = gridfront::CurrentOnlineSettings();
    language_ = gridfront::Language::GlobalLanguageVariable;
    font_ = gridfront::Language::defaultFont;
    fontLTR_ = gridfront::Language::isFontLTR;
    EXPECT_TRUE(platform::DataFolder::Set(dir_.Path()));
    auto& s = gridfront::GameSettings::Current();
    s.cipherKey = "test-key-16-char";
    s.cipherIV = "test-iv-16-chars";
    s.accessCode = "test-code-12";
    gridfront::CurrentOnlineSettings() = {};
    gridfront::SaveManager::Unload();
    gridfront::Language::GlobalLanguageVariable = gridfront::languages::kEnglish;
    sink_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    // Skipped once UseEngineRandom was called, and that choice also outlasts a Reset.
    if (!engineRandom_) randomScope_ = std::make_unique<platform::ScopedRandom>(random);
    state_ = std::make_unique<gridfront::Zorv_Handler>();
    gridfront::Zorv_Handler::Instance = state_.get();
}

void GameGlobals::DropState() {
    // A test may have installed a state object of its own; only the fixture's pointer is cleared.
    if (gridfront::Zorv_Handler::Instance == state_.get()) gridfront::Zorv_Handler::Instance = nullptr;
    state_.reset();
}

void GameGlobals::Leave() {
    // The state object goes first, while the test's settings and log sink are still in place.
    DropState();
    randomScope_.reset();
    platform::Log::SetSink(sink_);
    gridfront::SaveManager::Unload();
    gridfront::Language::GlobalLanguageVariable = language_;
    gridfront::Language::defaultFont = font_;
    gridfront::Language::isFontLTR = fontLTR_;
    gridfront::CurrentOnlineSettings() = online_;
    gridfront::GameSettings::Current() = settings_;
}

void GameGlobals::Reset() {
    // Without this, Enter would save the test's own values as the ones to restore.
    Leave();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    random = platform::ScriptedRandom{};
    logLines.clear();
    Enter();
}

void GameGlobals::UseEngineRandom() {
    engineRandom_ = true;
    randomScope_.reset();
}

void GameTest::CheckDraws() const {
    const auto& problems = globals.random.Problems();
    // The condition keeps front() from being called on an empty list.
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(globals.random.Remaining(), 0u) << "queued draws left unused";
}

}  // namespace testsupport
