#pragma once
// The token and account screens' tests: a device's account in its token record, and the loopback
// game server with the request host and a real client polled every frame.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../online/game_server.h"
#include "online/online_settings.h"
#include "online/server_protocol.h"
#include "online/server_requests.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "screens/screen_fixture.h"
#include "state/database.h"

namespace gridfront::testing {

class TokenScreenTest : public ScreenTest {
protected:
    // A device with that account and balance in its token record.
    void Holding(int userID, int tokens) {
        Database::emptyTokensData();
        Database::createEmptyTokensData();
        SaveManager::Data().tblTokens[0].UserID = userID;
        State().getTokensInformation();
        State().tokensNum = tokens;
        State().updateTokensInformation();
    }
    void Open(ScreenId id) {
        Host().Open(Host().Shown(), id);
        Frame();
    }
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    // The request host over the default client: with no server address set up every request
    // ends as a connection failure.
    void Offline() {
        engine->AddFrameHook([] { platform::Http::Get().Poll(); });
        engine->Add<ServerRequestHost>();
    }
    void Online(fakes::GameServer& server) {
        CurrentOnlineSettings() = {server.Base()};
        platform::HttpOptions options;
        options.timeoutSeconds = 5;
        client = platform::MakeCurlHttpClient(options);
        platform::Http::Set(client.get());
        Offline();
    }
    void FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override {
        platform::Http::Set(nullptr);
        CurrentOnlineSettings() = {};
        ScreenTest::TearDown();
    }
    static std::size_t Count(const std::vector<fakes::Received>& requests, const char* file) {
        std::size_t n = 0;
        for (const auto& r : requests) n += r.file == file ? 1 : 0;
        return n;
    }
    // An account load's reply: every member 0 but those given.
    static std::string LoadReply(const std::vector<std::pair<std::string, std::string>>& values) {
        platform::Json user = platform::Json::object();
        for (const auto& name : AccountMemberNames()) user[name] = "0";
        for (const auto& [name, value] : values) user[name] = value;
        return platform::Json({{"success", 1}, {"user", platform::Json::array({user})}}).dump();
    }

    std::unique_ptr<platform::IHttpClient> client;
};

}  // namespace gridfront::testing
