/*
 * Sends the game's server requests through the real curl client to a loopback GameServer, then
 * checks the forms that arrived and what each reply changed in the Zorv_Handler, the token table,
 * the player settings and the save file. A test sets a reply, calls a starter, runs engine frames
 * with Settle until the request has ended, and only then looks at the results. Starters return
 * before the reply is handled, so checks placed between the starter and Settle see only what the
 * starter itself did.
 */
#include "online/server_requests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "game_server.h"
#include "online/online_settings.h"
#include "online/server_protocol.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "state/database.h"
#include "state/mcrypt.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

using namespace gridfront;
using fakes::Form;
using fakes::GameServer;

namespace {

// AES-128-CBC of "ABCDEFGHIJKM" under the key and IV below, in the server's hexadecimal form:
// the cipher's fifth byte is 0x02 and is written "002".
constexpr const char* kAccessCode = "ABCDEFGHIJKM";
// Key and initial vector are sixteen characters each, the sizes AES-128 in CBC mode needs. SetUp
// puts them into the settings, and the token update test deciphers with the same pair.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIV = "fedcba9876543210";
// Sixteen cipher bytes would take 32 hexadecimal digits; the one byte written with three digits
// makes it 33.
constexpr const char* kSecretKeyHex = "1756b4f81ccfead53cfb2638765309452";

// Joins the parts a request needs: the loopback server, a curl client set as the current Http
// client, and an engine whose frames run the requests. The helpers below read and replace the
// token table in plain text and tell whether the save file was written.
class ServerRequestsTest : public testsupport::GameTest {
protected:
    using Rows = std::vector<std::pair<int, std::string>>;

    void SetUp() override {
        GameSettings::Current().cipherKey = kKey;
        GameSettings::Current().cipherIV = kIV;
        GameSettings::Current().accessCode = kAccessCode;
        CurrentOnlineSettings() = {server.Base()};
        platform::HttpOptions options;
        // Limits how long one request can take, so that a stuck connection ends as a failure.
        options.timeoutSeconds = 5;
        client_ = platform::MakeCurlHttpClient(options);
        platform::Http::Set(client_.get());
        engine_ = std::make_unique<platform::Engine>();
        // The client is polled once in each frame, so transfers are carried forward by the frames
        // that Settle runs.
        engine_->AddFrameHook([] { platform::Http::Get().Poll(); });
        // The engine owns the host; this pointer is valid only until engine_ is reset. Settle asks
        // the scheduler how many routines still run on it.
        host = &engine_->Add<ServerRequestHost>();
        h->deviceUniqueID = "dev-42";
    }
    // The engine goes first because its frame hook uses the Http client. Then the shared pointer
    // is cleared, before client_ itself is destroyed with the fixture.
    void TearDown() override {
        engine_.reset();
        platform::Http::Set(nullptr);
        testsupport::GameTest::TearDown();
    }

