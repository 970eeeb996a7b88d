// The local token record and its cipher.
#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/mcrypt.h"
#include "state_fixture.h"

using namespace gridfront;

class Tokens : public statetest::StateTest {};

// Fills the live account, stores it, then reads it back twice: once as added and once after an
// in-place update. The fields chosen sit at both ends of the line and in gameOption, so a shifted
// position would show.
TEST_F(Tokens, TheRecordRoundTripsThroughTheCipherAndTheFile) {
    zh->uID = 42;
    zh->packagesBought = 2;
    zh->tokensNum = 1234;
    zh->tokensUsed = 99;
    zh->gameOption[1] = 1;
    zh->gameOption[50] = 1;
    zh->noAdsOption = 1;
    zh->uGamesCompleted = 3;
    zh->uExperience = 240;
    zh->uMaxMapUnlocked = 7;
    zh->addTokensRow();
    const std::string stored = SaveManager::Data().tblTokens.at(0).TokensData;
    EXPECT_EQ(stored.find("1234"), std::string::npos) << "the line is not stored in the clear";
    const auto line = MCrypt::DecryptRecord(stored);
    ASSERT_TRUE(line);
    // The decrypted line always holds 57 comma-separated values, the last being uMaxMapUnlocked;
    // uID is kept beside the line in the row, not in it.
    EXPECT_EQ(Functions::convertStringToArray2(*line).size(), 57u);

    Reload();
    // Clears the account first, so the values expected below can only come from the stored row.
    zh->loadEmptyAccount();
    zh->getTokensInformation();
    EXPECT_EQ(std::tie(zh->uID, zh->packagesBought, zh->tokensNum, zh->tokensUsed, zh->noAdsOption,
                       zh->uGamesCompleted, zh->uExperience, zh->uMaxMapUnlocked),
              std::tuple(42, 2, 1234, 99, 1, 3, 240, 7));
    EXPECT_EQ(zh->gameOption[1], 1);
    EXPECT_EQ(zh->gameOption[50], 1);
    EXPECT_EQ(zh->gameOption[2], 0);

    // The uID still matches the row, so the update rewrites that row and the table stays at one
    // entry.
    zh->tokensNum = 10;
    zh->updateTokensInformation();
    Reload();
    zh->getTokensInformation();
    EXPECT_EQ(zh->tokensNum, 10);
    EXPECT_EQ(Database::checkTokensTable(), 1);
}

TEST_F(Tokens, AnUpdateForAnotherAccountResetsTheTableToTheEmptyRecord) {
    zh->uID = 5;
    zh->tokensNum = 70;
    zh->addTokensRow();
    zh->uID = 6;
    zh->updateTokensInformation();
    ASSERT_EQ(Database::checkTokensTable(), 1);
    // Puts a wrong value back in the live field, so the 0 expected below has to be read from the
    // reset record, which carries uID 1 and map 3.
    zh->tokensNum = 70;
    zh->getTokensInformation();
    EXPECT_EQ(std::tie(zh->uID, zh->tokensNum, zh->uMaxMapUnlocked), std::tuple(1, 0, 3));
    EXPECT_EQ(*MCrypt::DecryptRecord(SaveManager::Data().tblTokens[0].TokensData),
              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
              "0,0,3");
}

TEST_F(Tokens, OddLinesGiveSafeValues) {
    // Empties the table before adding the row, so each case reads only its own line. The row's 9
    // comes back as uID whatever the line holds.
    auto withLine = [&](const std::string& line) {
        Database::emptyTokensData();
        SaveManager::Data().tblTokens.push_back({9, MCrypt::EncryptRecord(line)});
        zh->getTokensInformation();
    };
    // One value short of the full 57: the line is still accepted, and the missing map limit falls
    // back to 3.
    std::vector<std::string> values(56, "0");
    values[1] = "88";
    withLine(Functions::convertArrayToString2(values));
    EXPECT_EQ(std::tie(zh->uID, zh->tokensNum, zh->uMaxMapUnlocked), std::tuple(9, 88, 3));
    values.push_back("500");  // beyond the last map
    // With the 57th value present, 500 is cut to 23, and a value that is not a number reads as 0.
    values[2] = "x";
    withLine(Functions::convertArrayToString2(values));
    EXPECT_EQ(std::tie(zh->tokensUsed, zh->uMaxMapUnlocked), std::tuple(0, 23));
    // Far too few values: the whole line is dropped, so tokensNum is 0 and not the 2 that stands
    // in its place.
    withLine("1,2,3");
    EXPECT_EQ(std::tie(zh->uID, zh->tokensNum, zh->uMaxMapUnlocked), std::tuple(9, 0, 3));
    Database::emptyTokensData();
    // This row bypasses EncryptRecord, so the reader meets text that never came from the cipher.
    SaveManager::Data().tblTokens.push_back({9, "not base64 at all!"});
    zh->getTokensInformation();
    EXPECT_EQ(zh->tokensNum, 0);
}

