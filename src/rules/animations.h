#pragma once
// Keys of the animated pictures that the result and news screens play: a screen shows the first
// sheet of its list whose texture name contains the key.
#include <string>

namespace gridfront::Animations {

// "nonews_l": nothing to show.
inline constexpr const char* NoNews = "nonews_l";

// "gamewin_l" for a victory (1), "gamelost_l" otherwise.
std::string GetEndGameGifs(int gameEndStatus);
// The result of a spy mission. A failure without a picture of its own picks one of the two
// general failure pictures at even odds (one random draw).
std::string GetSpyGifs(int spyMissionID, bool resultsSpyMission);
// The result of a war action.
std::string GetWarGifs(int warActionID, bool resultsWarMission);
// A diplomatic action 1..22 with its status (100 accepted, 200 refused, 300 awaiting the human's
// answer, anything else one-sided).
std::string GetDiplomacyGifs(int relationsSelected, int status);
// 1 gifts, 2 leaderboards.
std::string GetOtherGifs(int gifNumber);

}  // namespace gridfront::Animations
