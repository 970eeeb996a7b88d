/*
 * Checks the pure helpers of the server protocol without any connection: strict integer parsing,
 * joining of request addresses, and the order of the account member names that replies are read
 * by.
 */
#include "online/server_protocol.h"

#include <gtest/gtest.h>

using namespace gridfront;

TEST(ServerProtocol, DecimalIntegersAreCheckedForRangeAndDigits) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Both limits of int are accepted and 2147483648, one above the upper limit, is refused. A
    // plus sign, spaces, hexadecimal and exponent forms are refused as well, so the whole text
    // must be digits after an optional minus.
    for (const Case& c : {Case{"0", 0}, Case{"42", 42}, Case{"-17", -17}, Case{"2147483647", 2147483647},
                          Case{"-2147483648", INT_MIN}, Case{"2147483648", std::nullopt}, Case{"", std::nullopt},
                          Case{"-", std::nullopt}, Case{"+5", std::nullopt}, Case{" 5", std::nullopt},
                          Case{"5 ", std::nullopt}, Case{"0x10", std::nullopt}, Case{"1e3", std::nullopt}}) {
        EXPECT_EQ(ParseDecimalInt(c.text), c.value) << c.text;
    }
}


TEST(ServerProtocol, RequestAddressesJoinBaseApiAndFile) {
    EXPECT_EQ(RequestAddress("https://example.org", "game_version.php"), "https://example.org/api/game_version.php");
    // A base that already ends in a slash must not give a double one.
    EXPECT_EQ(RequestAddress("https://example.org/", "game_register.php"), "https://example.org/api/game_register.php");
}

TEST(ServerProtocol, AccountMembersAreTheNinetyNineOfTheAccountCopy) {
    const auto& names = AccountMemberNames();
    // The positions fix the numbering: gameOptionN stands at N + 3 and achievementN at N + 67, so
    // achievement30 is at 97 and one last member follows at 98.
    EXPECT_EQ(names[0], "uID");
    EXPECT_EQ(names[4], "gameOption1");
    EXPECT_EQ(names[53], "gameOption50");
    EXPECT_EQ(names[54], "noAdsOption");
    EXPECT_EQ(names[63], "CheckVideoRewards");
    EXPECT_EQ(names[67], "allowPackages");
    EXPECT_EQ(names[68], "achievement1");
    EXPECT_EQ(names[97], "achievement30");
    EXPECT_EQ(names[98], "uMaxMapUnlocked");
}
