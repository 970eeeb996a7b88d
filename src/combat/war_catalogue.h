#pragma once
// The fixed catalogue of war actions: picture, name and the explanation that states each action's
// rule numbers, in a left-to-right and a right-to-left form; and when an attacker stays unnamed.
//
// Ids 100..119 aim at a stack or a cell, 200..218 at a country's city or resource site; 100, 119,
// 200 and 211 are the battles of a move into an enemy cell, 115 and 116 mines struck on the way.
#include <string>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::War {

std::string GetWarActionSprite(int actionID);  // the picture's path
std::string GetWarActionText(int actionID);
// The numbers of the country's own forces come from the Attacker and Defender copies and the storm's
// source counts; the option catalogue's view (`optionViewScreen` 777) leaves them out.
std::string GetWarMissionExplainTextLTR(const Zorv_Handler& s, int missionID);
// The same paragraphs, in reverse order when the current language reads right to left; the
// screens then prepare each line for display.
std::string GetWarMissionExplainTextRTL(const Zorv_Handler& s, int missionID);
// False when a successful stealth-type action keeps its attacker hidden.
bool showAsStealthAttack(int warActionID, bool resultsWarMission);

}  // namespace gridfront::War
