#pragma once
// The war reports: composed each time they are shown, in the current language, from the war record
// on the central state. Each returns the finished text with its written "\n" turned into line
// breaks; right-to-left preparation is the caller's.
#include <string>
#include <string_view>

namespace gridfront {
class LanguageData;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::News {

// The attacker's own report of an action of the human player, as the war results screen shows it
// right after the action. `battleOutcomeRank` is the record's `wBattleResults`.
std::string WarNewsPlayerText(const Zorv_Handler& s, int warActionID, bool resultsWarMission, int battleOutcomeRank);

// The one-line entry of the war news list. `attackID` is the attacking country, `playerID` the human.
std::string WarNewsShortText(int warActionID, bool resultsWarMission, std::string_view attackerName,
                             std::string_view defenderName, int attackID, int playerID);

// The full report as an observer sees it: from the war news, or for an action the human did not make.
std::string WarNewsResultsText(const Zorv_Handler& s, int warActionID, bool resultsWarMission, int battleOutcomeRank);

// The text of a field of the language by its name, for the 24 fields "_GAMETEXT11537" to
// "_GAMETEXT11560"; any other name comes back as "[[name]]". The text is as the file holds it.
std::string GetInnerTextFromStringID(const LanguageData& langData, std::string_view stringId);

}  // namespace gridfront::News
