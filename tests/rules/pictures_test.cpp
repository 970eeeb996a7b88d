#include "platform/pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "rules/indicators.h"

using namespace gridfront;

TEST(Flags, PicturesAndCountryNames) {
    const std::pair<int, const char*> images[] = {
        {0, "Images/flags/flag_1000"},  {1, "Images/flags/flag_1"},      {4, "Images/flags/flag_4"},
        {100, "Images/flags/flag_100"}, {101, "Images/flags/flag_1000"}, {1000, "Images/flags/flag_1000"},
        {-1, "Images/flags/flag_1000"},
    };
    // Ids 0, -1 and 101 lie just outside 1 to 100 and must share the picture of id 1000.
    for (const auto& [id, path] : images) EXPECT_EQ(Flags::flagImage(id), path) << id;

    EXPECT_EQ(Flags::flagText(0), "???");
    EXPECT_EQ(Flags::flagText(101), "???");
    EXPECT_EQ(Flags::flagText(1000), "???");
    // Country names tell countries apart on every screen, so each flag has its own.
    std::set<std::string> names;
    for (int id = 1; id <= 100; ++id) {
        const std::string name = Flags::flagText(id);
        EXPECT_FALSE(name.empty()) << id;
        EXPECT_NE(name, "???") << id;
        names.insert(name);
    }
    // A set keeps one copy of equal names, so two flags with the same name would leave 99 here.
    EXPECT_EQ(names.size(), 100u);
}

TEST(Indicators, EveryIndicatorHasAPictureOfItsOwn) {
    const std::string selection = Indicators::GetIndicatorsSprite(0);
    EXPECT_EQ(selection, "Images/icons/main_select_green");
    std::set<std::string> pictures;
    for (int id = 1; id <= 20; ++id) {
        const std::string path = Indicators::GetIndicatorsSprite(id);
        // rfind with start 0 can match only at the beginning of the string, which makes it a
        // prefix test.
        EXPECT_TRUE(path.rfind("Images/icons/", 0) == 0 || path.rfind("Images/units/", 0) == 0) << id << " " << path;
        // A well-formed path is not enough: the picture must also be found under it.
        EXPECT_NE(platform::Pictures::Get(path), nullptr) << id << " " << path;
        // Indicator 10 is the selection mark that also stands for every id without one.
        EXPECT_EQ(path == selection, id == 10) << id;
        pictures.insert(path);
    }
    EXPECT_EQ(pictures.size(), 20u);
    for (int id : {21, 1000, -1}) EXPECT_EQ(Indicators::GetIndicatorsSprite(id), selection) << id;
}

// The mine marks do not follow one order: on land the explosion comes after the shields, at sea it
// comes straight after the plain mark, and the colours swap.
TEST(Indicators, MineAndShieldMarksByName) {
    // No fixed offset leads from a land mark to its sea mark: plain goes from 1 to 17, red from 2
    // to 20, green from 3 to 19 and the explosion from 16 to 18.
    const std::pair<int, const char*> mines[] = {
        {1, "Images/units/icon_land_mine"},       {2, "Images/units/icon_land_mine_red"},
        {3, "Images/units/icon_land_mine_green"}, {16, "Images/units/icon_land_mine_explode"},
        {17, "Images/units/icon_sea_mine"},       {18, "Images/units/icon_sea_mine_explode"},
        {19, "Images/units/icon_sea_mine_green"}, {20, "Images/units/icon_sea_mine_red"},
        {12, "Images/units/icon_fortify_shield"}, {15, "Images/units/icon_fortify_shield_activated"},
    };
    for (const auto& [id, path] : mines) EXPECT_EQ(Indicators::GetIndicatorsSprite(id), path) << id;
}

