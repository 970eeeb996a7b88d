// gridfront-texts: the commands of the relations, spy, info, endgame and rank texts.
//
// Each sets up the record its text reads, in a small game of three countries (the human's and
// two computer countries), and prints the text as the screen would show it, line breaks included.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands.h"
#include "localisation/text.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "texts/end_game.h"
#include "texts/information_view.h"
#include "texts/relations_news.h"
#include "texts/spy_news.h"

namespace textstool {

namespace {

constexpr const char* kHuman = "Kestria";
constexpr const char* kFirstRival = "Norland";
constexpr const char* kSecondRival = "Ostmark";

std::optional<int> Number(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

int Usage(const char* line) {
    std::fprintf(stderr, "usage: gridfront-texts %s\n", line);
    return 2;
}

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// The leading numbers of a command, then its options, each "--NAME VALUE".
struct Words {
    std::vector<int> numbers;
    std::vector<std::pair<std::string, std::string>> options;
};

std::optional<Words> Read(const Args& args, std::size_t numbers, std::initializer_list<std::string_view> names) {
    if (args.size() < numbers) return std::nullopt;
    Words words;
    for (std::size_t i = 0; i < numbers; ++i) {
        const auto n = Number(args[i]);
        if (!n) return std::nullopt;
        words.numbers.push_back(*n);
    }
    for (std::size_t i = numbers; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || !args[i].starts_with("--")) return std::nullopt;
        const std::string name = args[i].substr(2);
        bool known = false;
        for (std::string_view n : names) known = known || n == name;
        if (!known) return std::nullopt;
        words.options.emplace_back(name, args[i + 1]);
    }
    return words;
}

// The value of an option, or its default.
std::string Option(const Words& words, std::string_view name, std::string fallback) {
    for (const auto& [n, value] : words.options)
        if (n == name) return value;
    return fallback;
}

// Three countries saved in the tool's own data folder: player 1 is the human.
void ThreeCountries(gridfront::Zorv_Handler& s) {
    const char* names[] = {kHuman, kFirstRival, kSecondRival};
    for (int id = 1; id <= 3; ++id) {
        gridfront::TblPlayerData row;
        row.PlayerID = id;
        row.IsHuman = id == 1 ? 1 : 0;
        row.Flag = id;
        row.MapNumberPlayers = 3;
        row.CountryName = names[id - 1];
        gridfront::Database::addPlayerData(row);
    }
    s.getPlayerDataX(1);
}

}  // namespace

//   relations NEWS STATUS [--to you|rival] [--money N] [--third ID]
int RunRelations(const Args& args, gridfront::Zorv_Handler& s) {
    constexpr const char* kLine = "relations NEWS STATUS [--to you|rival] [--money N] [--third 0..3]";
    const auto words = Read(args, 2, {"to", "money", "third"});
    if (!words) return Usage(kLine);
    ThreeCountries(s);
    const std::string to = Option(*words, "to", "you");
    if (to != "you" && to != "rival") return Usage(kLine);
    const bool toYou = to == "you";
    const auto money = Number(Option(*words, "money", "250000"));
    // The third country of a demand to declare war: the one not taking part.
    const auto third = Number(Option(*words, "third", toYou ? "3" : "1"));
    if (!money || !third) return Usage(kLine);
    s.relationsDataA = *money;
    s.relationsDataB = *third;
    // A computer country acts towards the human, or towards the other computer country.
    s.relationsSenderCountryID = 2;
    s.relationsSenderName = kFirstRival;
    s.relationsTargetCountryID = toYou ? 1 : 3;
    s.relationsTargetName = toYou ? kHuman : kSecondRival;
    Print(gridfront::News::RelationsNewsText(s, words->numbers[0], words->numbers[1]));
    return 0;
}

//   spy MISSION RESULT [--by you|rival] [--a N] [--b N] [--c TEXT] [--d TEXT]
int RunSpy(const Args& args, gridfront::Zorv_Handler& s) {
    constexpr const char* kLine = "spy MISSION RESULT [--by you|rival] [--a N] [--b N] [--c TEXT] [--d TEXT]";
    const auto words = Read(args, 2, {"by", "a", "b", "c", "d"});
    if (!words || (words->numbers[1] != 0 && words->numbers[1] != 1)) return Usage(kLine);
    ThreeCountries(s);
    const int mission = words->numbers[0];
    const std::string by = Option(*words, "by", "you");
    if (by != "you" && by != "rival") return Usage(kLine);
    const bool byYou = by == "you";
    // What a mission of this kind leaves in the record, so the report reads as in a game.
    struct Sample {
        int mission, a, b;
    };
    constexpr Sample kSamples[] = {{102, 450, 0},   {105, 1, 1250000}, {202, 1, 3},      {205, 1, 12},
                                   {206, 3, 2},     {207, 1, 2350000}, {208, 1, 410000}, {209, 1, 2},
                                   {210, 1, 40},    {212, 1, 10},      {301, 2, 0},      {302, 1, 0}};
    int a = 1, b = 0;
    for (const Sample& sample : kSamples)
        if (sample.mission == mission) {
            a = sample.a;
            b = sample.b;
        }
    // The names in the record are the spied country's (a commander's for 103 and 105; 209 names the
    // spied country and the one it was turned against).
    const char* spied = byYou ? kFirstRival : kHuman;
    const auto dataA = Number(Option(*words, "a", std::to_string(a)));
    const auto dataB = Number(Option(*words, "b", std::to_string(b)));
    if (!dataA || !dataB) return Usage(kLine);
    s.spyDataA = *dataA;
    s.spyDataB = *dataB;
    s.spyDataC = Option(*words, "c", mission == 103 || mission == 105 ? gridfront::GameText("_GENERALNAME1") : spied);
    s.spyDataD = Option(*words, "d", mission == 209 ? kSecondRival : spied);
    s.spyMissionID = mission;
    s.resultsSpyMission = words->numbers[1] == 1;
    s.spyPrimaryCountryID = byYou ? 1 : 2;
    s.spyTargetCountryID = byYou ? 2 : 1;
    Print(gridfront::News::SpyNewsText(s, mission, s.resultsSpyMission));
    return 0;
}

//   info SCREEN VIEW [--level N]
int RunInfo(const Args& args, gridfront::Zorv_Handler& s) {
    constexpr const char* kLine = "info SCREEN VIEW [--level N]   N: the view's technology level (or turns left)";
    const auto words = Read(args, 2, {"level"});
    if (!words) return Usage(kLine);
    ThreeCountries(s);
    // A new game's levels.
    s.X.TechCommandNetwork = 1;
    s.X.TechLogisticsNetwork = 1;
    s.X.TechEspionage = 1;
    s.X.TechSafeBank = 3;
    const int screen = words->numbers[0];
    const int view = words->numbers[1];
    for (const auto& [name, value] : words->options) {
        const auto n = Number(value);
        if (!n) return Usage(kLine);
        int* levels[] = {nullptr,
                         &s.X.TechMilitaryIndustry,
                         &s.X.TechCommandNetwork,
                         &s.X.TechLogisticsNetwork,
                         &s.X.TechEspionage,
                         &s.X.TechCounterEspionage,
                         &s.X.TechBlackout,
                         &s.X.TechUzbekGuards,
                         &s.X.TechSafeBank};
        if (view >= 1 && view <= 8) *levels[view] = *n;
    }
    namespace I = gridfront::InformationView;
    Print(I::optionImage(screen, view));
    Print(I::optionTitleText(screen, view));
    using Block = std::string (*)(const gridfront::Zorv_Handler&, int, int);
    for (Block block : {&I::optionTextInfoA, &I::optionTextInfoB, &I::optionTextInfoC, &I::optionTextInfoD,
                        &I::optionTextInfoE, &I::optionTextInfoF, &I::optionTextInfoG, &I::optionTextInfoH}) {
        const std::string text = block(s, screen, view);
        if (!text.empty()) Print(text);
    }
    return 0;
}

//   endgame STATUS TOTAL CONTROLLED
int RunEndgame(const Args& args, gridfront::Zorv_Handler&) {
    const auto words = Read(args, 3, {});
    if (!words) return Usage("endgame STATUS TOTAL CONTROLLED   STATUS 1 won, 2 lost");
    const int status = words->numbers[0];
    namespace E = gridfront::EndGame;
    Print(E::endGameStatusText(status));
    Print(E::endGameText(status, words->numbers[1], words->numbers[2]));
    Print(E::endGameRandomText());
    Print(E::sTotalCanControlLandText(words->numbers[1]));
    Print(E::sTotalTilesText(words->numbers[2]));
    return 0;
}

//   rank EXPERIENCE
int RunRank(const Args& args, gridfront::Zorv_Handler&) {
    const auto words = Read(args, 1, {});
    if (!words || args.size() != 1) return Usage("rank EXPERIENCE");
    namespace E = gridfront::EndGame;
    const int rank = E::CommandRankLevelCheck(words->numbers[0]);
    std::printf("rank %d: ", rank);
    Print(E::CommandRankLevelText(rank));
    if (rank < E::CommandRanks) {
        std::printf("next, rank %d at %d experience: ", rank + 1, E::CommandRankLevelNeed(rank + 1));
        Print(E::CommandRankLevelText(rank + 1));
    }
    return 0;
}

}  // namespace textstool
