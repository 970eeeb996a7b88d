#pragma once
// What the player changes on the settings road: the sound switch, the language, the window or full
// screen, the tutorial videos he opens, and the career achievements the history screen completes.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screens, the tools and the tests alike; what it carries out it saves and says so.
#include <optional>
#include <string>

namespace gridfront {
class Language;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::actions {

// Turns all music and effects off when they are on and on when they are off, and writes the save
// (true when the file was written). The screen stops what plays first.
bool SwitchSound();

// Makes a language of the menu current on every screen and keeps it for the next starts; an id
// that is not a language of the game gives English.
void ChooseLanguage(Language& language, int languageId);

// Between a window and full screen; true when the display is full screen afterwards.
bool SwitchScreenSize();

// The thirteen tutorial videos, in the menu's order.
inline constexpr int kTutorialVideos = 13;
// The web link of video 1..13 with captions in the language where the video host offers them;
// none for any other number or a video without an address.
std::optional<std::string> TutorialVideoLink(int video, int languageId);
// The id of a video host's link: the last path segment of a short link, else the "v" value of a
// watch link's query; none for any other link. A watch link that is not a well-formed address is
// logged once and gives none.
std::optional<std::string> GetYouTubeVideoId(const std::string& url);
// Opens a tutorial video in the browser (there is no video app on the desktop, so no wait for
// one); an empty link does nothing. True when a link was opened.
bool OpenTutorialVideo(const std::string& link);

// The career head of the history screen.
struct Career {
    int rank = 1;        // 1..10
    int toNextRank = 0;  // the experience still needed, 0 at the highest rank
};
Career CareerOf(int experience);
// The career achievements, each completed unless claimed or completed before, the last one
// completed being the one to announce: the achievement of the command rank reached (ranks 3, 5,
// 7, 8, 9 and 10; a rank passed by is not completed later)...
void CompleteRankAchievement(Zorv_Handler& s, int rank);
// ...and those of 5, 15, 30, 50, 100, 200 and 300 games won among the finished games kept.
void CompleteWinCountAchievements(Zorv_Handler& s);

}  // namespace gridfront::actions
