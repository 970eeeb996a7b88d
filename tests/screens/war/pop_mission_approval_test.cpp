// The mission approval over a game in progress, opened as the war and spy options open it: what
// it shows in each mode, a refusal shown as its message with nothing saved, a mission carried out
// and saved, and where cancelling leads.
#include "screens/war/pop_mission_approval.h"

#include <string>

#include "actions/war_action_checks.h"
#include "map/cell_store.h"
#include "screens/flow/map_screen_fixture.h"
#include "screens/flow/pop_error_show.h"
#include "state/save_data.h"
#include "support/saved_rows.h"

namespace gridfront::testing {
namespace {

class MissionApproval : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
    }
    // Aims at the first city of a computer country, as its options menu leaves the choice.
    void Open(int mode, int choice) {
        for (const auto& [key, tile] : State().mapTileData) {
            if (!tile || tile->CityID < 1 || tile->Ownership < 2) continue;
            State().clickedPosition = tile->TileLocation;
            State().targetCountryID = tile->Ownership;
            actions::CopyTargetCell(State(), tile);
            city_ = tile->CitiesData->front().CityName;
            break;
        }
        State().optionViewScreen = mode;
        (mode == popMissionApproval::kSpyMode ? State().spySelectedMission : State().warSelectedMission) = choice;
        Host().Open(Host().Shown(), ScreenId::popMissionApproval);
        Frames(2);
        ASSERT_EQ(Shown(), ScreenId::popMissionApproval);
    }
    popMissionApproval& Approval() { return Get<popMissionApproval>(ScreenId::popMissionApproval); }
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    static bool Has(const platform::Label* label, const std::string& part) {
        return label->text.find(part) != std::string::npos;
    }
    std::string city_;
};

TEST_F(MissionApproval, AWarActionNamesItsTargetTheTurnsLimitsAndTheAction) {
    Open(popMissionApproval::kWarMode, 215);
    auto& a = Approval();
    EXPECT_EQ(a.menuTitle->text, "War action against " + city_);
    EXPECT_TRUE(Has(a.menuSubTitle1, "allows this turn: 1")) << a.menuSubTitle1->text;
    EXPECT_TRUE(Has(a.menuSubTitle2, "used this turn: 0")) << a.menuSubTitle2->text;
    EXPECT_FALSE(a.optionTextData->text.empty());
    EXPECT_EQ(a.sendActionText->text, "Carry it out");
    EXPECT_TRUE(a.optionTextInfoAShow->IsActiveSelf());
    EXPECT_TRUE(a.optionTextInfoBShow->IsActiveSelf());
    EXPECT_FALSE(a.optionTextInfoCShow->IsActiveSelf());
    EXPECT_TRUE(Has(a.optionTextInfoB, "48 interceptors")) << a.optionTextInfoB->text;
}

TEST_F(MissionApproval, ASpyMissionShowsItsPriceAndChances) {
    Open(popMissionApproval::kSpyMode, 201);
    auto& a = Approval();
    EXPECT_EQ(a.menuTitle->text, "Spy mission against " + city_);
    EXPECT_TRUE(Has(a.optionTextInfoB, " $55,000")) << a.optionTextInfoB->text;
    EXPECT_TRUE(a.optionTextInfoGShow->IsActiveSelf());
}

// The new game's air force is far from what a bombing needs: the message names the shortfall,
// and the approval comes back when it is closed.
TEST_F(MissionApproval, ARefusedActionShowsItsMessageAndSavesNothing) {
    Open(popMissionApproval::kWarMode, 215);
    const std::string before = InMemory();
    Tap(Approval().sendButton);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    auto& message = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_TRUE(Has(message.popupText, "needs 48 interceptors and 24 bombers")) << message.popupText->text;
    EXPECT_EQ(InMemory(), before);
    Tap(message.closeButton);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::popMissionApproval);
}

TEST_F(MissionApproval, AConfirmedMissionIsCarriedOutAndSaved) {
    testsupport::RowEdit(State(), 1)->Money = 1000000;
    Open(popMissionApproval::kSpyMode, 201);
    const std::size_t news = SaveManager::game().tblSpyNews.size();
    State().backToNews = true;  // a news item read before
    Tap(Approval().sendButton);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::menuSelectSpyResults);
    EXPECT_FALSE(State().backToNews);
    EXPECT_EQ(State().spyMissionID, 201);
    ASSERT_EQ(SaveManager::game().tblSpyNews.size(), news + 1);
    EXPECT_EQ(testsupport::SavedCopy(State(), 1).Money, 1000000 - 55000);
    EXPECT_EQ(testsupport::SavedCopy(State(), 1).spyActionsUsed, 1);
}

// The map's requests of a storm at sea, loading and unloading open the approval for that action.
TEST_F(MissionApproval, TheMapsShipRequestsOpenItForTheirAction) {
    const struct {
        bool Zorv_Handler::*request;
        int action;
    } cases[] = {{&Zorv_Handler::markedStormAtSeaRange, 107},
                 {&Zorv_Handler::showLoadUnit, 117},
                 {&Zorv_Handler::showUnloadUnit, 118}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Host().Open(Host().Shown(), ScreenId::showGameMainScreen);
        Frames(2);
        State().*c.request = true;
        Frames(2);
        EXPECT_EQ(Shown(), ScreenId::popMissionApproval);
        EXPECT_EQ(State().warSelectedMission, c.action);
        EXPECT_EQ(State().optionViewScreen, popMissionApproval::kWarMode);
        EXPECT_FALSE(State().*c.request);
    }
}

// Cancelling goes back to the options (the choice cleared); from loading and unloading, to the map.
TEST_F(MissionApproval, CancellingGoesBackWhereTheChoiceWasMade) {
    const struct {
        int mode, choice, left;
        ScreenId back;
    } cases[] = {{popMissionApproval::kWarMode, 107, 0, ScreenId::menuSelectWarOptions},
                 {popMissionApproval::kWarMode, 117, 117, ScreenId::showGameMainScreen},
                 {popMissionApproval::kSpyMode, 201, 0, ScreenId::menuSelectSpyOptions}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        Open(c.mode, c.choice);
        Tap(Approval().cancelButton);
        Frames(2);
        EXPECT_EQ(Shown(), c.back);
        EXPECT_EQ(c.mode == popMissionApproval::kSpyMode ? State().spySelectedMission : State().warSelectedMission,
                  c.left);
    }
}

}  // namespace
}  // namespace gridfront::testing
