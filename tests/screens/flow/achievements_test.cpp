// The achievements screen: the panel of the marked achievement, a claim reported to the server
// with no tokens added on the device, and the way back to the shop.
#include "online/achievements.h"
#include "screens/flow/menu_select_achievements.h"
#include "screens/flow/menu_select_free_tokens.h"
#include "screens/flow/show_game_packages.h"
#include "token_fixture.h"

namespace gridfront::testing {
namespace {

class AchievementsScreen : public TokenScreenTest {
protected:
    menuSelectAchievements& Screen() { return Get<menuSelectAchievements>(ScreenId::menuSelectAchievements); }
};

TEST_F(AchievementsScreen, FromTheFreeTokensNothingIsMarkedAndAClaimIsReportedWithoutTokens) {
    fakes::GameServer server;
    StartGame();
    Holding(77, 640);
    Online(server);
    State().completedAchievement[5] = 1;
    State().markedAchievement = 9;
    Open(ScreenId::showGamePackages);
    Tap(Get<showGamePackages>(ScreenId::showGamePackages).freeTokensButton);
    Tap(Get<menuSelectFreeTokens>(ScreenId::menuSelectFreeTokens).option[10]);
    Frame();
    ASSERT_EQ(Shown(), ScreenId::menuSelectAchievements);
    EXPECT_FALSE(Screen().detailPanel->IsActiveSelf());
    EXPECT_EQ(Screen().tokensHave->text, "Your tokens: 640");
    // A completed achievement not yet claimed shows the dot of one not taken.
    const auto notTaken = Screen().optionUsesImage[6]->sprite;
    EXPECT_EQ(Screen().optionUsesImage[5]->sprite, notTaken);

    Tap(Screen().rows[5]);
    Frame();
    EXPECT_TRUE(Screen().detailPanel->IsActiveSelf());
    EXPECT_TRUE(Screen().optionActivateShow->IsActiveSelf());
    EXPECT_EQ(Screen().optionTextTitle->text, Achievements::achievementTextTitle(5));
    Tap(Screen().optionActivateShow);
    Frame();
    EXPECT_FALSE(Screen().optionActivateShow->IsActiveSelf()) << "taken";
    EXPECT_NE(Screen().optionUsesImage[5]->sprite, notTaken);
    EXPECT_EQ(Screen().tokensHave->text, "Your tokens: 640") << "the server grants the reward";
    FramesUntil([&] { return Count(server.Requests(), "game_tokens_update.php") >= 1; });
    EXPECT_EQ(Count(server.Requests(), "game_tokens_update.php"), 1u);

    Tap(Screen().optionGoBackShow);
    Frame();
    EXPECT_FALSE(Screen().detailPanel->IsActiveSelf());
    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
}

// A completion found while drawing shows at the next drawing.
TEST_F(AchievementsScreen, ACompletionItFindsShowsAtTheNextDrawing) {
    StartGame();
    Holding(77, 0);
    State().markedAchievement = 17;
    Open(ScreenId::menuSelectAchievements);
    State().X.TechSatellite = 10;  // as the working copy the screen loaded would hold
    Screen().RequestRedraw();
    Frame();
    EXPECT_FALSE(Screen().optionActivateShow->IsActiveSelf());
    EXPECT_EQ(State().completedAchievement[17], 1);
    Screen().RequestRedraw();
    Frame();
    EXPECT_TRUE(Screen().optionActivateShow->IsActiveSelf());
}

}  // namespace
}  // namespace gridfront::testing
