/*
 * Composes the report of one spy mission from a table row and the spy fields of the state.
 * SpyNewsText reduces the outcome and the reader to one Report bit; missions 301 and 302 then pick
 * a text by what was found, while the others take their row in kMissions, choose its text and fill
 * the placeholders whose mask contains that bit. The spyData fields have no fixed meaning: the
 * mission decides how they are read, so the loaded record must belong to the id passed in.
 */
#include "texts/spy_news.h"

#include <array>
#include <string_view>

#include "combat/spy.h"
#include "combat/war_text.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::News {

namespace {

using wartext::ReplaceAll;
using wartext::T;

// The four reports of a mission, as bits, so one fill can name the reports it belongs to.
enum Report : unsigned {
    // Each single report is its own power of two, so masks combine with | and & tests membership;
    // Every is 15. A further report would need the next free bit, 16, and its own case in Index.
    SuccessOwn = 1,
    SuccessOther = 2,
    FailureOwn = 4,
    FailureOther = 8,
    Success = SuccessOwn | SuccessOther,
    Own = SuccessOwn | FailureOwn,
    Every = Success | FailureOwn | FailureOther,
};

// Where a placeholder's words come from. Amounts have group separators; plain numbers do not.
enum class Source { AmountA, AmountB, PlainB, NameC, NameD, DisruptionTurns, SabotagedTechnology };

struct Fill {
    unsigned reports = 0;  // 0 ends the list
    std::string_view placeholder;
    Source source = Source::AmountA;
};

struct MissionTexts {
    int mission;
    std::array<int, 3> successOwn;  // joined with line breaks; 0 ends the list
    int successOther, failureOwn, failureOther;
    std::array<Fill, 3> fills;  // in the order they are filled
};

using S = Source;
// A mask must cover each report whose text holds the placeholder, since it is not filled
// elsewhere. In mission 103 the general's name has the mask 1 | 2 | 8 = 11, so the spying
// country's own failure report (4) does not get it: 4 & 11 is 0.
constexpr MissionTexts kMissions[] = {
    {101, {10599, 10600}, 10622, 10601, 10623, {}},
    {102, {10602}, 10624, 10603, 10625, {{{Success, "{troopsLeft}", S::AmountA}}}},
    {103,
     {10608},
     10626,
     10609,
     10627,
     {{{SuccessOwn | SuccessOther | FailureOther, "{generalName}", S::NameC}, {SuccessOwn, "{countryName}", S::NameD}}}},
    {104, {10610}, 10628, 10611, 10629, {{{Success, "{turnLost}", S::DisruptionTurns}}}},
    {105,
     {10613, 10614, 10615},
     10630,
     10619,
     10631,
     {{{SuccessOwn, "{bribeAmount}", S::AmountB},
       {Every, "{generalName}", S::NameC},
       {Success, "{countryName}", S::NameD}}}},
    {201, {10636}, 10637, 10638, 10639, {}},
    {202, {10632}, 10634, 10633, 10635, {{{SuccessOwn, "{countryName}", S::NameC}, {Success, "{turnLost}", S::PlainB}}}},
    {203, {10648}, 10650, 10649, 10651, {{{Own, "{countryName}", S::NameD}}}},
    {204, {10653}, 10655, 10654, 10656, {{{Own, "{countryName}", S::NameD}}}},
    {205, {10657}, 10659, 10658, 10660, {{{Success, "{jetsLost}", S::AmountB}}}},
    {206,
     {10661},
     10663,
     10662,
     10664,
     {{{Success, "{techLevelLost}", S::PlainB}, {Success, "{techType}", S::SabotagedTechnology}}}},
    {207, {10665}, 10667, 10666, 10668, {{{Success, "{moneyLost}", S::AmountB}}}},
    {208, {10669}, 10671, 10670, 10672, {{{Success, "{moneyStole}", S::AmountB}}}},
    {209,
     {10673},
     10675,
     10674,
     10676,
     {{{Success, "{countryNameA}", S::NameC},
       {Success, "{countryNameB}", S::NameD},
       {SuccessOwn, "{levelsLost}", S::AmountB}}}},
    {210, {10677}, 10679, 10678, 10680, {{{Success, "{missilesDestroyed}", S::AmountB}}}},
    {211, {10681}, 10683, 10682, 10684, {}},
    {212, {10685}, 10687, 10686, 10688, {{{Success, "{turnsLost}", S::AmountB}}}},
    {213, {10689}, 10691, 10690, 10692, {}},
};

// Reconnaissance (301, 302): one set of reports for a city or resource site that was found, one
// for what else stands on a cell (an army, or nothing).
struct ReconTexts {
    int mission;
    // The order must match Index: a failed 302 that found nothing, read by the other side, takes
    // other[3], which is 10859.
    std::array<int, 4> place, other;  // success own, success other, failure own, failure other
};
constexpr ReconTexts kRecon[] = {
    {301, {10640, 10641, 10642, 10643}, {10644, 10645, 10646, 10647}},
    {302, {10852, 10853, 10854, 10855}, {10856, 10857, 10858, 10859}},
};

// The same field serves different ends: spyDataA is an amount for mission 102, a technology for
// 206 and the kind of find for 301 and 302.
std::string Value(const Zorv_Handler& s, Source source) {
    switch (source) {
        case Source::AmountA:
            return Functions::getFormatedAmount(s.spyDataA);
        case Source::AmountB:
            return Functions::getFormatedAmount(s.spyDataB);
        case Source::PlainB:
            return std::to_string(s.spyDataB);
        case Source::NameC:
            return s.spyDataC;
        case Source::NameD:
            return s.spyDataD;
        case Source::DisruptionTurns:
            return std::to_string(Spy::DisruptionTurns);
        case Source::SabotagedTechnology:
            return Spy::GetSpyMissionSabotageTechText(s.spyDataA);
    }
    return {};
}

// Turns a single bit into an array position: 1, 2, 4 and 8 become 0, 1, 2 and 3. A combined mask
// would also land on 3, so pass one report.
int Index(Report report) {
    switch (report) {
        case SuccessOwn:
            return 0;
        case SuccessOther:
            return 1;
        case FailureOwn:
            return 2;
        default:
            return 3;
    }
}

std::string Recon(const ReconTexts& texts, int found, Report report) {
    const bool place = found == Spy::ReconCity || found == Spy::ReconResourceSite;
    const bool other = found == Spy::ReconStack || found == Spy::ReconNothing;
    // A find code outside the four tested above has no text in either set.
    if (!place && !other) return "???";
    return wartext::LineBreaks(T((place ? texts.place : texts.other)[static_cast<std::size_t>(Index(report))]));
}

}  // namespace

