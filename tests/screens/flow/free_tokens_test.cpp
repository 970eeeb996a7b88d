// The free tokens menu: which offers it shows, a social bonus from the tap back to the shop, the
// invitation, and the advert the desktop never shows.
#include "platform/device.h"
#include "screens/flow/menu_select_free_tokens.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/show_game_packages.h"
#include "token_fixture.h"

namespace gridfront::testing {
namespace {

// Opens the free tokens menu by way of the shop, taps one of its numbered offers and checks where
// the player lands and what changed in State(), in the saved settings and in the token data. A
// recording share sheet stands in for the platform's, so an invitation can be inspected without
// leaving the test. The option array is used from index 1, in step with the offers' numbers.
class FreeTokens : public TokenScreenTest {
protected:
    void SetUp() override {
        TokenScreenTest::SetUp();
        platform::ShareSheet::Set(&share);
    }
    void TearDown() override {
        // The share sheet is registered globally by pointer while the recorder is a member of this
        // fixture, so it must be unregistered before the fixture is destroyed.
        platform::ShareSheet::Set(nullptr);
        TokenScreenTest::TearDown();
    }
    menuSelectFreeTokens& Menu() { return Get<menuSelectFreeTokens>(ScreenId::menuSelectFreeTokens); }
    // Through the shop, as a player comes.
    void OpenMenu() {
        Open(ScreenId::showGamePackages);
        Tap(Get<showGamePackages>(ScreenId::showGamePackages).freeTokensButton);
        Frame();
        ASSERT_EQ(Shown(), ScreenId::menuSelectFreeTokens);
    }
    platform::RecordingShareSheet share;
};

TEST_F(FreeTokens, TakenBonusesAndSpentAdvertsHideTheirRows) {
    StartGame();
    Holding(77, 0);
    SaveManager::PlayerSettings().twitter = 1;  // taken on this device
    State().bonusTiktok = 1;                    // taken by the account, on another device
    State().CheckVideoRewards = 0;
    State().updateTokensInformation();
    OpenMenu();
    // Entry n - 1 belongs to option n: the third entry, false, says that option[3] is hidden.
    // Options 3, 5 and 7 are expected to be missing.
    const bool shown[] = {true, true, false, true, false, true, false, true, true, true};
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Menu().option[n]->IsActiveSelf(), shown[n - 1]) << n;
    EXPECT_EQ(Menu().option[1]->Caption()->text, "Follow the game on Facebook + 100 tokens");
    EXPECT_EQ(Menu().option[8]->Caption()->text, "Invite your friends + 200 tokens");
    EXPECT_EQ(Menu().option[9]->Caption()->text, "Watch an advert for + 20 tokens 5 / 5 ");

    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
    // The counter runs up while the caption counts down: at 0 the row reads 5 / 5, and at 5 the
    // row disappears.
    State().CheckVideoRewards = 5;
    OpenMenu();
    EXPECT_FALSE(Menu().option[9]->IsActiveSelf());
}

TEST_F(FreeTokens, ASocialBonusIsGrantedAndTheMenuReturnsToTheShopOnceTheUpdateHasEnded) {
    StartGame();
    Offline();
    Holding(77, 50);
    OpenMenu();
    Tap(Menu().option[1]);
    // The 100 tokens are added to the 50 within the tap itself, before any frame runs and although
    // the device is offline.
    EXPECT_EQ(State().tokensNum, 150);
    EXPECT_EQ(SaveManager::PlayerSettings().facebook, 1);
    EXPECT_TRUE(State().callFacebook) << "the start screen opens the page";
    FramesUntil([&] { return Shown() == ScreenId::showGamePackages; });
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
    State().getTokensInformation();
    EXPECT_EQ(State().tokensNum, 150);
    OpenMenu();
    EXPECT_FALSE(Menu().option[1]->IsActiveSelf());
}

TEST_F(FreeTokens, WithoutAnAccountABonusIsRefusedAndNothingChanges) {
    StartGame();
    Holding(1, 50);
    OpenMenu();
    // Taken after the menu has opened, so whatever opening it writes is not mistaken for an effect
    // of the refused tap.
    const auto before = InFile();
    Tap(Menu().option[2]);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text,
              "Connect an account before you spend tokens.");
    EXPECT_EQ(InFile(), before);
    EXPECT_EQ(SaveManager::PlayerSettings().instagram, 0);
    EXPECT_FALSE(State().callInstegram);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
}

TEST_F(FreeTokens, TheInvitationOpensTheShopThenTheShareAndTheAdvertLeadsBackToTheShop) {
    StartGame();
    Holding(77, 0);
    OpenMenu();
    Tap(Menu().option[8]);
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
    // Fatal because the next line reads shared[0]. The share has already happened within the tap,
    // with no frame in between.
    ASSERT_EQ(share.shared.size(), 1u);
    EXPECT_NE(share.shared[0].text.find("Join me"), std::string::npos);
    State().getTokensInformation();
    EXPECT_EQ(State().tokensNum, 0) << "the server grants the invitation's tokens, not the device";

    // The desktop shows no advert: the request ends at once as one that could not be shown.
    OpenMenu();
    Tap(Menu().option[9]);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
    // The advert's 20 tokens are not granted for a request that showed nothing.
    EXPECT_EQ(State().tokensNum, 0);
}

}  // namespace
}  // namespace gridfront::testing
