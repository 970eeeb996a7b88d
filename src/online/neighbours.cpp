#include "online/neighbours.h"

#include "localisation/text.h"

namespace gridfront {
namespace {

OnlineNeighbours Defaults() {
    OnlineNeighbours n;
    n.text = [](int id) { return GameText("_GAMETEXT" + std::to_string(id)); };
    n.currentLanguage = [] { return 1; };
    const auto none = [](int) { return std::string(); };
    n.MapTitleText = none;
    n.MapTypeText = none;
    n.MapSizeText = none;
    n.selectedMapTextSize = [](int) { return 1; };
    n.GetMapInfo = [](int) { return OnlineMapInfo{}; };
    n.GetSpyMissionText = none;
    n.GetSpyMissionExplainText1 = none;
    n.GetSpyMissionExplainText2 = none;
    n.GetSpySuccessRateExplainText1 = none;
    n.GetSpyMissionCost = [](int) { return 0; };
    n.GetWarMissionExplainTextLTR = none;
    n.GetWarMissionExplainTextRTL = none;
    n.difficultyTitleText = none;
    n.CommandRankLevelText = none;
    return n;
}

}  // namespace

OnlineNeighbours& Neighbours() {
    static OnlineNeighbours table = Defaults();
    return table;
}

void ResetNeighbours() { Neighbours() = Defaults(); }

bool IsRightToLeftLanguage(int languageID) {
    return languageID == 2 || languageID == 3 || languageID == 18 || languageID == 22;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

std::string LineBreaks(std::string text) { return ReplaceAll(std::move(text), "\\n", "\n"); }

}  // namespace gridfront