TEST(Animations, WarResultKeys) {
    struct Case {
        int action;
        bool success;
        const char* key;
    };
    // Loading and unloading an army (117, 118) have success keys without the nws prefix, and a
    // failed 117 falls back to nonews_l. Action 206 gives nonews_l even on success.
    const Case cases[] = {
        {100, true, "nwsfullattack_l"},
        {200, true, "nrindependence_l"},
        {211, true, "nwsrebelsattack_l"},
        {101, true, "nwsartillerybarrage_l"},
        {101, false, "nwfartillerybarrage_l"},
        {117, true, "nw_load_army_l"},
        {118, true, "nw_unload_army_l"},
        {117, false, "nonews_l"},
        {206, true, "nonews_l"},
        {1000, true, "nonews_l"},
        {0, false, "nonews_l"},
    };
    for (const Case& c : cases) EXPECT_EQ(Animations::GetWarGifs(c.action, c.success), c.key) << c.action;
    // Every real action's success picture is a success key.
    for (int action : {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                       119, 201, 202, 203, 204, 205, 207, 208, 209, 210, 212, 213, 214, 215, 216, 217, 218}) {
        // nonews_l fails both prefix checks, so an action that lost its picture shows up here.
        // Actions 117, 118, 200 and 206 are left out of the list because their success keys in the
        // table above do not start with nws.
        EXPECT_EQ(Animations::GetWarGifs(action, true).rfind("nws", 0), 0u) << action;
        EXPECT_EQ(Animations::GetWarGifs(action, false).rfind("nwf", 0), 0u) << action;
    }
}

TEST(Animations, SpyResultKeys) {
    const std::pair<int, const char*> successes[] = {
        {101, "nsmilitaryintelligence_l"}, {201, "nsmilitaryintelligence_l"},
        {213, "nsinvestigate_l"},          {301, "nssatellite_l"},
        {302, "nsuavsuccess_l"},           {1000, "nonews_l"},
    };
    for (const auto& [mission, key] : successes) EXPECT_EQ(Animations::GetSpyGifs(mission, true), key) << mission;
    for (int mission : {102, 103, 104, 105, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212}) {
        const std::string key = Animations::GetSpyGifs(mission, true);
        EXPECT_EQ(key.rfind("ns", 0), 0u) << mission;
        EXPECT_NE(key, "nonews_l") << mission;
    }
    // Missions 208 and 302 have failure keys of their own and are asked before the scripted source
    // is installed, so they add nothing to the draws counted below.
    EXPECT_EQ(Animations::GetSpyGifs(208, false), "nsstealmoneyfail_l");
    EXPECT_EQ(Animations::GetSpyGifs(302, false), "nsuavfail_l");

    platform::ScriptedRandom random;
    // The two scripted numbers serve the next two calls in turn: 0 selects nsspyfail1_l and 1
    // selects nsspyfail2_l.
    random.Ints({0, 1});
    // Declared after random and so destroyed before it; the scope never outlives the source it
    // refers to.
    platform::ScopedRandom scope(random);
    EXPECT_EQ(Animations::GetSpyGifs(101, false), "nsspyfail1_l");
    EXPECT_EQ(Animations::GetSpyGifs(101, false), "nsspyfail2_l");
    // Two failures must use exactly two draws, one each. ASSERT also protects the indexing below
    // from an empty list.
    ASSERT_EQ(random.Draws().size(), 2u);
    EXPECT_EQ(random.Draws()[0].min, 0);
    EXPECT_EQ(random.Draws()[0].max, 2);
}

TEST(Animations, DiplomacyAndOtherKeys) {
    struct Case {
        int action, status;
        const char* key;
    };
    // Action and status choose the key together: action 1 gives different keys for 100 and 200,
    // and nonews_l for status 0. A known status does not help an action without a picture, as 23
    // with 100 shows.
    const Case cases[] = {
        {1, 100, "nrimproverelations_l"},
        {1, 200, "nrimproverelationsno_l"},
        {1, 0, "nonews_l"},
        {15, 300, "nragreeto_l"},
        {2, 200, "nrsourrelations_l"},
        {6, 200, "bringforces_l"},
        {1000, 0, "nonews_l"},
        {23, 100, "nonews_l"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Animations::GetDiplomacyGifs(c.action, c.status), c.key) << c.action << "/" << c.status;
    }
    EXPECT_EQ(Animations::GetOtherGifs(1), "gotgifts_l");
    EXPECT_EQ(Animations::GetOtherGifs(2), "leaderboards_l");
    EXPECT_EQ(Animations::GetOtherGifs(3), "nonews_l");
    EXPECT_EQ(Animations::GetEndGameGifs(1), "gamewin_l");
    EXPECT_EQ(Animations::GetEndGameGifs(0), "gamelost_l");
    // Only result 1 is a win; any other value tested here, not just 0, shows the lost game.
    EXPECT_EQ(Animations::GetEndGameGifs(2), "gamelost_l");
}