    // Runs frames until every request has ended (bounded).
    void Settle() {
        // At most 5000 frames, each followed by a pause of at least one millisecond, so a request
        // that never ends fails the test instead of hanging it. The pause gives the server thread
        // real time to answer, which simulated frame time alone would not.
        for (int i = 0; i < 5000 && engine_->GetScheduler().Running(host) > 0; ++i) {
            engine_->Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(engine_->GetScheduler().Running(host), 0u) << "a request never ended";
    }

    // EXPECT_EQ does not leave the function, so the empty case is handled on its own: back() on an
    // empty vector is undefined.
    fakes::Received Only() {
        const auto requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? fakes::Received{} : requests.back();
    }

    // Points the requests at a port where nothing listens.
    void RefuseConnections() {
        int port = 0;
        {
            GameServer closed;
            // The port is read while this second server holds it. The server is destroyed at the
            // end of the block, which leaves a valid port number with no listener behind it.
            port = closed.Port();
        }
        CurrentOnlineSettings().serverBaseAddress = "http://127.0.0.1:" + std::to_string(port);
    }

    // The local token table, deciphered.
    static Rows Tokens() {
        // Each row becomes its user id and its deciphered line. A record that cannot be deciphered
        // shows up as "?", so a comparison fails visibly instead of reading a missing value.
        Rows rows;
        for (const TblTokens& row : SaveManager::Data().tblTokens)
            rows.emplace_back(row.UserID, MCrypt::DecryptRecord(row.TokensData).value_or("?"));
        return rows;
    }
    // Replaces the whole table. Tests often store the line "x", which no account produces, so an
    // untouched row is easy to tell from a rewritten one.
    static void SetTokens(const Rows& rows) {
        auto& table = SaveManager::Data().tblTokens;
        table.clear();
        for (const auto& [user, line] : rows) table.push_back({user, MCrypt::EncryptRecord(line)});
    }
    // Removes the save file, so a test can tell whether the reply wrote it.
    void ForgetSaveFile() { std::filesystem::remove(platform::DataFolder::File(SaveManager::kFileName)); }
    bool SaveFileWritten() { return std::filesystem::exists(platform::DataFolder::File(SaveManager::kFileName)); }

    // Declared before the client and the engine, so it is destroyed after them.
    GameServer server;
    std::unique_ptr<platform::IHttpClient> client_;
    std::unique_ptr<platform::Engine> engine_;
    ServerRequestHost* host = nullptr;
    testsupport::StateRef h{globals};
};

// A load-user reply: every member of the account copy, the value of member i being base + i,
// with the given overrides (a value of nullptr drops the member).
std::string AccountReply(int success, std::vector<std::pair<std::string, const char*>> overrides = {}) {
    // Position i gets 100 + i as text: uID is "100", tokensNum, at position 2, is "102", and
    // gameOption1, at position 4, is "104". Since all values differ, a member stored in the wrong
    // field is noticed.
    platform::Json user = platform::Json::object();
    const auto& names = AccountMemberNames();
    for (std::size_t i = 0; i < names.size(); ++i) user[names[i]] = std::to_string(100 + i);
    for (const auto& [name, value] : overrides) {
        if (value) {
            user[name] = value;
        } else {
            user.erase(name);
        }
    }
    // The account travels as the single element of an array, unlike the version reply, whose user
    // member is a string.
    platform::Json doc = {{"success", success}, {"user", platform::Json::array({user})}};
    return doc.dump();
}

// Here inner is JSON text placed inside a string, so the reader has to parse twice. A reply with a
// plain object in that place is among the faulty cases.
std::string VersionReply(int success, const std::string& inner) {
    return platform::Json({{"success", success}, {"user", inner}}).dump();
}

}  // namespace

// ---- what each request sends ----

TEST_F(ServerRequestsTest, EveryRequestPostsItsFieldsInOrderToItsFile) {
    platform::Device::SetScreen({1280, 720, 96.0f, 2560, 1440, 144});  // the display, not the window
    SaveManager::PlayerSettings().langID = 4;
    h->connectedEmail = "ana@example.org";
    // Contains &, = and +, which would split or alter the field if the client did not encode them.
    h->connectedPassword = "p&ss=w+rd";
    h->connectedCode = "C0DE7";
    h->uID = 77;
    const std::string os = platform::Device::OperatingSystem();

    struct Case {
        std::function<void(Zorv_Handler&)> start;
        std::string file;
        Form form;
    };
    const std::string key = kSecretKeyHex;
    // Registration first: it is what turns externalType to 8 for the requests after it.
    // Connecting and loading an account send the same six fields.
    const Form credentials = {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key},          {"email", "ana@example.org"},
                              {"password", "p&ss=w+rd"},    {"externalUserID", ""},       {"externalType", "8"}};
    const std::vector<Case> cases = {
        {[](Zorv_Handler& x) { GetGameVersionData(x); }, "game_version.php", {{"gameVersionNum", "1.1.7"}}},
        {[](Zorv_Handler& x) { PostGameRegisterData(x); },
         "game_register.php",
         {{"deviceUniqueID", "dev-42"},
          {"cSecretKey", key},
          {"langID", "4"},
          {"gameVersionNum", "1.1.7"},
          {"screenHeight", "720"},
          {"screenWidth", "1280"},
          {"screenSize", "2560 x 1440 @ 144Hz"},
          {"deviceOperatingSystem", os},
          {"deviceType", "4"},
          {"externalUserID", ""},
          {"externalType", "8"},
          {"userEmail", ""}}},
        {[](Zorv_Handler& x) { PostGameLoadUserData(x); },
         "game_load_data.php",
         {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key}, {"gameVersionNum", "1.1.7"}}},
        {[](Zorv_Handler& x) { PostGameRewardAds(x); },
         "game_reward_ads.php",
         {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key}, {"externalUserID", ""}, {"externalType", "8"}}},
        {[](Zorv_Handler& x) { PostGameConnectData(x); },
         "game_account_connect.php",
         credentials},
        {[](Zorv_Handler& x) { PostGameLoadAccountData(x); },
         "game_account_load.php",
         credentials},
        {[](Zorv_Handler& x) { PostGameForgotDataStep1(x); },
         "game_account_forgot_one.php",
         {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key}, {"email", "ana@example.org"}}},
        {[](Zorv_Handler& x) { PostGameForgotDataStep2(x); },
         "game_account_forgot_two.php",
         {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key}, {"email", "ana@example.org"}, {"generatedCode", "C0DE7"}}},
        {[](Zorv_Handler& x) { WebPostDeleteAccount(x); },
         "game_delete_account.php",
         {{"deviceUniqueID", "dev-42"}, {"cSecretKey", key}, {"uID", "77"}}},
    };
    // Replies that change as little as possible, so every case starts from the same account.
    for (const char* file : {"game_version.php", "game_register.php", "game_load_data.php", "game_reward_ads.php",
                             "game_account_connect.php", "game_account_load.php", "game_account_forgot_one.php",
                             "game_account_forgot_two.php", "game_delete_account.php"})
        server.SetReply(file, "{\"success\":0}");
    // Still 0 here; the forms below expect "8" once registration has been started.
    EXPECT_EQ(h->externalType, 0);
    // The server keeps all forms, so the one of case i is at index i. Each request is settled
    // before the next starts, and the count is asserted so that a missing or doubled request stops
    // the test before the index is used.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].start(*h);
        Settle();
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), i + 1);
        SCOPED_TRACE(cases[i].file);
        EXPECT_EQ(requests[i].file, cases[i].file);
        EXPECT_EQ(requests[i].form, cases[i].form);
    }
    // The starters also leave the computed key on the handler.
    EXPECT_EQ(h->cSecretKey, kSecretKeyHex);
    EXPECT_EQ(h->cSecretKey.size(), 33u);
}

