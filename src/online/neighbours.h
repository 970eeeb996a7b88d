#pragma once
// What the option catalogue and the achievements read from other parts of the game: map titles
// and sizes, spy and war explanations, difficulty and rank names, the current language. They are
// reached through this one table so that the catalogue can be built and tested on its own; the
// game fills it once at start with the real lookups (src/game/neighbours_wiring.h).
#include <functional>
#include <string>
#include <string_view>


namespace gridfront {

// The numbers of one map catalogue row that the catalogue shows (all 0 for a map id without a row).
struct OnlineMapInfo {
    int MapType = 0;
    int MapPlayers = 0;
    int MapResources = 0;
    int MapTotalTiles = 0;
};

struct OnlineNeighbours {
    std::function<std::string(int id)> text;  // the current language's _GAMETEXT<id>
    std::function<int()> currentLanguage;     // the current language id

    std::function<std::string(int mapID)> MapTitleText;
    std::function<std::string(int mapType)> MapTypeText;
    std::function<std::string(int sizeClass)> MapSizeText;
    std::function<int(int mapID)> selectedMapTextSize;
    std::function<OnlineMapInfo(int mapID)> GetMapInfo;

    std::function<std::string(int missionID)> GetSpyMissionText;
    std::function<std::string(int missionID)> GetSpyMissionExplainText1;
    std::function<std::string(int missionID)> GetSpyMissionExplainText2;
    std::function<std::string(int missionID)> GetSpySuccessRateExplainText1;
    std::function<int(int missionID)> GetSpyMissionCost;

    std::function<std::string(int actionID)> GetWarMissionExplainTextLTR;
    std::function<std::string(int actionID)> GetWarMissionExplainTextRTL;

    std::function<std::string(int difficulty)> difficultyTitleText;
    std::function<std::string(int rank)> CommandRankLevelText;
};

// The table in use; until the game wires it every lookup answers empty (or 0, language 1).
OnlineNeighbours& Neighbours();
// Puts every lookup back to its unwired answer.
void ResetNeighbours();


}  // namespace gridfront
