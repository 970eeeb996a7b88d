/*
 * Writes a settings.json into a temporary data folder, loads it and checks which server address is
 * taken over: an https address is, while other schemes, a non-text value, a missing member and an
 * unreadable file leave it empty.
 */
#include "online/online_settings.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_dir.h"

using namespace gridfront;

TEST(OnlineSettings, OnlyAnHttpsServerAddressIsTaken) {
    struct Case {
        std::string file;
        std::string address;
    };
    const std::vector<Case> cases = {
        {R"({"serverBaseAddress":"https://games.example.org","accessCode":"ABCDEFGHIJKL"})", "https://games.example.org"},
        {R"({"serverBaseAddress":"http://games.example.org"})", ""},
        {R"({"serverBaseAddress":"file:///etc"})", ""},
        {R"({"serverBaseAddress":42})", ""},
        {R"({"cipherKey":"0123456789abcdef"})", ""},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new folder for each case, so no earlier settings file can be read by mistake.
        testsupport::TempDir dir;
        ASSERT_TRUE(platform::DataFolder::Set(dir.Path()));
        ASSERT_TRUE(platform::WriteFileAtomic(platform::DataFolder::File("settings.json"), c.file));
        LoadOnlineSettings();
        EXPECT_EQ(CurrentOnlineSettings().serverBaseAddress, c.address);
    }
    // A folder with no settings file at all must also give an empty address.
    testsupport::TempDir empty;
    ASSERT_TRUE(platform::DataFolder::Set(empty.Path()));
    LoadOnlineSettings();
    EXPECT_TRUE(CurrentOnlineSettings().serverBaseAddress.empty()) << "no built-in server";
    // The settings are shared, so they are cleared for whichever test runs next.
    CurrentOnlineSettings() = {};
}