TEST_F(ServerRequestsTest, TokensUpdateSendsTheSixtyValueAccountLineEnciphered) {
    h->uID = 12;
    h->tokensNum = 500;
    h->tokensUsed = 1000;
    h->packagesBought = 9;  // kept by the token record, not sent
    // Two options far apart are set, so that a shift of the option list by one place would change
    // the line.
    h->gameOption[1] = 1;
    h->gameOption[15] = 1;
    h->uGamesCompleted = 3;
    h->uExperience = 240;
    h->boughtOptionNum = 15;
    h->uMaxMapUnlocked = 5;
    h->externalType = 8;
    PostGameTokensUpdateData(*h);
    Settle();
    const auto got = Only();
    EXPECT_EQ(got.file, "game_tokens_update.php");
    ASSERT_EQ(got.form.size(), 5u);
    EXPECT_EQ(got.form[0], std::make_pair(std::string("deviceUniqueID"), std::string("dev-42")));
    EXPECT_EQ(got.form[1], std::make_pair(std::string("cSecretKey"), std::string(kSecretKeyHex)));
    EXPECT_EQ(got.form[2], std::make_pair(std::string("externalUserID"), std::string()));
    EXPECT_EQ(got.form[3], std::make_pair(std::string("externalType"), std::string("8")));
    EXPECT_EQ(got.form[4].first, "cHashedKey");
    // The handler keeps the same enciphered text that was sent.
    EXPECT_EQ(got.form[4].second, h->cHashedKey);

    // Undoes the sending steps in reverse: Base64 first, then AES-CBC with PKCS7 padding, which
    // gives back the plain account line.
    const auto cipher = platform::Base64Decode(got.form[4].second);
    ASSERT_TRUE(cipher);
    const auto line = platform::AesCbcDecrypt(kKey, kIV, *cipher, platform::Padding::Pkcs7);
    ASSERT_TRUE(line);
    std::string expected = "12,500,1000";
    for (int option = 1; option <= 50; ++option) expected += (option == 1 || option == 15) ? ",1" : ",0";
    // Three values in front, fifty options and these seven make sixty. Among the seven are 3 games
    // completed, 240 experience, 15 for the bought option and 5 for the highest map.
    expected += ",0,3,240,15,0,5,0";
    EXPECT_EQ(*line, expected);
}

TEST_F(ServerRequestsTest, ClaimingAnAchievementSendsItsFreeOptionWithTokensUnchanged) {
    h->tokensNum = 250;
    h->selectedFreeOption = 1007;
    // Builds the line directly, without sending a request. The first two values are the unset uID,
    // 0, and the tokens; the free option 1007 comes right before the highest unlocked map, which
    // is 3 here.
    const std::string line = AccountLine(*h);
    EXPECT_EQ(line.substr(0, 6), "0,250,");
    EXPECT_NE(line.find(",1007,3,0"), std::string::npos) << line;
}

// ---- start-up replies ----

