#pragma once
// A fresh data folder, save and central state object for each test, with cipher settings of the
// tests' own.
#include <gtest/gtest.h>

#include <memory>

#include "platform/files.h"
#include "platform/log.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "support/temp_dir.h"

namespace statetest {

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::DataFolder::Set(dir.Path()));
        saved = gridfront::GameSettings::Current();
        auto& s = gridfront::GameSettings::Current();
        s.cipherKey = "test-key-16-char";
        s.cipherIV = "test-iv-16-chars";
        s.accessCode = "test-code-12";
        gridfront::SaveManager::Unload();
        zh = std::make_unique<gridfront::Zorv_Handler>();
        previousSink = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) {
            logLines.emplace_back(line);
        });
    }
    void TearDown() override {
        platform::Log::SetSink(previousSink);
        zh.reset();
        gridfront::SaveManager::Unload();
        gridfront::GameSettings::Current() = saved;
    }
    // Forgets everything in memory and reads the save again, as a new run would.
    void Reload() {
        gridfront::SaveManager::Unload();
        gridfront::SaveManager::Load();
    }
    std::filesystem::path SaveFile() const { return dir / "Save.json"; }

    testsupport::TempDir dir;
    std::unique_ptr<gridfront::Zorv_Handler> zh;
    std::vector<std::string> logLines;
    gridfront::GameSettings saved;
    platform::Log::Sink previousSink;
};

}  // namespace statetest