std::string SpyNewsText(const Zorv_Handler& s, int spyMissionID, bool resultsSpyMission) {
    const bool own = s.spyPrimaryCountryID == s.X.PlayerID;
    const Report report = resultsSpyMission ? (own ? SuccessOwn : SuccessOther) : (own ? FailureOwn : FailureOther);

    for (const ReconTexts& recon : kRecon)
        if (recon.mission == spyMissionID) return Recon(recon, s.spyDataA, report);

    for (const MissionTexts& m : kMissions) {
        if (m.mission != spyMissionID) continue;
        std::string text;
        if (report == SuccessOwn) {
            // The size test comes first because mission 105 uses all three slots and has no
            // closing 0. Mission 101 yields 10599, a line break and 10600.
            for (std::size_t i = 0; i < m.successOwn.size() && m.successOwn[i] != 0; ++i)
                text += (i == 0 ? "" : "\r\n") + T(m.successOwn[i]);
        } else {
            text = T(report == SuccessOther ? m.successOther : report == FailureOwn ? m.failureOwn : m.failureOther);
        }
        // Unused slots hold a mask of 0 and so match no report. Value is called just for the fills
        // that apply to this one.
        for (const Fill& fill : m.fills)
            if ((fill.reports & report) != 0) ReplaceAll(text, fill.placeholder, Value(s, fill.source));
        return wartext::LineBreaks(std::move(text));
    }
    return "???";
}

}  // namespace gridfront::News
