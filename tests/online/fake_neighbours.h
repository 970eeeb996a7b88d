/*
 * Fills the lookup table behind Neighbours() with functions whose results can be predicted from
 * their arguments, so that expected texts can be written out by hand in the tests.
 */
#pragma once
// Lookups that name what they were asked for, so a composed text shows what each bit of it came from.
#include <string>

#include "online/neighbours.h"

namespace gridfront::fakes {

// Starts from ResetNeighbours, so calling it again replaces what an earlier call or a test had
// set; tests do this to switch language. The texts with a {placeholder} are those the code under
// test must fill in, and other ids come back as "<id>".
inline void InstallNamingNeighbours(int language = 1) {
    ResetNeighbours();
    OnlineNeighbours& n = Neighbours();
    n.text = [](int id) {
        switch (id) {
            case 11881: return std::string("Unlock {mapName}");
            case 11914: return std::string("Win {numberOfGames} games");
            case 11915: return std::string("Win on {difficultyLevel}");
            case 11919: return std::string("Hold {numberOfResources} sites");
            case 11666: return std::string("Reward: {tokensNumber} tokens");
            default: return "<" + std::to_string(id) + ">";
        }
    };
    // The language is captured by value, because the lambda outlives this call.
    n.currentLanguage = [language] { return language; };
    n.MapTitleText = [](int m) { return "map " + std::to_string(m); };
    n.MapTypeText = [](int t) { return "type " + std::to_string(t); };
    n.MapSizeText = [](int c) { return "size " + std::to_string(c); };
    n.selectedMapTextSize = [](int m) { return m >= 22 && m <= 23 ? 4 : m >= 16 && m <= 21 ? 3 : 2; };
    // Each field gets a different multiple of the map number, so swapped fields show up: map 4
    // gives 1 (4 % 4 + 1), 4, 40 and 4000. Outside 1 to 23 the result is a default OnlineMapInfo.
    n.GetMapInfo = [](int m) {
        if (m < 1 || m > 23) return OnlineMapInfo{};
        return OnlineMapInfo{m % 4 + 1, m, 10 * m, 1000 * m};
    };
    n.GetSpyMissionText = [](int m) { return "spy " + std::to_string(m); };
    n.GetSpyMissionExplainText1 = [](int m) { return "first " + std::to_string(m); };
    n.GetSpyMissionExplainText2 = [](int m) { return "second " + std::to_string(m); };
    n.GetSpySuccessRateExplainText1 = [](int m) { return "rate " + std::to_string(m); };
    n.GetSpyMissionCost = [](int m) { return 1000 * m; };
    n.GetWarMissionExplainTextLTR = [](int a) { return "ltr " + std::to_string(a); };
    n.GetWarMissionExplainTextRTL = [](int a) { return "rtl " + std::to_string(a); };
    n.difficultyTitleText = [](int d) { return "difficulty " + std::to_string(d); };
    n.CommandRankLevelText = [](int r) { return "rank " + std::to_string(r); };
}

}  // namespace gridfront::fakes
