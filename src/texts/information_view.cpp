/*
 * Builds the picture path, title and text blocks for one technology view. Each text request passes
 * the Valid check first, then finds its language id in a small table or by arithmetic on the view
 * number, has any placeholder filled from the state or the rules' constants, and ends in
 * wartext::LineBreaks. The eight optionTextInfo functions differ in nothing but the letter they
 * hand to Info, so a rule about a block belongs in Block. The state is read through a const
 * reference and nothing is kept between calls.
 */
#include "texts/information_view.h"

#include <array>
#include <string_view>

#include "combat/spy.h"
#include "combat/war_text.h"
#include "rules/constants.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::InformationView {

namespace {

using wartext::ReplaceAll;
using wartext::T;

constexpr int kViews = 24;
// View 5 has no name here, so Blackout restarts the count at 6 and SafeBank ends at 8. HeadingOf
// and Block compare these values as ranges, so their numeric order matters.
enum View { MilitaryIndustry = 1, CommandNetwork, LogisticsNetwork, Espionage, Blackout = 6, EliteGuards, SafeBank };

// Entry i belongs to view i + 1: view 6 takes index 5, "t_blackout". An initializer with too few
// names would still compile and leave empty ones at the end.
constexpr std::array<std::string_view, kViews> kPictures = {
    "t_militaryindustry", "t_command_network", "t_logistics_network", "t_spy",         "t_antispy",
    "t_blackout",         "t_uzbekguards",     "t_safebank",          "t_troops",      "t_apcs",
    "t_tanks",            "t_artillery",       "t_antiair",           "t_uavs",        "t_transport_helicopter",
    "t_helicopters",      "t_jets",            "t_bomber",            "t_transport_ship", "t_ships",
    "t_submarines",       "t_aircraftcarriers", "t_atom",             "t_space",
};

// Title and block A of views 1..8, 23 and 24; views 9..22 (the unit technologies) run in pairs.
struct Heading {
    int title, blockA;
};
constexpr std::array<Heading, 8> kFirstViews = {{
    {10236, 10237},
    {10245, 10246},
    {10248, 10249},
    {10251, 10252},
    {10254, 10255},
    {10256, 10257},
    {10258, 10259},
    {10263, 10264},
}};
constexpr Heading kNuclearWarHead = {10218, 10293};
constexpr Heading kSatellite = {10591, 10592};

constexpr int kIndustryLevelWord = 10235;
// Seven levels use 10238 to 10244; 10245 is already the title of view 2, so a further level could
// not just take the next id.
constexpr int kIndustryUnlocks = 10238;  // level 1; the next levels follow in order
constexpr int kIndustryLevels = 7;       // blocks B..H

bool Valid(int screen, int view) { return screen == TechnologyScreen && view >= 1 && view <= kViews; }

// Needs a view that passed Valid: view 0 would wrap to a huge index in the first branch. Views 23
// and 24 must be caught before the formula, which serves 9 to 22; view 12 gives 10265 + 2 * 3 =
// 10271 for the title and 10272 for block A.
Heading HeadingOf(int view) {
    if (view <= SafeBank) return kFirstViews[static_cast<std::size_t>(view - 1)];
    if (view == 23) return kNuclearWarHead;
    if (view == 24) return kSatellite;
    const int title = 10265 + 2 * (view - 9);
    return {title, title + 1};
}

// Any view but Blackout and EliteGuards gets the safe bank's time, so the caller must check for a
// protection first, as Block does.
int ProtectionTime(int view) {
    return view == Blackout      ? Constants::BlackoutProtectionTime
           : view == EliteGuards ? Constants::UzbekGuardsProtectionTime
                                 : Constants::SafeBankProtectionTime;
}

int TurnsLeft(const Zorv_Handler& s, int view) {
    return view == Blackout ? s.X.TechBlackout : view == EliteGuards ? s.X.TechUzbekGuards : s.X.TechSafeBank;
}

// The country whose numbers a view shows: the one preparing a mission, else the human.
const PlayerCopy& Shown(const Zorv_Handler& s) { return s.Attacker.PlayerID >= 1 ? s.Attacker : s.X; }

std::string Filled(int id, std::string_view placeholder, const std::string& value) {
    std::string text = T(id);
    ReplaceAll(text, placeholder, value);
    return text;
}

// Block 'A' .. 'H' of a valid view, before line breaks.
std::string Block(const Zorv_Handler& s, int view, char block) {
    const bool isProtection = view >= Blackout && view <= SafeBank;
    if (block == 'A') {
        const int id = HeadingOf(view).blockA;
        return isProtection ? Filled(id, "{numberOfTurns}", std::to_string(ProtectionTime(view))) : T(id);
    }
    const int extra = block - 'B';  // 0 for B
    // Returns for each letter from B to H. Block D has extra 2, so it shows level 3 and text
    // 10240.
    if (view == MilitaryIndustry)
        return T(kIndustryLevelWord) + " " + std::to_string(extra + 1) + " " + T(kIndustryUnlocks + extra);
    if (view == CommandNetwork && block == 'B') return Filled(10247, "{unitsNumber}", "1");
    if (view == CommandNetwork && block == 'C')
        return T(10620) + ": " + Functions::getFormatedAmount(CommanderLimit(s.X.TechCommandNetwork));
    if (view == LogisticsNetwork && block == 'B')
        return Filled(10250, "{warActions}", Functions::getFormatedAmount(Shown(s).TechLogisticsNetwork));
    if (view == Espionage && block == 'B')
        return Filled(10253, "{spyActions}", std::to_string(Spy::GetMaxSpyActions(Shown(s).TechEspionage)));
    if (isProtection && block == 'B') return Filled(10262, "{numberOfTurns}", std::to_string(TurnsLeft(s, view)));
    return {};
}

std::string Info(const Zorv_Handler& s, int screen, int view, char block) {
    // This check has to come before Block, because HeadingOf indexes a table without testing the
    // view number again.
    if (!Valid(screen, view)) return "???";
    return wartext::LineBreaks(Block(s, view, block));
}

static_assert(kIndustryLevels == 'H' - 'B' + 1, "one block per military industry level");

}  // namespace

int CommanderLimit(int commandNetworkLevel) {
    // A level of zero or below adds nothing, so the limit does not fall under the base; level 3
    // gives the base plus 3.
    return Constants::CommandNetworkBase + (commandNetworkLevel > 0 ? commandNetworkLevel : 0);
}

std::string optionImage(int optionViewScreen, int optionViewText) {
    // An invalid address falls back to index 0, so the caller gets a picture path in every case.
    const std::size_t i = Valid(optionViewScreen, optionViewText) ? static_cast<std::size_t>(optionViewText - 1) : 0;
    return "Images/technology/" + std::string(kPictures[i]);
}

std::string optionTitleText(int optionViewScreen, int optionViewText) {
    if (!Valid(optionViewScreen, optionViewText)) return "???";
    return wartext::LineBreaks(T(HeadingOf(optionViewText).title));
}

std::string optionTextInfoA(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'A'); }
std::string optionTextInfoB(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'B'); }
std::string optionTextInfoC(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'C'); }
std::string optionTextInfoD(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'D'); }
std::string optionTextInfoE(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'E'); }
std::string optionTextInfoF(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'F'); }
std::string optionTextInfoG(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'G'); }
std::string optionTextInfoH(const Zorv_Handler& s, int screen, int view) { return Info(s, screen, view, 'H'); }

}  // namespace gridfront::InformationView
