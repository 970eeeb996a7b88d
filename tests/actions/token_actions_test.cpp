// Spending tokens: which options an account holds, which rows the shop lists, every refusal
// changing and writing nothing, and a spend taking exactly its price.
#include "actions/token_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/cells.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

using actions::OptionState;

// Fixture for the token tests. The account lives twice, in the handler's state and in row 0 of
// tblTokens: getTokensInformation loads the row into the state and updateTokensInformation stores
// it back. Tests therefore reload before checking what was really recorded.
class TokenSpendTest : public testsupport::GameTest {
protected:
    Zorv_Handler& S() { return globals.State(); }
    // A device whose token record holds that account and balance, written to the file.
    void Holding(int userID, int tokens) {
        // The row has to exist before it is indexed. The user id goes into the row and reaches the
        // state through the load, while the balance is set after the load, which would otherwise
        // overwrite it. The last call stores both.
        Database::createEmptyTokensData();
        SaveManager::Data().tblTokens[0].UserID = userID;
        S().getTokensInformation();
        S().tokensNum = tokens;
        S().updateTokensInformation();
    }
    // The whole save file as text, so two readings that compare equal show that its content did
    // not change in between. Two empty results also compare equal.
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
};

TEST_F(TokenSpendTest, AnOptionIsOwnedByItsFlagAndAMapOptionAlsoByPlay) {
    struct Case {
        int option, flag, maxUnlocked;
        OptionState expected;
    };
    // Options 15 and 31 stand 11 above their map number (15 is map 4), but 43, 35 and 36 stand for
    // maps 21, 22 and 23, so the number alone does not give the map. Each of the maps 4 and 20 is
    // tried one below and exactly at its unlock.
    const Case cases[] = {
        {5, 0, 23, OptionState::Open},     // not a map: play unlocks nothing
        {5, 1, 3, OptionState::Owned},
        {5, 2, 3, OptionState::Neither},   // a flag value no account should hold
        {15, 0, 3, OptionState::Open},     // map 4
        {15, 0, 4, OptionState::Owned},    // map 4 won by play
        {31, 0, 19, OptionState::Open},    // map 20
        {31, 0, 20, OptionState::Owned},
        {43, 0, 21, OptionState::Owned},   // map 21
        {35, 0, 21, OptionState::Open},    // map 22
        {36, 0, 23, OptionState::Owned},   // map 23
        {40, 0, 23, OptionState::Open},    // sells no map
        {51, 1, 3, OptionState::Owned},
        {44, 0, 3, OptionState::Neither},  // not sold in the shop
    };
    for (const Case& c : cases) {
        Account a;
        a.uMaxMapUnlocked = c.maxUnlocked;
        // Option 51 keeps its flag in a field of its own. The others index gameOption, and the
        // bound keeps any later case above 50 from writing through that index.
        if (c.option == 51) a.noAdsOption = c.flag;
        else if (c.option <= 50) a.gameOption[c.option] = c.flag;
        EXPECT_EQ(actions::OptionStateOf(a, c.option), c.expected) << "option " << c.option;
    }
}

TEST_F(TokenSpendTest, TheTwoLargestMapsAreListedOnlyAboveTheirMemoryAndTheUnsoldOptionsNever) {
    // The limit is strict: 3500 still hides the row and 3501 shows it. Options 37 to 42 stay
    // hidden even at 64000, so memory is not what decides for them, and the last line shows
    // ordinary rows at 1024.
    EXPECT_FALSE(actions::OptionRowShown(35, 3500));
    EXPECT_FALSE(actions::OptionRowShown(36, 3500));
    EXPECT_TRUE(actions::OptionRowShown(35, 3501));
    EXPECT_TRUE(actions::OptionRowShown(36, 3501));
    for (int n = 37; n <= 42; ++n) EXPECT_FALSE(actions::OptionRowShown(n, 64000)) << n;
    for (int n : {1, 34, 43, 51}) EXPECT_TRUE(actions::OptionRowShown(n, 1024)) << n;
}