TEST_F(ServerRequestsTest, VersionReplyStoresCountryAndStatus) {
    // The read flag tells whether the reply counts as an answer from the version check. A refused
    // country code alone does not prevent that, whereas a missing or unreadable status does.
    struct Case {
        int uID;
        std::string body;
        bool read;
        std::string country;
        int status;
        std::string referrer;
    };
    // The referrer takes the country code only when uID is not 0: the third case stores "DE" on
    // the handler but keeps "old". Eight characters are still accepted as a code, as in
    // "DE-BY-01", while the nine of "DEDEDEDED" are not.
    const std::vector<Case> cases = {
        {3, VersionReply(1, R"({"countryCode":"DE","checkVersionStatus":"0"})"), true, "DE", 0, "DE"},
        {3, VersionReply(1, R"({"countryCode":"FR","checkVersionStatus":2})"), true, "FR", 2, "FR"},
        {0, VersionReply(1, R"({"countryCode":"DE","checkVersionStatus":"1"})"), true, "DE", 1, "old"},
        {3, VersionReply(0, R"({"countryCode":"DE","checkVersionStatus":"1"})"), false, "", 0, "old"},
        // A code the game refuses, or none, is left out on its own: the status (here the "must
        // update" 0 behind the update notice) is still taken.
        {3, VersionReply(1, R"({"countryCode":"<script>","checkVersionStatus":"0"})"), true, "", 0, "old"},
        {3, VersionReply(1, R"({"countryCode":"DEDEDEDEDEDEDEDEDEDE","checkVersionStatus":"1"})"), true, "", 1, "old"},
        {3, VersionReply(1, R"({"countryCode":"DEDEDEDED","checkVersionStatus":"1"})"), true, "", 1, "old"},
        {3, VersionReply(1, R"({"countryCode":"DE-BY-01","checkVersionStatus":"1"})"), true, "DE-BY-01", 1, "DE-BY-01"},
        {3, VersionReply(1, R"({"countryCode":{"a":1},"checkVersionStatus":"0"})"), true, "", 0, "old"},
        {3, VersionReply(1, R"({"checkVersionStatus":"0"})"), true, "", 0, "old"},
        // Faulty replies change nothing.
        {3, VersionReply(1, R"({"countryCode":"DE"})"), false, "", 0, "old"},
        {3, VersionReply(1, R"({"countryCode":"DE","checkVersionStatus":"x1"})"), false, "", 0, "old"},
        {3, VersionReply(1, "not json"), false, "", 0, "old"},
        {3, R"({"success":1,"user":{"countryCode":"DE","checkVersionStatus":"1"}})", false, "", 0, "old"},
        {3, "<html>busy</html>", false, "", 0, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        h->uID = c.uID;
        h->countryCode = "";
        h->checkVersionStatus = 0;
        h->checkGameVersionInServer = false;
        // A known value, so that a case which must leave the referrer alone can be told from one
        // that clears it.
        SaveManager::PlayerSettings().referrerData = "old";
        server.SetReply("game_version.php", c.body);
        SaveManager::PlayerSettings();
        // Removed immediately before the request, so a file found afterwards can only come from
        // handling the reply.
        ForgetSaveFile();
        GetGameVersionData(*h);
        Settle();
        EXPECT_EQ(h->checkGameVersionInServer, c.read);
        EXPECT_EQ(h->countryCode, c.country);
        EXPECT_EQ(h->checkVersionStatus, c.status);
        EXPECT_EQ(SaveManager::PlayerSettings().referrerData, c.referrer);
        EXPECT_FALSE(SaveFileWritten()) << "the version check writes no file";
    }
}

TEST_F(ServerRequestsTest, RegistrationReplyStoresItsSuccessAndLetsTheTokenShopGoOn) {
    struct Case {
        std::string body;
        int status;
        bool notice;
    };
    // Only success 4 raises the update notice. A number given as text is read like a plain one,
    // and a reply without the member counts as 0 but still ends the registration step.
    for (const Case& c : std::vector<Case>{{R"({"success":1})", 1, false},
                                           {R"({"success":3})", 3, false},
                                           {R"({"success":4})", 4, true},
                                           {R"({"success":"7"})", 7, false},
                                           {R"({})", 0, false}}) {
        SCOPED_TRACE(c.body);
        h->serverScreens = {};
        h->serverScreens.showUpdateGameOnce = true;
        // No reply here contains 99, so the 0 seen right after the start must come from the
        // starter.
        h->RegisterPlayerStatus = 99;
        server.SetReply("game_register.php", c.body);
        PostGameRegisterData(*h);
        EXPECT_EQ(h->RegisterPlayerStatus, 0) << "the starter clears the status";
        EXPECT_FALSE(h->finishToRunServer);
        EXPECT_EQ(h->externalType, 8);
        Settle();
        EXPECT_EQ(h->RegisterPlayerStatus, c.status);
        EXPECT_TRUE(h->finishToRunServer);
        EXPECT_TRUE(h->serverScreens.runConnectionToServer);
        EXPECT_EQ(h->serverScreens.showUpdateGamePopup, c.notice);
        // Showing the notice uses up the once flag; in the other cases it stays set for a later
        // reply.
        EXPECT_EQ(h->serverScreens.showUpdateGameOnce, !c.notice);
    }
}

TEST_F(ServerRequestsTest, ErrorStatusBodiesAreReadLikeAnyReply) {
    // Status 500 with a readable body must have the same effect as status 200: the body decides,
    // not the HTTP status.
    server.SetReply("game_register.php", R"({"success":4})", 500);
    PostGameRegisterData(*h);
    Settle();
    EXPECT_EQ(h->RegisterPlayerStatus, 4);
    EXPECT_TRUE(h->serverScreens.showUpdateGamePopup);
}

TEST_F(ServerRequestsTest, AccountLoadTakesOverEveryMemberInOrder) {
    // Only uID is overridden; the other members keep their position values, so the numbers below
    // are 100 plus the place in the list.
    server.SetReply("game_load_data.php", AccountReply(1, {{"uID", "5"}}));
    PostGameLoadUserData(*h);
    Settle();
    EXPECT_EQ(h->LoadPlayerDataStatus, 1);
    EXPECT_TRUE(h->gotTokensData);
    EXPECT_EQ(h->uID, 5);
    EXPECT_EQ(h->packagesBought, 101);
    EXPECT_EQ(h->tokensNum, 102);
    EXPECT_EQ(h->tokensUsed, 103);
    EXPECT_EQ(h->gameOption[1], 104);
    EXPECT_EQ(h->gameOption[50], 153);
    EXPECT_EQ(h->noAdsOption, 154);
    // Listed in the order of the account members, positions 55 to 62, which gives the values 155
    // to 162.
    const int bonuses[] = {h->bonusFacebook, h->bonusTwitter,  h->bonusYoutube,    h->bonusInstagram,
                           h->bonusDiscord,  h->bonusTiktok,   h->bonusNewsletter, h->bonusFeedback};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bonuses[i], 155 + i);
    EXPECT_EQ(h->CheckVideoRewards, 163);
    EXPECT_EQ(h->uGamesCompleted, 164);
    EXPECT_EQ(h->uExperience, 165);
    EXPECT_EQ(h->newPlayer, 166);
    EXPECT_EQ(h->allowPackages, 167);
    EXPECT_EQ(h->achievement[1], 168);
    EXPECT_EQ(h->achievement[30], 197);
    EXPECT_EQ(h->uMaxMapUnlocked, 198);
}

