// The war results over a saved game of map 2, from a war record set as an action or the war news
// leaves it: both sides as each viewer may know them, whose report is shown, which loss rows and
// headers a record shows, and where back leads.
#include "screens/war/menu_select_war_results.h"

#include "platform/pictures.h"
#include "rules/flags.h"
#include "screens/units/units_fixture.h"
#include "texts/war_news.h"

namespace gridfront::testing {
namespace {

constexpr int kComputerA = 2, kComputerB = 3;
constexpr int kStealthAttack = 205;

class WarResults : public UnitScreens {
protected:
    // The record of an action of `attacker` against `target`, as the news or the action leave it.
    void Record(int action, bool success, int attacker, int target, bool fromNews) {
        // The loss test adds its numbers case after case and depends on this clearing to start
        // each record from none.
        State().ClearWarRecord();
        State().warActionID = action;
        State().resultsWarMission = success;
        State().warPrimaryCountryID = attacker;
        State().warTargetCountryID = target;
        // This flag and name are written into the record itself, which lets a test tell whether
        // the screen took the attacker from the record or from the country's own data.
        State().warFlagAttacker = 7;
        State().warAttackerName = "Attacking Land";
        State().targetCountryID = target;
        State().backToNews = fromNews;
    }
    menuSelectWarResults& Results() { return FromMap<menuSelectWarResults>(ScreenId::menuSelectWarResults); }
    static std::shared_ptr<const platform::Sprite> Flag(int id) {
        // Sprites are compared as pointers, so the checks hold only while the picture store hands
        // out one object per image.
        return platform::Pictures::GetSprite(Flags::flagImage(id));
    }
};

// The attacker is hidden only when action 205 succeeds and the human did not make it; a failure,
// or another action such as 215, gives the name away. Flag 1000 stands for the unknown country.
// The human's own stealth attack shows the name without the second line.
TEST_F(WarResults, AnUnseenAttackerStaysUnknownToOthersOnly) {
    const struct Case {
        const char* what;
        int action, attacker;
        bool success;
        const char* shown;
        int flag;
    } cases[] = {
        {"a stealth attack between computers", kStealthAttack, kComputerA, true, "???", 1000},
        {"the human's own stealth attack", kStealthAttack, kHumanPlayerID, true, "Attacking Land", 7},
        {"a failed stealth attack is seen", kStealthAttack, kComputerA, false, "Attacking Land\r\nCountry", 7},
        {"a bombing is seen", 215, kComputerA, true, "Attacking Land\r\nCountry", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record(c.action, c.success, c.attacker, kComputerB, true);
        auto& results = Results();
        EXPECT_EQ(results.SenderText->text, c.shown);
        EXPECT_EQ(results.SenderImage->sprite, Flag(c.flag));
        // Y is filled with the target country to read its name from; the target is named in every
        // case, even where the attacker is not.
        State().getPlayerDataY(kComputerB);
        EXPECT_EQ(results.TargetText->text, State().Y.CountryName + "\r\nCountry");
    }
}

// The news shows every item as an observer sees it, the human's own too; right after the action
// the human reads the attacker's report.
TEST_F(WarResults, TheReportIsTheAttackersOnlyRightAfterTheHumansAction) {
    for (const bool fromNews : {true, false}) {
        SCOPED_TRACE(fromNews);
        Record(215, true, kHumanPlayerID, kComputerA, fromNews);
        State().wBattleResults = 2;
        auto& results = Results();
        const std::string expected = fromNews ? News::WarNewsResultsText(State(), 215, true, 2)
                                              : News::WarNewsPlayerText(State(), 215, true, 2);
        EXPECT_EQ(results.ResultsText->text, expected);
        // If the two reports read alike, the check above would pass whichever one the screen
        // chose, so they have to differ.
        EXPECT_NE(expected, fromNews ? News::WarNewsPlayerText(State(), 215, true, 2)
                                     : News::WarNewsResultsText(State(), 215, true, 2));
        EXPECT_EQ(results.Title->text, "War results");
    }
}

TEST_F(WarResults, AHumanActionWithoutATargetCountryShowsAnUnknownTarget) {
    // Target 0 is no country: the screen falls back on a fixed name and flag 1000, and that name
    // also ends up in the state as the defender's.
    Record(216, true, kHumanPlayerID, 0, false);
    auto& results = Results();
    EXPECT_EQ(results.TargetText->text, "an independent territory\r\nCountry");
    EXPECT_EQ(results.TargetImage->sprite, Flag(1000));
    EXPECT_EQ(State().warDefenderName, "an independent territory");
    // Here the sender is named from the country's data, loaded into X, and not by the name Record
    // put in.
    State().getPlayerDataX(1);
    EXPECT_EQ(results.SenderText->text, State().X.CountryName + "\r\nCountry");
}

TEST_F(WarResults, TheLossRowsFollowTheActionAndTheLosses) {
    using namespace unit;
    struct Loss {
        int kind, attacker, defender;
    };
    // A row needs an action that lists the kind and, apart from the fixed row of some actions, a
    // loss on either side. Bombing 108 leaves out drones though 5 were lost on each side; swarm
    // 113 leaves out tanks. The headers follow the losses alone, so 110 shows a row without
    // headers, and 209 shows headers for intercepted missiles whose own row stays away.
    const struct Case {
        const char* what;
        int action;
        std::vector<Loss> losses;
        std::set<int> rows;
        bool headers;
    } cases[] = {
        {"a ballistic strike with no loss keeps its troops row", 110, {}, {Troops}, false},
        {"a stealth attack with no loss keeps its submarines row", kStealthAttack, {}, {Submarines}, false},
        {"a bombing of an army", 108, {{Tanks, 0, 3}, {Bombers, 2, 0}, {Drones, 5, 5}}, {Tanks, Bombers}, true},
        {"a drone swarm", 113, {{Drones, 4, 0}, {AntiAir, 0, 6}, {Tanks, 0, 2}}, {Drones, AntiAir}, true},
        {"intercepted missiles count for the headers alone", 209, {{AntiBallisticMissiles, 0, 2}}, {Troops}, true},
        {"a raid with nothing lost", 216, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record(c.action, true, kHumanPlayerID, kComputerA, false);
        for (const Loss& l : c.losses) {
            State().AddAttackerLost(l.kind, l.attacker);
            State().AddDefenderLost(l.kind, l.defender);
        }
        auto& results = Results();
        std::set<int> rows;
        for (int kind = 1; kind <= menuSelectWarResults::kLossRows; ++kind)
            if (results.RowOfKind(kind)->row->IsActiveSelf()) rows.insert(kind);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(results.Sender->IsActiveSelf(), c.headers);
        EXPECT_EQ(results.Target->IsActiveSelf(), c.headers);
        for (const Loss& l : c.losses) {
            // A kind whose row stays hidden has no figures to compare. Where it shows, both sides
            // are written, so tanks lost 0 to 3 read 0 and 3.
            if (!c.rows.count(l.kind)) continue;
            EXPECT_EQ(results.RowOfKind(l.kind)->attacker->text, std::to_string(l.attacker));
            EXPECT_EQ(results.RowOfKind(l.kind)->defender->text, std::to_string(l.defender));
        }
    }
    Record(115, true, kHumanPlayerID, kComputerA, false);
    EXPECT_TRUE(Results().animationExtraImageShow->IsActiveSelf()) << "the exploding mine of a land mine";
}

TEST_F(WarResults, BackLeadsToTheNewsItCameFromOrElseTheMap) {
    Record(215, true, kHumanPlayerID, kComputerA, false);
    Results();
    Press(platform::Key::Escape);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Record(215, true, kComputerA, kComputerB, false);
    // The menu button has a road of its own to the game's menu, where Escape above went to the
    // map.
    Tap(Results().menuButton);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMain);
}

}  // namespace
}  // namespace gridfront::testing