// Nothing changes, nothing is written: the request host is absent, so nothing could be sent
// either, and a refusal must not try.
TEST_F(TokenSpendTest, EveryRefusalNamesItsReasonAndChangesNothing) {
    // prepare may be null. The lambdas capture nothing, which is what lets them convert to a plain
    // function pointer.
    struct Case {
        const char* what;
        int userID, tokens, option;
        MessageCode expected;
        void (*prepare)(Zorv_Handler&);
    };
    // Apart from the two rows about too few tokens, the balance is 9000, so a refusal there cannot
    // come from the price. Option 5 costs 1000, which makes 999 one short.
    const Case cases[] = {
        {"no account: the device's own user id", 1, 9000, 5, MessageCode::NoAccount, nullptr},
        {"no tokens at all", 77, 0, 7, MessageCode::TooFewTokens, nullptr},
        {"one token short", 77, 999, 5, MessageCode::TooFewTokens, nullptr},
        {"held already", 77, 9000, 5, MessageCode::OptionOwned, [](Zorv_Handler& s) { s.gameOption[5] = 1; }},
        {"a map won by play", 77, 9000, 15, MessageCode::OptionOwned, [](Zorv_Handler& s) { s.uMaxMapUnlocked = 4; }},
        {"no adverts before any tokens were bought", 77, 9000, 51, MessageCode::NoAdsBeforeTokens, nullptr},
        {"not an option of the shop", 77, 9000, 44, MessageCode::OptionOwned, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the table first keeps a flag or map progress stored by one case, such as
        // gameOption[5], out of the record that the next case loads.
        SaveManager::Data().tblTokens.clear();
        Holding(c.userID, c.tokens);
        if (c.prepare) {
            c.prepare(S());
            // The prepared state is stored before the file is read, so the preparation is not
            // taken for a change made by the refused spend.
            S().updateTokensInformation();
        }
        const auto before = InFile();
        // This has to be a copy by value. A reference would follow the state, and the comparison
        // below would pass whatever the spend did.
        const Account copy = S();
        const auto spend = actions::SpendTokens(S(), c.option);
        EXPECT_EQ(spend.refusal, c.expected);
        EXPECT_FALSE(spend.saved);
        EXPECT_EQ(InFile(), before);
        EXPECT_EQ(S().tokenLineValues(), copy.tokenLineValues());
        EXPECT_EQ(S().boughtOptionNum, 0);
    }
}

TEST_F(TokenSpendTest, ASpendOfExactlyThePriceLeavesNoTokensAndIsWrittenToTheRecord) {
    Holding(77, 1500);
    // A starting value other than zero shows that the price is added to the tokens used: 200 +
    // 1500 = 1700, while the balance goes from 1500 to 0.
    S().tokensUsed = 200;
    const auto spend = actions::SpendTokens(S(), 27);  // map 16, 1500 tokens
    EXPECT_EQ(spend.refusal, MessageCode::None);
    EXPECT_TRUE(spend.saved);
    EXPECT_EQ(S().boughtOptionNum, 27);
    // Loading the record again replaces the values in memory, so the checks that follow prove what
    // was stored and not just what the spend left in the state.
    S().getTokensInformation();
    EXPECT_EQ(S().tokensNum, 0);
    EXPECT_EQ(S().tokensUsed, 1700);
    EXPECT_EQ(S().gameOption[27], 1);
    EXPECT_EQ(actions::OptionStateOf(S(), 27), OptionState::Owned);

    // The option without adverts once tokens were bought.
    Holding(77, 6000);
    // Without a bought package option 51 is refused with NoAdsBeforeTokens, even at 9000 tokens.
    // Its price shows in the balance: 6000 - 5000 = 1000.
    S().packagesBought = 1;
    EXPECT_EQ(actions::SpendTokens(S(), 51).refusal, MessageCode::None);
    S().getTokensInformation();
    EXPECT_EQ(S().noAdsOption, 1);
    EXPECT_EQ(S().tokensNum, 1000);
}

// Opening the shop offline must not lose the account: neither a real row nor the device's own
// record (which holds the maps unlocked by play) is dropped.
TEST_F(TokenSpendTest, TheAccountCheckKeepsTheLocalRecord) {
    // User id 1 is the device's own record and 77 a real account. The check answers 0 for the
    // first and 1 for the second, and must leave both records in place.
    for (int userID : {1, 77}) {
        SaveManager::Data().tblTokens.clear();
        Holding(userID, 300);
        S().uMaxMapUnlocked = 9;
        S().updateTokensInformation();
        EXPECT_EQ(actions::CheckAccount(S()), userID >= 2 ? 1 : 0);
        // The row count is asserted, since the reads that follow mean nothing if the record is
        // gone.
        ASSERT_EQ(Database::checkTokensTable(), 1);
        S().getTokensInformation();
        EXPECT_EQ(S().uID, userID);
        EXPECT_EQ(S().uMaxMapUnlocked, 9);
        EXPECT_EQ(S().tokensNum, 300);
    }
}

// ---- free tokens ----

TEST_F(TokenSpendTest, ASocialBonusIsGrantedOnceAndNeedsAnAccount) {
    struct Case {
        const char* what;
        int userID, offer;
        void (*prepare)(Zorv_Handler&);
        MessageCode refusal;
        int tokens;  // after, from 300
        bool saved;
    };
    // A refusal of None does not mean that tokens were granted: a bonus already taken also gives
    // None, with nothing saved. Offer 7 is the reverse, saved with the balance still at 300. Only
    // the first row grants: 300 + 100 = 400.
    const Case cases[] = {
        {"Instagram", 77, 2, nullptr, MessageCode::None, 400, true},
        {"no account: nothing is granted", 1, 2, nullptr, MessageCode::NoAccount, 300, false},
        {"taken on this device", 77, 4, [](Zorv_Handler&) { SaveManager::PlayerSettings().youtube = 1; },
         MessageCode::None, 300, false},
        {"taken by the account", 77, 6, [](Zorv_Handler& s) { s.bonusDiscord = 1; }, MessageCode::None, 300, false},
        {"the reported offer adds what was granted, nothing", 77, 7, nullptr, MessageCode::None, 300, true},
        {"not a social offer", 77, 8, nullptr, MessageCode::None, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager::Data().tblTokens.clear();
        // The marks for taken offers are kept in the player settings as well as in the account, so
        // emptying the token table alone would leave the youtube mark of one case standing for the
        // next.
        SaveManager::PlayerSettings() = {};
        Holding(c.userID, 300);
        S().bonusInstagram = S().bonusDiscord = 0;
        S().callInstegram = false;
        if (c.prepare) c.prepare(S());
        S().freeTokensAdded = 0;
        S().selectedFreeOption = c.offer;
        const auto before = InFile();
        const auto bonus = actions::TakeSocialBonus(S());
        EXPECT_EQ(bonus.refusal, c.refusal);
        EXPECT_EQ(bonus.saved, c.saved);
        // The file is compared only where no save is expected, because a save may rightly change
        // it.
        if (!c.saved) {
            EXPECT_EQ(InFile(), before);
        }
        EXPECT_EQ(S().tokensNum, c.tokens);
        S().getTokensInformation();
        EXPECT_EQ(S().tokensNum, c.tokens) << "the record holds what the game shows";
    }
    // The granted one is marked on the device and the account, and its page is asked for.
    SaveManager::Data().tblTokens.clear();
    SaveManager::PlayerSettings() = {};
    Holding(77, 0);
    S().selectedFreeOption = 2;
    actions::TakeSocialBonus(S());
    EXPECT_EQ(SaveManager::PlayerSettings().instagram, 1);
    EXPECT_EQ(S().bonusInstagram, 1);
    EXPECT_TRUE(S().callInstegram);
    EXPECT_TRUE(actions::SocialBonusTaken(S(), 2));
}

TEST_F(TokenSpendTest, ARewardedAdvertGrantsTwentyTokensFiveTimesAnAccount) {
    Holding(77, 10);
    // Starting at 4 puts the next advert on the limit: it grants 20 (10 + 20 = 30) and moves the
    // counter to 5, and the following one is turned down with the balance unchanged.
    S().CheckVideoRewards = 4;
    EXPECT_TRUE(actions::RewardAdvert(S()));
    EXPECT_EQ(S().tokensNum, 30);
    EXPECT_EQ(S().CheckVideoRewards, 5);
    EXPECT_TRUE(S().showRewardCoolDown);
    EXPECT_FALSE(actions::RewardAdvert(S()));
    EXPECT_EQ(S().tokensNum, 30);
}

// ---- achievements ----

// A human holding that many resource sites, with those technology levels.
void HumanWith(Zorv_Handler& s, int sites, int satellite, int warheads) {
    s.mapTileData.clear();
    for (int i = 0; i < sites; ++i) {
        auto tile = std::make_shared<MapTileEntry>();
        // The resource ids run from 1 to 18 and start again: i = 17 gives 18 and i = 18 gives 1.
        // From 18 sites up every one of these ids is held.
        tile->ResourceID = 1 + i % 18;
        tile->Ownership = 1;
        s.mapTileData.set(Cell{i, 0, 0}, tile);
    }
    // The player id must equal the Ownership given to the tiles, or the sites would not count as
    // this player's.
    s.X.PlayerID = 1;
    s.X.TechSatellite = satellite;
    s.X.TechNuclearWarHead = warheads;
}

TEST_F(TokenSpendTest, EachCallCompletesTheFirstAchievementItFindsAndMarksNoneTaken) {
    struct Case {
        int sites, satellite, warheads;
        std::vector<int> completed;  // in the order of the calls
    };
    // The rows sit on both sides of the thresholds: satellite 9 finds nothing and 10 completes 17,
    // warheads 49 find nothing and 50 complete 18, 19 sites find nothing and 20 complete 28.
    const Case cases[] = {
        {0, 9, 49, {}},
        {19, 10, 0, {17}},
        {20, 10, 50, {17, 18, 28}},
        {40, 0, 0, {28, 29, 30}},
    };
    for (const Case& c : cases) {
        S().achievement = {};
        S().completedAchievement = {};
        HumanWith(S(), c.sites, c.satellite, c.warheads);
        std::vector<int> found;
        // No case completes more than three, so among four calls at least one must return 0. That
        // shows that a completed achievement is not reported again.
        for (int call = 0; call < 4; ++call) {
            if (const int n = actions::CompleteAchievementsFound(S())) found.push_back(n);
        }
        EXPECT_EQ(found, c.completed) << c.sites << " sites";
        for (int n : c.completed) {
            EXPECT_EQ(S().completedAchievement[static_cast<std::size_t>(n)], 1);
            EXPECT_EQ(S().achievement[static_cast<std::size_t>(n)], 0) << "completed, not claimed";
        }
    }
    // One taken already is not completed again.
    S().achievement = {};
    S().completedAchievement = {};
    // Satellite level 12 would complete 17, and with no sites or warheads nothing else qualifies,
    // so the 0 can only come from the taken mark.
    S().achievement[17] = 1;
    HumanWith(S(), 0, 12, 0);
    EXPECT_EQ(actions::CompleteAchievementsFound(S()), 0);
}

TEST_F(TokenSpendTest, AClaimMarksTheAchievementTakenAndAddsNoTokens) {
    Holding(77, 500);
    S().completedAchievement[12] = 1;
    S().activateAchievement = 12;
    const auto claim = actions::ClaimAchievement(S(), 12);
    EXPECT_EQ(claim.refusal, MessageCode::None);
    EXPECT_TRUE(claim.saved);
    EXPECT_EQ(S().achievement[12], 1);
    EXPECT_EQ(S().completedAchievement[12], 0);
    EXPECT_EQ(S().activateAchievement, 0);
    // The claim is passed on as 1000 plus the achievement number, here 1000 + 12.
    EXPECT_EQ(S().selectedFreeOption, 1012);
    EXPECT_EQ(S().tokensNum, 500) << "the server grants the reward";

    const auto before = InFile();
    EXPECT_EQ(actions::ClaimAchievement(S(), 12).saved, false) << "taken: no second claim";
    EXPECT_EQ(actions::ClaimAchievement(S(), 13).saved, false) << "not completed";
    EXPECT_EQ(InFile(), before);

    Holding(1, 500);
    // Achievement 13 is completed this time, so only the missing account stands in the way. The
    // refusal leaves the completed mark set and the taken mark clear.
    S().completedAchievement[13] = 1;
    EXPECT_EQ(actions::ClaimAchievement(S(), 13).refusal, MessageCode::NoAccount);
    EXPECT_EQ(S().achievement[13], 0);
    EXPECT_EQ(S().completedAchievement[13], 1);
}

}  // namespace
}  // namespace gridfront