TEST_F(ServerRequestsTest, AccountLoadLeavesExactlyOneTokenRowForTheServersUser) {
    struct Case {
        std::vector<int> rowsBefore;  // user ids of the rows before the reply
        const char* uID;
        int rowUser;
        std::string rowStart;  // the start of the kept line
    };
    // The kept line starts with packagesBought, tokensNum, tokensUsed and the first option, so
    // "101,102,103,104," are positions 1 to 4 of the reply. The user id is held in the row itself
    // and is not part of the line.
    const std::vector<Case> cases = {
        {{}, "5", 5, "101,102,103,104,"},
        {{1}, "5", 5, "101,102,103,104,"},
        {{5}, "9", 9, "101,102,103,104,"},
        {{5, 6}, "9", 9, "101,102,103,104,"},
        // No account on the server: the empty local record, while memory keeps the server's values.
        {{5}, "0", 1, "0,0,0,0,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uID);
        Rows before;
        // The old rows may belong to other users or be more than one; whatever was there, a single
        // row must remain.
        for (int user : c.rowsBefore) before.emplace_back(user, "x");
        SetTokens(before);
        ForgetSaveFile();
        server.SetReply("game_load_data.php", AccountReply(1, {{"uID", c.uID}}));
        PostGameLoadUserData(*h);
        Settle();
        const Rows rows = Tokens();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].first, c.rowUser);
        EXPECT_EQ(rows[0].second.substr(0, c.rowStart.size()), c.rowStart);
        EXPECT_TRUE(SaveFileWritten()) << "the token record is written";
        // Holds for uID "0" as well: the record on disk is the empty one, but the handler has the
        // tokens from the reply.
        EXPECT_EQ(h->tokensNum, 102);
    }
    // The loop's last case left the empty record in the table. It ends in 3, the highest map
    // unlocked from the start.
    const std::string emptyRecord = Tokens()[0].second;
    EXPECT_EQ(emptyRecord.substr(emptyRecord.size() - 2), ",3");
}

TEST_F(ServerRequestsTest, AccountLoadWithOtherSuccessValuesKeepsTheAccount) {
    struct Case {
        std::string body;
        int status;
        bool notice;
    };
    // Both replies carry a complete and valid account, so it is the success value alone that keeps
    // it from being taken over.
    for (const Case& c : std::vector<Case>{{AccountReply(4), 4, true}, {AccountReply(2), 2, false}}) {
        h->serverScreens = {};
        h->tokensNum = 40;
        SetTokens({{5, "x"}});
        server.SetReply("game_load_data.php", c.body);
        PostGameLoadUserData(*h);
        Settle();
        EXPECT_EQ(h->LoadPlayerDataStatus, c.status);
        EXPECT_EQ(h->serverScreens.showUpdateGamePopup, c.notice);
        EXPECT_FALSE(h->gotTokensData);
        EXPECT_EQ(h->tokensNum, 40);
        EXPECT_EQ(Tokens(), Rows({{5, "x"}}));
    }
}

