/*
 * Checks the install id kept in the data folder, the system queries, and the link and advert
 * services. DataFolder and Links hold process-wide settings, so a test has to set the folder
 * before asking for an id.
 */
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/files.h"
#include "support/temp_dir.h"

using namespace platform;

TEST(Device, InstallIdIsMadeOnceAndKept) {
    testsupport::TempDir dir;
    ASSERT_TRUE(DataFolder::Set(dir.Path()));
    const std::string id = Device::InstallId();
    EXPECT_EQ(id.size(), 32u);
    // The file holds the 32 characters plus a newline that is not part of the id.
    EXPECT_EQ(ReadWholeFile(dir / "install_id"), id + "\n");
    EXPECT_EQ(Device::InstallId(), id);

    // Another data folder (another player) gets another id; a damaged file gets a fresh one.
    testsupport::TempDir other;
    testsupport::WriteFile(other / "install_id", "not an id");
    ASSERT_TRUE(DataFolder::Set(other.Path()));
    const std::string second = Device::InstallId();
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, id);
    EXPECT_EQ(ReadWholeFile(other / "install_id"), second + "\n");
}

TEST(Device, ReportsTheSystemAndMemory) {
    EXPECT_FALSE(Device::OperatingSystem().empty());
    EXPECT_GT(Device::MemoryMegabytes(), 0u);
}

TEST(Device, HeadlessServicesOpenNothingAndShowNoAdverts) {
    RecordingLinkOpener opener;
    Links::Set(&opener);
    EXPECT_TRUE(Links::Get().Open("https://example.invalid/help"));
    // Links must let go of the opener before this local goes out of scope; the recorded addresses
    // stay readable in the opener itself.
    Links::Set(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.invalid/help"});
    EXPECT_FALSE(Advertising::ShowRewarded());
    EXPECT_FALSE(Advertising::RewardGranted());
    EXPECT_FALSE(Advertising::ShowInterstitial());
}