TEST_F(Tokens, BytesToHexWritesSmallBytesWithThreeDigits) {
    // A byte below 0x10 gets an extra zero in front of its two digits, so 0x0a becomes 00a, while
    // 0x10 and 0xff keep two digits each.
    EXPECT_EQ(MCrypt::bytesToHex(platform::Base64Encode(std::string(1, '\x0a'))), "00a");
    EXPECT_EQ(MCrypt::bytesToHex(platform::Base64Encode("\x10\xff")), "10ff");
    EXPECT_EQ(MCrypt::bytesToHex("%%%"), "");
    // A cipher text of one block with exactly one byte below 0x10 gives 33 characters.
    for (int i = 0;; ++i) {
        // Bounds the search, so a cipher that never gives such a block fails the test instead of
        // looping forever.
        ASSERT_LT(i, 10000);
        const std::string cipher = MCrypt::Encrypt("code" + std::to_string(i));
        const auto bytes = *platform::Base64Decode(cipher);
        // The text has 5 to 8 characters, so it always fits one block of 16 bytes.
        ASSERT_EQ(bytes.size(), 16u);
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as small.
        const auto small = std::count_if(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x10; });
        if (small != 1) continue;
        // Fifteen bytes at two digits and one at three make 33.
        EXPECT_EQ(MCrypt::bytesToHex(cipher).size(), 33u);
        break;
    }
}

TEST_F(Tokens, TheTwoPaddingsDifferAndNothingIsEncipheredWithoutAKey) {
    // Twelve characters: zero padding fills the block, PKCS7 too, with other bytes.
    EXPECT_NE(MCrypt::Encrypt("test-code-12"), MCrypt::EncryptForServer("test-code-12"));
    // PKCS7 always adds at least one byte, so a full block of 16 grows to 32, while zero padding
    // adds nothing to it.
    EXPECT_EQ(platform::Base64Decode(MCrypt::EncryptForServer(std::string(16, 'a')))->size(), 32u);
    EXPECT_EQ(platform::Base64Decode(MCrypt::Encrypt(std::string(16, 'a')))->size(), 16u);
    // A key that is not 16 characters long counts as no key: encryption gives an empty string and
    // the record cannot be read back.
    GameSettings::Current().cipherKey = "short";
    EXPECT_EQ(MCrypt::Encrypt("x"), "");
    EXPECT_FALSE(MCrypt::DecryptRecord(MCrypt::EncryptRecord("x")));
    for (const auto& line : logLines) EXPECT_EQ(line.find("test-iv"), std::string::npos) << "no secret is logged";
}

TEST_F(Tokens, SettingsComeFromTheFileInTheDataFolder) {
    testsupport::WriteFile(dir / "settings.json", R"({"cipherKey":"file-key-16-char","other":1})");
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Current().cipherKey, "file-key-16-char");
    // The file names no access code, so Load takes the build's value rather than keeping the one
    // set before it.
    EXPECT_EQ(GameSettings::Current().accessCode, GameSettings::FromBuild().accessCode);
    testsupport::WriteFile(dir / "settings.json", "{broken");
    // Only the lines of the second Load are to be counted below.
    logLines.clear();
    GameSettings::Load();
    EXPECT_EQ(platform::ReadWholeFile(dir / "settings.unreadable-1.json"), "{broken")
        << "a file we cannot read is kept aside, never replaced in place";
    EXPECT_EQ(GameSettings::LastLoadProblem().movedTo, dir / "settings.unreadable-1.json");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(Tokens, AGameWithoutCipherSettingsMakesItsOwnOnceAndKeepsThem) {
    // With a full key in the build, Load has no reason to make one.
    if (GameSettings::FromBuild().cipherKey.size() == 16) GTEST_SKIP() << "this build configures a key";
    // The file gives the IV but no key, so only the key has to be made.
    testsupport::WriteFile(dir / "settings.json", R"({"cipherIV":"file-iv-16-chars","other":1})");
    GameSettings::Load();
    const std::string key = GameSettings::Current().cipherKey;
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(GameSettings::Current().cipherIV, "file-iv-16-chars") << "a configured value is kept";
    // The next start reads the same key, so the token record saved now can be read then.
    const std::string record = MCrypt::EncryptRecord("1,2,3");
    // Loading again finds the same key only if the first Load wrote it to settings.json.
    GameSettings::Load();
    EXPECT_EQ(GameSettings::Current().cipherKey, key);
    EXPECT_EQ(MCrypt::DecryptRecord(record), "1,2,3");
    auto doc = platform::ParseJson(*platform::ReadWholeFile(dir / "settings.json"));
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["other"], 1) << "other settings survive";
    for (const auto& line : logLines) EXPECT_EQ(line.find(key), std::string::npos) << "no secret is logged";
}