TEST_F(ServerRequestsTest, AFaultyAccountReplyChangesNothing) {
    // One bad member refuses the whole account. In the first body achievement17 is missing at
    // position 84, long after tokensNum at position 2, so unchanged tokens show that nothing is
    // stored until every member has been read.
    const std::vector<std::string> bodies = {
        AccountReply(1, {{"achievement17", nullptr}}),       // a member missing
        AccountReply(1, {{"tokensNum", "12a"}}),             // not a number
        AccountReply(1, {{"tokensNum", "99999999999"}}),     // out of range
        AccountReply(1, {{"uMaxMapUnlocked", ""}}),
        R"({"success":1,"user":[]})",
        R"({"success":1,"user":"5"})",
        R"({"success":1})",
        R"({"success":"one"})",
        R"({"success":1.5})",
        "[1,2,3]",
        "",
        "{\"success\":1,\"user\":[{\"uID\":",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        // Differs from the 102 that a reply would bring, so even a partly applied account is
        // noticed.
        h->tokensNum = 40;
        h->uID = 5;
        SetTokens({{5, "x"}});
        server.SetReply("game_load_data.php", body);
        ForgetSaveFile();
        PostGameLoadUserData(*h);
        Settle();
        EXPECT_EQ(h->LoadPlayerDataStatus, 0);
        EXPECT_FALSE(h->gotTokensData);
        EXPECT_EQ(h->tokensNum, 40);
        EXPECT_EQ(h->uID, 5);
        EXPECT_EQ(Tokens(), Rows({{5, "x"}}));
        EXPECT_FALSE(SaveFileWritten());
    }
}

// ---- tokens ----

TEST_F(ServerRequestsTest, TokensUpdateReportsAcceptanceOnlyThroughItsCallback) {
    struct Case {
        std::string body;
        bool accepted;
    };
    // Only a success of 1, as number or text, is acceptance; another number, no number and an
    // unreadable body are all reported as false.
    for (const Case& c : std::vector<Case>{{R"({"success":1})", true},
                                           {R"({"success":"1"})", true},
                                           {R"({"success":2})", false},
                                           {R"({})", false},
                                           {"garbage", false}}) {
        SCOPED_TRACE(c.body);
        server.SetReply("game_tokens_update.php", c.body);
        h->tokensNum = 70;
        // Collects every call, so the comparison also fails if the callback runs twice or not at
        // all. The lambda holds a reference to this vector, so the request has to be settled
        // before the vector goes out of scope.
        std::vector<bool> calls;
        PostGameTokensUpdateData(*h, [&calls](bool ok) { calls.push_back(ok); });
        Settle();
        EXPECT_EQ(calls, std::vector<bool>{c.accepted});
        EXPECT_EQ(h->tokensNum, 70);
    }
    // Without a callback the reply is simply dropped.
    PostGameTokensUpdateData(*h);
    Settle();
}

TEST_F(ServerRequestsTest, RewardRefusedTakesTheTwentyTokensBackFromTheRecord) {
    struct Case {
        std::string body;
        int tokens;
    };
    // With 30 tokens in the record and 99 in memory, a refusal gives 30 - 20 = 10, not 79: the
    // amount is taken from the record, and the change in memory is lost. A granted reward and an
    // unreadable reply leave 99.
    for (const Case& c : std::vector<Case>{{R"({"success":2})", 10}, {R"({"success":1})", 99}, {"oops", 99}}) {
        SCOPED_TRACE(c.body);
        h->uID = 5;
        h->tokensNum = 30;
        SetTokens({});
        // Writes the record while tokensNum is still 30; the order of these lines is what makes
        // record and memory differ.
        h->addTokensRow();
        h->tokensNum = 99;  // a change the record does not hold yet
        h->CheckVideoRewards = 5;
        ForgetSaveFile();
        server.SetReply("game_reward_ads.php", c.body);
        PostGameRewardAds(*h);
        Settle();
        EXPECT_EQ(h->tokensNum, c.tokens);
        EXPECT_EQ(h->CheckVideoRewards, 5);
        if (c.tokens == 10) {
            // The line starts with packagesBought, 0 here, followed by the reduced token count.
            EXPECT_EQ(Tokens()[0].second.substr(0, 5), "0,10,");
            EXPECT_TRUE(SaveFileWritten());
        } else {
            EXPECT_FALSE(SaveFileWritten());
        }
    }
}

// ---- account ----

