#include "combat/war_catalogue.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/war_text.h"
#include "localisation/language.h"
#include "rules/constants_combat2.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::War {

using wartext::LineBreaks;
using wartext::ReplaceAll;
using wartext::T;

namespace {

namespace C = Constants;

constexpr std::string_view kBlank = "\r\n\r\n";
constexpr std::string_view kBreak = "\r\n";

struct Action {
    int id;
    std::string_view picture;  // under "Images/war/" unless it holds a folder of its own
    int nameText;              // 0: no name
};

// Ids may share a picture or a name, but each id needs a single row: the search stops at the first
// match, so a second row would never be reached. Gaps between ids do no harm, as nothing uses the
// id as an index.
constexpr Action kActions[] = {
    {100, "war102", 10998},
    {101, "war108", 10999},
    {102, "war_commando_attack", 11000},
    {103, "war109", 11001},
    {104, "war110", 11002},
    {105, "war110", 11002},
    {106, "war111", 11003},
    {107, "war_storm__at_sea", 11004},
    {108, "war103", 11005},
    {109, "war103", 11005},
    {110, "war10", 11008},
    {111, "war9", 11009},
    {112, "war9", 11009},
    {113, "war_drones_attack", 11010},
    {114, "war_stealth_attack", 11013},
    {115, "w_apcs", 11011},
    {116, "w_ships", 11012},
    {117, "Images/diplomacy/relations_shipments_coming", 11673},
    {118, "Images/diplomacy/relations_shipments_going", 11674},
    {119, "war110", 10998},
    {200, "war102", 10998},
    {201, "war108", 10999},
    {202, "war_commando_attack", 11000},
    {203, "war110", 11002},
    {204, "war111", 11003},
    {205, "war_stealth_attack", 11013},
    {206, "war_mission", 0},
    {207, "war104", 11006},
    {208, "war106", 11007},
    {209, "war5", 11008},
    {210, "war9", 11009},
    {211, "war102", 10998},
    {212, "war112", 11015},
    {213, "war108", 10999},
    {214, "war110", 11002},
    {215, "war103", 11005},
    {216, "war103", 11005},
    {217, "war5", 11008},
    {218, "war9", 11009},
};

// The pointer leads into the constant table and stays valid for the whole run. An unlisted id such
// as 120 gives nullptr, which callers must test before use.
const Action* Find(int id) {
    for (const Action& a : kActions)
        if (a.id == id) return &a;
    return nullptr;
}

bool OptionView(const Zorv_Handler& s) { return s.optionViewScreen == 777; }

// Texts joined: a number is a text id, anything else is written as it stands.
struct Piece {
    // 0 marks a literal piece, so a piece made from the number 0 adds nothing instead of looking
    // up a text.
    int text = 0;
    // Borrowed, not copied: the characters must last until the Join call that lists the piece has
    // returned.
    std::string_view literal;
    Piece(int id) : text(id) {}                // NOLINT: a text id reads best bare in the tables
    Piece(std::string_view s) : literal(s) {}  // NOLINT
    Piece(const char* s) : literal(s) {}       // NOLINT
};
// Adds no separators of its own, so breaks have to be listed as pieces: {11135, kBlank, 11137}
// gives the first text, a blank line, then the second.
std::string Join(std::initializer_list<Piece> pieces) {
    std::string out;
    for (const Piece& p : pieces) out += p.text != 0 ? T(p.text) : std::string(p.literal);
    return out;
}
std::vector<std::string> EachOf(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(T(id));
    return out;
}

// The paragraphs of an action's explanation as the right-to-left form orders them; empty when the
// action has none. The left-to-right text joins them with blank lines, except where noted.
std::vector<std::string> Paragraphs(int id) {
    // Each element is one unit when the right-to-left form reverses the list. Lines that must keep
    // their order among themselves are therefore joined into a single element, as for 103, while
    // EachOf makes every text an element that can change place.
    const auto B = kBlank;
    const auto L = kBreak;
    switch (id) {
        case 102:
            return EachOf({11041, 11039, 11042, 11045, 11043});
        case 202:
            return EachOf({11041, 11040, 11042, 11045, 11044});
        case 106:
            return EachOf({11041, 11105, 11042, 11045, 11100});
        case 204:
            return EachOf({11041, 11106, 11042, 11045, 11100});
        case 103:
            return {Join({11135, B, 11137, L, 11138, B, 11050, L})};
        case 113:
            return {Join({11190, B, 11197, L, 11198, B, 11199, L})};
        case 104:
        case 105:
        case 203:
        case 214:
            return {T(11051)};
        case 108:
            return EachOf({11140, 11136, 11141, 11142, 11139});
        case 109:
            return EachOf({11143, 11136, 11141, 11144, 11139});
        case 215:
            return EachOf({11145, 11136, 11141, 11146, 11139});
        case 216:
            return EachOf({11147, 11136, 11141, 11148, 11139});
        case 207:
            return EachOf({11233, 11136, 11141, 11231, 11139});
        case 208:
            return EachOf({11214, 11136, 11141, 11215, 11139});
        case 212: {
            std::vector<std::string> out{Join({11236, B, 11237, L, 11245, B, 11244})};
            // The loop keeps the temporary vector alive until it ends, so its strings can be moved
            // out instead of copied. With the joined opening this makes five paragraphs, as for
            // the other bombing actions.
            for (auto& p : EachOf({11136, 11141, 11238, 11139})) out.push_back(std::move(p));
            return out;
        }
        case 110:
        case 209:
        case 217:
            return {Join({11246, L, 11271, B, 11267, B, 11268, L, 11269, B, 11270})};
        case 111:
        case 112:
        case 210:
        case 218:
            return {Join({11294, L, 11271, B, 11267, B, 11295, B, 11259})};
        case 114:
            return EachOf({11364, 11365, 11366, 11367, 11368});
        case 117:
        case 118:
            return {Join({11701, L, 11702, L, 11703}), Join({11704, L, 11705, L, 11706, L, 11707, L, 11708}),
                    Join({11692, L, 11693}), Join({11694, L, 11695, L, 11696}), Join({11697, L, 11698, L, 11699})};
        default:
            return {};
    }
}

// The rule numbers an explanation states, as placeholder and value.
std::vector<std::pair<std::string_view, std::string>> Numbers(const Zorv_Handler& s, int id, bool rightToLeftForm) {
    // Each key must match the marker in the language text letter for letter, odd spellings
    // included, or the marker stays visible to the player.
    const int ballistic = s.Attacker.BallisticMissiles;
    const int submarines = s.Attacker.Submarines;
    const std::string& defender = s.Defender.CountryName;
    auto n = [](long long v) { return std::to_string(v); };
    auto f = [](int v) { return Functions::getFormatedAmount(v); };
    switch (id) {
        case 102:
        case 202:
            // Numbers written bare in these lists go only into the text; changing one alters what
            // the player reads and no calculation.
            return {{"{numberTroops}", n(50)},
                    {"{numberTransportHelicopters}", n(4)},
                    {"{commandoTransportPrecent}", n(20)},
                    {"{turnsLost}", n(1)}};
        case 106:
        case 204:
            return {{"{numberTroops}", n(50)},
                    {"{numberTransportHelicopters}", n(4)},
                    {"{commandoTransportPrecent}", n(20)}};
        case 103:
            return {{"{RequiredHelicopters}", n(48)}, {"{BaseWinChance}", n(45)}};
        case 113:
            return {{"{RequiredDrones}", n(96)}, {"{BaseWinChance}", n(35)}};
        case 108:
        case 109:
        case 215:
        case 216:
            return {{"{InterceptorsRequired}", n(C::BombMilitaryRequiredAttackerInterceptors)},
                    {"{BombersRequired}", n(C::BombMilitaryRequiredAttackerBombers)}};
        case 207:
            // Minimum and maximum become one value joined by a hyphen: 2 and 4 would read "2-4".
            return {{"{InterceptorsRequired}", n(C::BombIndustrialRequiredAttackerInterceptors)},
                    {"{BombersRequired}", n(C::BombIndustrialRequiredAttackerBombers)},
                    {"{turnsHalted}",
                     n(C::BombIndustrialLossMinFactoriesHalted) + "-" + n(C::BombIndustrialLossMaxFactoriesHalted)}};
        case 208:
            return {{"{InterceptorsRequired}", n(C::BombResearchRequiredAttackerInterceptors)},
                    {"{BombersRequired}", n(C::BombResearchRequiredAttackerBombers)}};
        case 212:
            return {{"{InterceptorsRequired}", n(C::BombMilitaryRequiredAttackerInterceptors)},
                    {"{BombersRequired}", n(C::BombMilitaryRequiredAttackerBombers)},
                    {"{HitChance}", n(C::OperationBlackjackHitChanceBombersPrecentBallistic)},
                    {"{MaxMissiles}", n(C::OperationBlackjackLossMaxCaseHitBallisticMissiles)}};
        case 110:
        case 209:
        case 217:
            return {{"{totalBallisticAttack}", f(ballistic)},
                    {"{hitChance}", f(C::BallisticAttackPrecentHitChance)},
                    {"{maxCanHitTroops}", f(C::BallisticAttackLossMaxCaseHitTroops)}};
        case 111:
        case 112:
        case 210:
        case 218:
            return {{"{totalBallisticAttack}", f(ballistic)}, {"{hitChance}", f(C::NuclearAttackPrecentHitChance)}};
        case 114:
            return {{"{detectionChance}", n(30)}};
        case 205: {
            std::vector<std::pair<std::string_view, std::string>> out{{"{defenderCountry}", defender},
                                                                      {"{detectionChance}", f(35)},
                                                                      {"{skirmishWinChanceBase}", f(35)},
                                                                      {"{missileHitChance}", f(70)},
                                                                      {"{hitAntiBallistic}", f(12)}};
            // The submarine count is withheld only from the left-to-right form in the option view.
            // Passing a value whose marker is absent changes nothing.
            if (rightToLeftForm || !OptionView(s)) out.emplace_back("{totalSubmarines}", f(submarines));
            return out;
        }
        case 107: {
            // The option view has no source cell to count, so no values are given; both forms also
            // drop text 11316 there.
            if (OptionView(s)) return {};
            const CellCopy& source = s.TileSource;
            return {{"{totalAircraftCarriers}", n(source.dataAircraftCarriers)},
                    {"{totalInterceptor}", n(source.dataInterceptors)},
                    {"{totalBombers}", n(source.dataBombers)},
                    {"{totalBattleships}", n(source.dataBattleships)},
                    {"{totalSubmarines}", n(source.dataSubmarines)}};
        }
        case 117:
        case 118:
            return {{"{minShips}", n(20)}};
        default:
            return {};
    }
}

std::string Filled(const Zorv_Handler& s, std::string text, int id, bool rightToLeftForm) {
    // Replacement runs in list order over the whole text, so a value already put in is searched
    // again for the markers that follow. An id without numbers gets its text back unchanged.
    for (const auto& [placeholder, value] : Numbers(s, id, rightToLeftForm)) ReplaceAll(text, placeholder, value);
    return text;
}

std::string JoinAll(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes only between parts: three parts get two, one part gets none, and an
        // empty list gives an empty string.
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// Descending order serves the right-to-left form: steps run from 4 to 1 and text 11322 moves from
// the start to the end. Only whole steps change place; inside a step the number still follows text
// 11317.
std::string StormSteps(bool descending) {
    const auto B = kBlank;
    if (descending)
        return Join(
            {11317, "4: ", 11321, B, 11317, "3: ", 11320, B, 11317, "2: ", 11319, B, 11317, "1: ", 11318, B, 11322});
    return Join(
        {11322, kBreak, 11317, "1: ", 11318, B, 11317, "2: ", 11319, B, 11317, "3: ", 11320, B, 11317, "4: ", 11321});
}

std::string SubmarineStrikeDetail() { return Join({11309, kBreak, 11310, kBreak, 11311, kBreak, 11312}); }

}  // namespace

// A picture with a slash is already a whole path, so 117 keeps its diplomacy folder, while 100
// becomes "Images/war/war102". An unlisted id gets the same picture as 206.
std::string GetWarActionSprite(int actionID) {
    const Action* a = Find(actionID);
    if (a == nullptr) return "Images/war/war_mission";
    if (a->picture.find('/') != std::string_view::npos) return std::string(a->picture);
    return "Images/war/" + std::string(a->picture);
}

std::string GetWarActionText(int actionID) {
    const Action* a = Find(actionID);
    // 206 is listed but has no name, so it ends here just like an unlisted id.
    if (a == nullptr || a->nameText == 0) return "???";
    return LineBreaks(T(a->nameText));
}

std::string GetWarMissionExplainTextLTR(const Zorv_Handler& s, int missionID) {
    std::string text;
    if (missionID == 107) {
        text = OptionView(s) ? Join({11315, kBlank}) : Join({11315, kBlank, 11316, kBlank});
        text += StormSteps(false);
    } else if (missionID == 205) {
        // Text 11313 follows after a single break here; the right-to-left form sets it apart with
        // a blank line.
        text = OptionView(s) ? T(11307) : Join({11307, kBreak, 11313});
        text += std::string(kBlank) + T(11308) + std::string(kBlank) + SubmarineStrikeDetail();
    } else {
        const auto paragraphs = Paragraphs(missionID);
        if (paragraphs.empty()) return "???";
        text = JoinAll(paragraphs, kBlank);
        // Only this form ends the shipment texts with an extra blank line.
        if (missionID == 117 || missionID == 118) text += kBlank;
    }
    // Values go in before line breaks are converted, so a written "\n" inside a value becomes a
    // break too.
    return LineBreaks(Filled(s, std::move(text), missionID, false));
}

std::string GetWarMissionExplainTextRTL(const Zorv_Handler& s, int missionID) {
    std::vector<std::string> entries;
    if (missionID == 107) {
        entries.push_back(T(11315));
        if (!OptionView(s)) entries.push_back(T(11316));
        // The reversal below moves whole entries and cannot reorder the steps inside one, so they
        // are requested already counting down.
        entries.push_back(StormSteps(true));
    } else if (missionID == 205) {
        std::vector<std::string> pieces{T(11307)};
        if (!OptionView(s)) pieces.push_back(T(11313));
        pieces.push_back(T(11308));
        pieces.push_back(SubmarineStrikeDetail());
        // Joined into one entry, so the reversal leaves these pieces in their order, unlike the
        // storm's separate entries.
        entries.push_back(JoinAll(pieces, kBlank));
    } else {
        entries = Paragraphs(missionID);
        if (entries.empty()) entries.push_back("???");
    }
    for (auto& e : entries) e = Filled(s, std::move(e), missionID, true);
    // The current language decides here, not the choice of this function: in a left-to-right
    // language the entries stay as listed.
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) std::reverse(entries.begin(), entries.end());
    return LineBreaks(JoinAll(entries, kBlank));
}

bool showAsStealthAttack(int warActionID, bool resultsWarMission) {
    // Both conditions must hold to hide the attacker: 102 with a true result gives false, while
    // 102 with a false result, or 113 with either, gives true.
    const bool stealthy = warActionID == 102 || warActionID == 106 || warActionID == 114 || warActionID == 202 ||
                          warActionID == 204 || warActionID == 205;
    return !(stealthy && resultsWarMission);
}

}  // namespace gridfront::War
