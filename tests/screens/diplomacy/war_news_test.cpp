// The war news list over a saved game of map 2: the empty state, the rows newest first with each
// attacker as the human may know it, and a row opening its results with the road back.
#include "screens/diplomacy/show_game_news_war.h"

#include "rules/flags.h"
#include "screens/units/units_fixture.h"
#include "screens/war/menu_select_war_results.h"
#include "state/database.h"

namespace gridfront::testing {
namespace {

constexpr int kComputerA = 2, kComputerB = 3;

class WarNews : public UnitScreens {
protected:
    void SetUp() override {
        UnitScreens::SetUp();
        SaveManager::game().tblWarNews.clear();
    }
    // A war news item as an action saves it.
    void News(int action, bool success, int attacker, const std::string& name, int defenderFlag) {
        State().ClearWarRecord();
        State().warActionID = action;
        State().resultsWarMission = success;
        State().warPrimaryCountryID = attacker;
        State().warTargetCountryID = defenderFlag > 0 ? kComputerB : 0;
        State().warFlagAttacker = 7;
        State().warFlagDefender = defenderFlag;
        State().warAttackerName = name;
        State().warDefenderName = defenderFlag > 0 ? "Defending Land" : "";
        State().addWarNews();
    }
    showGameNewsWar& List() { return FromMap<showGameNewsWar>(ScreenId::showGameNewsWar); }
};

TEST_F(WarNews, WithoutWarNewsTheListShowsTheEmptyState) {
    auto& list = List();
    EXPECT_TRUE(list.NoNewsScreen->IsActiveSelf());
    EXPECT_FALSE(list.tbl_news_content->IsActiveSelf());
    EXPECT_TRUE(list.DataList.empty());
    EXPECT_EQ(list.title->text, "War news");
}

TEST_F(WarNews, RowsAreNewestFirstWithEachAttackerAsTheHumanMayKnowIt) {
    News(205, true, kComputerA, "Hidden Land", 9);       // unseen, between computers
    News(205, true, kHumanPlayerID, "Our Land", 9);      // unseen, but the human's own
    News(215, false, kComputerA, "Open Land", 0);        // seen, against no country
    auto& list = List();
    ASSERT_TRUE(list.tbl_news_content->IsActiveSelf());
    ASSERT_EQ(list.DataList.size(), 3u);
    const struct {
        int id;
        const char* attacker;
        int attackerFlag;
        const char* defender;
        int defenderFlag;
    } expected[] = {{3, "Open Land", 7, "an independent territory", 1000},
                    {2, "Our Land", 7, "Defending Land", 9},
                    {1, "???", 1000, "Defending Land", 9}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GameNewsWarData& row = list.DataList[i];
        EXPECT_EQ(row.WarID, expected[i].id);
        EXPECT_EQ(row.TxtAttacker, expected[i].attacker);
        EXPECT_EQ(row.ImgAttacker, Flags::flagImage(expected[i].attackerFlag));
        EXPECT_EQ(row.TxtDefender, expected[i].defender);
        EXPECT_EQ(row.ImgDefender, Flags::flagImage(expected[i].defenderFlag));
        EXPECT_FALSE(row.TxtWarAction.empty());
    }
}

// A row opens the item's results as an observer sees them; back comes to the list, whose back
// leads to the news menu.
TEST_F(WarNews, ARowOpensItsResultsAndTheRoadLeadsBack) {
    News(205, true, kComputerA, "Hidden Land", 9);
    News(215, true, kHumanPlayerID, "Our Land", 9);
    auto& list = List();
    ASSERT_EQ(list.Container->RowCount(), 2u);
    GameNewsWarItem oldest(list.Container->Row(1));
    Tap(oldest.sentenceButton);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::menuSelectWarResults);
    auto& results = Get<menuSelectWarResults>(ScreenId::menuSelectWarResults);
    EXPECT_EQ(State().warNewsID, 1);
    EXPECT_EQ(results.SenderText->text, "???");
    Press(platform::Key::Escape);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::showGameNewsWar);
    EXPECT_FALSE(State().backToNews);
    Press(platform::Key::Escape);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::menuSelectNews);
}

}  // namespace
}  // namespace gridfront::testing