TEST_F(ServerRequestsTest, ConnectAndAccountLoadStoreTheirStatusAndConnectOnSuccess) {
    using Start = void (*)(Zorv_Handler&);
    // Both starters have the same signature and follow the same reply rules, so one loop covers
    // them.
    const std::pair<Start, const char*> requests[] = {{&PostGameConnectData, "game_account_connect.php"},
                                                      {&PostGameLoadAccountData, "game_account_load.php"}};
    for (const auto& [start, file] : requests) {
        // Every value is stored as the status and refreshes the screen, but only 1 connects the
        // account and writes the save file.
        for (int success : {1, 2, 3, 4, 5, 6, 7, 0}) {
            SCOPED_TRACE(::testing::Message() << file << " " << success);
            h->connectDataStatus = 0;
            h->updateConnectScreen = false;
            h->connectAccountStatusFinal = 0;
            // Put back for each value; otherwise the connection made by success 1 would still be
            // there for the values after it.
            SaveManager::PlayerSettings().connected = 0;
            ForgetSaveFile();
            server.SetReply(file, "{\"success\":" + std::to_string(success) + "}");
            start(*h);
            Settle();
            EXPECT_EQ(h->connectDataStatus, success);
            EXPECT_TRUE(h->updateConnectScreen);
            EXPECT_EQ(h->connectAccountStatusFinal, success == 1 ? 1 : 0);
            EXPECT_EQ(SaveManager::PlayerSettings().connected, success == 1 ? 1 : 0);
            EXPECT_EQ(SaveFileWritten(), success == 1);
        }
    }
}

TEST_F(ServerRequestsTest, RecoveryStepsOnlyStoreTheirStatus) {
    using Start = void (*)(Zorv_Handler&);
    const std::pair<Start, const char*> requests[] = {{&PostGameForgotDataStep1, "game_account_forgot_one.php"},
                                                      {&PostGameForgotDataStep2, "game_account_forgot_two.php"}};
    for (const auto& [start, file] : requests) {
        for (int success : {1, 4}) {
            h->connectDataStatus = 0;
            h->updateConnectScreen = false;
            ForgetSaveFile();
            // The reply also carries a code, and success 1 is among the values, yet neither may
            // connect the account or write a file.
            server.SetReply(file, "{\"success\":" + std::to_string(success) + ",\"code\":\"123456\"}");
            start(*h);
            Settle();
            EXPECT_EQ(h->connectDataStatus, success);
            EXPECT_TRUE(h->updateConnectScreen);
            EXPECT_EQ(h->connectAccountStatusFinal, 0);
            EXPECT_FALSE(SaveFileWritten());
        }
    }
}

TEST_F(ServerRequestsTest, DeleteWipesTheDeviceOnlyOnSuccess) {
    struct Case {
        std::string body;
        int result;
    };
    // Results are 1 for deleted and 2 for failed. A refusal and an unreadable body both count as
    // failed and must leave the game, the tokens and the connection in place.
    for (const Case& c : std::vector<Case>{{R"({"success":1})", 1}, {R"({"success":0})", 2}, {"<html>", 2}}) {
        SCOPED_TRACE(c.body);
        h->serverScreens.reloadScreen = false;
        h->uID = 0;  // sent as it is, also 0
        h->tokensNum = 800;
        h->gameOption[3] = 1;
        h->uMaxMapUnlocked = 9;
        h->bonusDiscord = 1;
        SetTokens({{5, "x"}});
        SaveManager::PlayerSettings().connected = 1;
        // One player row makes the saved game non-empty, so that wiping it can be observed.
        TblPlayerData row;
        row.PlayerID = 1;
        SaveManager::game().tblPlayerData = {row};
        server.SetReply("game_delete_account.php", c.body);
        WebPostDeleteAccount(*h);
        Settle();
        EXPECT_EQ(server.Requests().back().form.back(), std::make_pair(std::string("uID"), std::string("0")));
        EXPECT_EQ(h->deleteAccountProcess, c.result);
        EXPECT_TRUE(h->serverScreens.reloadScreen);
        // Deleted, the device is connected to no account and may connect a new one.
        EXPECT_EQ(SaveManager::PlayerSettings().connected, c.result == 1 ? 0 : 1);
        // The bonus flag survives in both outcomes; deletion clears the tokens, options and maps,
        // not this.
        EXPECT_EQ(h->bonusDiscord, 1);
        if (c.result == 1) {
            EXPECT_TRUE(SaveManager::game().tblPlayerData.empty());
            const Rows rows = Tokens();
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].first, 1);
            // The empty record ends in 0 and 3, the second being the starting value of the highest
            // unlocked map, which the handler must show as well.
            EXPECT_EQ(rows[0].second.substr(rows[0].second.size() - 4), ",0,3");
            // The file holds the same: no game and the empty record.
            SaveManager::Unload();
            EXPECT_TRUE(SaveManager::game().tblPlayerData.empty());
            EXPECT_EQ(Tokens().size(), 1u);
            EXPECT_EQ(h->tokensNum, 0);
            EXPECT_EQ(h->gameOption[3], 0);
            EXPECT_EQ(h->uMaxMapUnlocked, 3);
        } else {
            // After a failure the game row, the token row and the balance are exactly those set up
            // above.
            EXPECT_EQ(SaveManager::game().tblPlayerData.size(), 1u);
            EXPECT_EQ(Tokens(), Rows({{5, "x"}}));
            EXPECT_EQ(h->tokensNum, 800);
        }
    }
}

