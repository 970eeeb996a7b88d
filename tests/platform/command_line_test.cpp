/*
 * Passes argument lists to CommandLine::Parse and judges the outcome by the returned error string,
 * where empty means accepted.
 */
#include <gtest/gtest.h>

#include "platform/command_line.h"

using platform::CommandLine;

TEST(CommandLine, ReadsEverySwitch) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so parsing through a signed or
    // floating type would not give it back.
    auto line = CommandLine::Parse({"--data-dir", "/tmp/x", "--asset-dir", "/tmp/a", "--seed", "18446744073709551615", "--frames", "30",
                                    "--screenshot", "out.png", "--version", "--help"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_EQ(line.dataDir, "/tmp/x");
    EXPECT_EQ(line.assetDir, "/tmp/a");
    EXPECT_EQ(line.seed, 18446744073709551615ull);
    EXPECT_EQ(line.frames, 30);
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_TRUE(line.help);
    EXPECT_TRUE(line.version);
}

TEST(CommandLine, RejectsWhatItCannotRead) {
    // Covers a missing value, a minus sign, trailing letters, an empty path, an unknown switch and
    // a number beyond 64 bits.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--frames", "-3"}, {"--data-dir", ""}, {"--asset-dir", ""}, {"--asset-dir"},
        {"--bogus"}, {"--seed", "99999999999999999999999"},
    };
    for (const auto& args : bad) EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0];
}
