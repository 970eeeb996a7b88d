// The spy news list over a saved game of map 2: only missions against the human are listed, newest
// first, and the missions with nothing more to show open nothing.
#include "screens/diplomacy/show_game_news_spy.h"

#include "combat/spy.h"
#include "screens/diplomacy/menu_select_spy_results.h"
#include "screens/units/units_fixture.h"
#include "state/database.h"

namespace gridfront::testing {
namespace {

constexpr int kComputerA = 2, kComputerB = 3;

class SpyNews : public UnitScreens {
protected:
    void SetUp() override {
        UnitScreens::SetUp();
        SaveManager::game().tblSpyNews.clear();
    }
    void News(int mission, int spy, int target) {
        TblSpyNews row;
        row.SpyID = static_cast<int>(SaveManager::game().tblSpyNews.size()) + 1;
        row.PrimaryCountryID = spy, row.TargetCountryID = target, row.SpyMissionID = mission;
        row.ResultsSpyMission = true;
        Database::addSpyNewsData(row);
    }
    showGameNewsSpy& List() { return FromMap<showGameNewsSpy>(ScreenId::showGameNewsSpy); }
};

TEST_F(SpyNews, MissionsOfTheHumanOrBetweenOthersLeaveTheListEmpty) {
    News(202, kHumanPlayerID, kComputerA);
    News(207, kComputerA, kComputerB);
    auto& list = List();
    EXPECT_TRUE(list.NoNewsScreen->IsActiveSelf());
    EXPECT_FALSE(list.tbl_news_content->IsActiveSelf());
    EXPECT_EQ(list.title->text, "Spy news");
}

TEST_F(SpyNews, MissionsAgainstTheHumanAreListedNewestFirstAndSomeOpenNothing) {
    News(201, kComputerA, kHumanPlayerID);
    News(207, kComputerB, kComputerA);
    News(302, kComputerB, kHumanPlayerID);
    News(202, kComputerA, kHumanPlayerID);
    auto& list = List();
    ASSERT_EQ(list.DataList.size(), 3u);
    EXPECT_EQ(list.DataList[0].SpyID, 4);
    EXPECT_EQ(list.DataList[1].SpyID, 3);
    EXPECT_EQ(list.DataList[2].SpyID, 1);
    EXPECT_EQ(list.DataList[0].ImgSM, Spy::GetSpyMissionSprite(202));
    EXPECT_FALSE(list.DataList[0].TxtSpyMission.empty());
    // An intelligence mission's row and a reconnaissance mission's row open nothing.
    for (std::size_t row : {1u, 2u}) {
        State().showNewsID = 0;
        GameNewsSpyItem item(list.Container->Row(row));
        Tap(item.sentenceButton);
        Frames(2);
        EXPECT_EQ(Shown(), ScreenId::showGameNewsSpy);
        EXPECT_EQ(State().showNewsID, 0);
    }
    GameNewsSpyItem newest(list.Container->Row(0));
    Tap(newest.pictureButton);
    Frames(2);
    EXPECT_EQ(State().showNewsID, 4);
    EXPECT_EQ(State().spyMissionID, 202);
    // Its results, and back to the list.
    ASSERT_EQ(Shown(), ScreenId::menuSelectSpyResults);
    EXPECT_TRUE(State().backToNews);
    Get<menuSelectSpyResults>(ScreenId::menuSelectSpyResults).backMainScreen();
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameNewsSpy);
}

}  // namespace
}  // namespace gridfront::testing
