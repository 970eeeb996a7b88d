/*
 * Flips the sound and screen switches, passes a language choice on, builds the links of the
 * tutorial videos and works out rank and win achievements. A video number picks one address from
 * the settings text, captions are appended for the language, and the finished link can then be
 * opened. The id parser accepts links in that captioned form as well as plain ones. Only the sound
 * switch writes the save itself; the achievement functions leave their bookkeeping to
 * Achievements.
 */
#include "actions/settings_actions.h"

#include <cctype>
#include <sstream>
#include <string_view>
#include <vector>

#include "localisation/language.h"
#include "online/achievements.h"
#include "platform/application.h"
#include "platform/device.h"
#include "platform/log.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "texts/end_game.h"

namespace gridfront::actions {
namespace {

// The caption code the video host knows for each language; English and the ids without one get
// the plain link.
constexpr std::pair<int, std::string_view> kCaptionCodes[] = {
    {2, "ar"},     {3, "he"},  {4, "es"},  {5, "tr"},  {6, "vi"},  {7, "ru"},  {8, "id"},  {9, "ro"},
    {10, "fr"},    {11, "de"}, {12, "nl"}, {13, "it"}, {14, "pt"}, {15, "zh-CN"}, {16, "bn"}, {17, "sk"},
    {18, "fa"},    {19, "el"}, {20, "pl"}, {21, "zh-TW"}, {22, "ur"}, {23, "ka"}, {24, "bs"}, {25, "sr"},
    {26, "ms"},    {27, "hu"}, {28, "cs"}, {29, "lv"}, {30, "az"}, {31, "sq"}, {32, "uz"}, {33, "bg"},
    {34, "hr"},    {35, "th"}, {36, "ko"}, {37, "hi"}, {41, "uk"}, {42, "ja"},
};

constexpr std::string_view kShortLinkPrefix = "youtu.be/";
constexpr std::string_view kWatchLink = "watch?v=";

// The rank achievements: rank reached -> achievement.
constexpr std::pair<int, int> kRankAchievements[] = {{3, 8}, {5, 9}, {7, 10}, {8, 11}, {9, 12}, {10, 13}};
// The win-count achievements: games won -> achievement.
constexpr std::pair<int, int> kWinAchievements[] = {{5, 1},   {15, 2},  {30, 3}, {50, 4},
                                                    {100, 5}, {200, 6}, {300, 7}};

// The setting is one text of addresses separated by white space, and the nth word belongs to video
// n. Dropping a word from the middle therefore moves every later video down by one.
std::vector<std::string> TutorialLinks() {
    std::vector<std::string> links;
    std::istringstream in(GameSettings::Current().tutorialVideos);
    for (std::string link; in >> link;) links.push_back(link);
    return links;
}

// What makes a link an address the system can open: a scheme, "://", a host, and no character
// an address cannot hold. Empty when it is one, else what is wrong with it.
std::string AddressProblem(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return "no scheme";
    // The casts to unsigned char matter: a negative char passed to isalnum is undefined, and below
    // they let one comparison with 0x7f reject every non-ASCII byte.
    for (char c : url.substr(0, scheme))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return "bad scheme";
    const std::string_view rest = url.substr(scheme + 3);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?') return "no host";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' ||
            c == '`' || c == '{' || c == '|' || c == '}' || static_cast<unsigned char>(c) >= 0x7f)
            return "invalid character";
    return {};
}

}  // namespace

bool SwitchSound() {
    PlayerSettingsData& settings = SaveManager::PlayerSettings();
    // The switch flips in memory first, so it stays flipped for the running game even when the
    // save fails and false is returned.
    settings.sound = !settings.sound;
    return SaveManager::Save();
}

void ChooseLanguage(Language& language, int languageId) { language.SetLangugae(languageId); }

bool SwitchScreenSize() {
    platform::IApplication& app = platform::Application::Get();
    app.SetFullScreen(!app.IsFullScreen());
    // Asked again rather than assumed, so the result is the state the application reports after
    // the request.
    return app.IsFullScreen();
}

std::optional<std::string> TutorialVideoLink(int video, int languageId) {
    if (video < 1 || video > kTutorialVideos) return std::nullopt;
    const std::vector<std::string> links = TutorialLinks();
    // Fewer addresses than videos is allowed: with 10 words in the setting, videos 11 to 13 give
    // none.
    if (static_cast<std::size_t>(video) > links.size()) return std::nullopt;
    std::string link = links[static_cast<std::size_t>(video - 1)];
    // Each id stands once in the table, so at most one suffix is added; language 4 appends
    // "?cc_lang_pref=es&cc_load_policy=1".
    for (const auto& [id, code] : kCaptionCodes)
        if (id == languageId) link += "?cc_lang_pref=" + std::string(code) + "&cc_load_policy=1";
    return link;
}

std::optional<std::string> GetYouTubeVideoId(const std::string& url) {
    if (url.find(kShortLinkPrefix) != std::string::npos) {
        // A captioned short link keeps its query on the id; the host reads it all the same.
        return url.substr(url.rfind('/') + 1);
    }
    if (url.find(kWatchLink) == std::string::npos) return std::nullopt;
    if (const std::string problem = AddressProblem(url); !problem.empty()) {
        platform::Log::Warning("Error parsing YouTube URL '" + url + "': " + problem);
        return std::nullopt;
    }
    // This cannot miss, because the watch mark found above contains a '?' itself.
    const auto query = url.find('?');
    std::string_view rest = std::string_view(url).substr(query + 1);
    while (!rest.empty()) {
        // Splitting on '?' as well as '&' copes with captions added to a watch link:
        // "watch?v=abc?cc_lang_pref=es&cc_load_policy=1" yields "abc", where '&' alone would leave
        // the caption query on the id.
        const auto end = rest.find_first_of("?&");
        const std::string_view part = rest.substr(0, end);
        if (part.starts_with("v=")) return std::string(part.substr(2));
        // Without this exit the last part would loop forever: npos + 1 wraps to 0 and nothing
        // would be removed.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return std::nullopt;
}

bool OpenTutorialVideo(const std::string& link) {
    if (link.empty()) return false;
    // The id only tells a video link from any other; on the desktop both open in the browser.
    (void)GetYouTubeVideoId(link);
    platform::Links::Get().Open(link);
    return true;
}

Career CareerOf(int experience) {
    Career career;
    career.rank = EndGame::CommandRankLevelCheck(experience);
    const int need = EndGame::CommandRankLevelNeed(career.rank + 1);
    // At the top rank the need fetched for rank + 1 is ignored and toNextRank keeps its 0. Below
    // it, an experience of 650 against a need of 900 gives 250.
    if (career.rank < EndGame::CommandRanks && experience < need) career.toNextRank = need - experience;
    return career;
}

void CompleteRankAchievement(Zorv_Handler& s, int rank) {
    for (const auto& [reached, achievement] : kRankAchievements)
        if (rank == reached) Achievements::CompleteAchievement(s, achievement);
}

void CompleteWinCountAchievements(Zorv_Handler& s) {
    int won = 0;
    for (const TblPlayerStatus& game : Database::getPlayerStatus()) {
        if (game.GameEndStatus != 1) continue;
        ++won;
        // The running count is compared after each win, so it passes through every threshold
        // exactly: 16 wins complete achievement 1 at the 5th and 2 at the 15th. Testing only the
        // final total for equality would complete neither.
        for (const auto& [count, achievement] : kWinAchievements)
            if (won == count) Achievements::CompleteAchievement(s, achievement);
    }
}

}  // namespace gridfront::actions