// ---- without a server ----

TEST_F(ServerRequestsTest, WithoutAConnectionEveryRequestEndsAndChangesOnlyWhatItsPartSays) {
    // Covers two ways of having no server: an address where the connection is refused, and no
    // address at all. Both must end the same way.
    for (bool configured : {true, false}) {
        SCOPED_TRACE(configured ? "refused connection" : "no server set up");
        if (configured) {
            RefuseConnections();
        } else {
            CurrentOnlineSettings().serverBaseAddress = "";
        }
        h->serverScreens = {};
        h->tokensNum = 30;
        SetTokens({{5, "x"}});
        std::vector<bool> calls;
        // All ten requests are started before any frame runs, so they are under way together, and
        // a single Settle has to see each of them end.
        GetGameVersionData(*h);
        PostGameRegisterData(*h);
        PostGameLoadUserData(*h);
        PostGameTokensUpdateData(*h, [&calls](bool ok) { calls.push_back(ok); });
        PostGameRewardAds(*h);
        PostGameConnectData(*h);
        PostGameLoadAccountData(*h);
        PostGameForgotDataStep1(*h);
        PostGameForgotDataStep2(*h);
        WebPostDeleteAccount(*h);
        Settle();
        EXPECT_FALSE(h->checkGameVersionInServer);
        EXPECT_EQ(h->RegisterPlayerStatus, 0);
        EXPECT_FALSE(h->finishToRunServer);
        EXPECT_EQ(h->LoadPlayerDataStatus, 0);
        EXPECT_FALSE(h->gotTokensData);
        // The callback is still called exactly once, with false, so a caller waiting for an answer
        // gets one.
        EXPECT_EQ(calls, std::vector<bool>{false});
        EXPECT_EQ(h->tokensNum, 30);
        EXPECT_EQ(h->connectDataStatus, 0);
        EXPECT_FALSE(h->updateConnectScreen);
        // Deletion is the one request here that reports its failure: it stores result 2 and asks
        // for the screen to be reloaded, while the others leave their status fields at 0.
        EXPECT_EQ(h->deleteAccountProcess, 2);
        EXPECT_TRUE(h->serverScreens.reloadScreen);
        EXPECT_FALSE(h->serverScreens.runConnectionToServer);
        EXPECT_EQ(Tokens(), Rows({{5, "x"}}));
    }
    // Neither round may reach the fixture's own server.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ServerRequestsTest, CredentialsNeverReachTheLog) {
    std::string logged;
    // The sink collects all log lines in the local string. The previous sink is kept so it can be
    // put back before that string goes away.
    auto previous = platform::Log::SetSink([&logged](platform::LogLevel, std::string_view line) {
        logged += line;
        logged += '\n';
    });
    h->connectedEmail = "secret.person@example.org";
    h->connectedPassword = "hunter2-pass";
    h->connectedCode = "998877";
    // An unreadable reply takes one failure path that may log; the refused connection further down
    // takes another.
    server.SetReply("game_account_connect.php", "not json");
    PostGameConnectData(*h);
    PostGameForgotDataStep2(*h);
    Settle();
    RefuseConnections();
    PostGameLoadAccountData(*h);
    PostGameForgotDataStep2(*h);
    Settle();
    platform::Log::SetSink(previous);
    // Without any log output the search below would pass without proving anything.
    EXPECT_FALSE(logged.empty());
    // Searches for fragments made of letters, digits, dots and hyphens, which form encoding leaves
    // unchanged, so an encoded request body in the log would be found too.
    for (const char* secret : {"secret.person", "hunter2", "998877"}) EXPECT_EQ(logged.find(secret), std::string::npos);
}

TEST_F(ServerRequestsTest, TwoTapsSendTwoRequestsAndBothRepliesApply) {
    server.SetReply("game_account_connect.php", R"({"success":6})");
    // The second start comes before any frame has run, so the first request is still open; it is
    // neither replaced nor does it block the second.
    PostGameConnectData(*h);
    PostGameConnectData(*h);
    Settle();
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(h->connectDataStatus, 6);
}
