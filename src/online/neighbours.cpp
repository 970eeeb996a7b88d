#include "online/neighbours.h"

namespace gridfront {
namespace {

// Until the game wires the table (src/game), every lookup answers empty, so the catalogue and the
// achievements never call an empty function.
OnlineNeighbours Unwired() {
    OnlineNeighbours n;
    const auto noText = [](int) { return std::string(); };
    const auto zero = [](int) { return 0; };
    n.text = noText;
    n.currentLanguage = [] { return 1; };
    n.MapTitleText = noText;
    n.MapTypeText = noText;
    n.MapSizeText = noText;
    n.selectedMapTextSize = zero;
    n.GetMapInfo = [](int) { return OnlineMapInfo{}; };
    n.GetSpyMissionText = noText;
    n.GetSpyMissionExplainText1 = noText;
    n.GetSpyMissionExplainText2 = noText;
    n.GetSpySuccessRateExplainText1 = noText;
    n.GetSpyMissionCost = zero;
    n.GetWarMissionExplainTextLTR = noText;
    n.GetWarMissionExplainTextRTL = noText;
    n.difficultyTitleText = noText;
    n.CommandRankLevelText = noText;
    return n;
}

}  // namespace

OnlineNeighbours& Neighbours() {
    static OnlineNeighbours table = Unwired();
    return table;
}

void ResetNeighbours() { Neighbours() = Unwired(); }

}  // namespace gridfront
