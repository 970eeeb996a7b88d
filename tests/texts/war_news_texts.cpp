/*
 * Builds three tables that pair text ids with the placeholders their wordings take, one table for
 * each kind of war report. Each table is filled entry by entry through the two Add overloads, and
 * the player's and the observer's tables both start from the same shared entries. The accessors
 * build their table on the first call and hand out a reference to that one copy from then on.
 * WarNewsTexts joins the three into a new table that belongs to the caller.
 */
#include "texts/war_news_texts.h"

#include <initializer_list>

namespace gridfront::testing_texts {

namespace {

using Placeholders = std::vector<std::string_view>;

// Adds texts first..last, all with the same placeholders.
void Add(TextFills& table, int first, int last, const Placeholders& placeholders) {
    // Both ends are included, so 10730, 10731 adds two entries, and a last below first adds
    // nothing. A range fits only where every id between its ends belongs to the table, because the
    // test fails on a listed id that no report picks.
    for (int id = first; id <= last; ++id) table.push_back({id, placeholders});
}
// The braces choose this overload: {11846, 11849} adds two entries, while 11846, 11849 without
// them would add four. A single id needs braces too.
void Add(TextFills& table, std::initializer_list<int> ids, const Placeholders& placeholders) {
    for (const int id : ids) table.push_back({id, placeholders});
}

// Texts either report appends or inserts as they are.
void AddShared(TextFills& table) {
    Add(table, {10722, 11680, 11681, 10723, 10725, 11373, 11374, 11216, 11234}, {});
    // In the observer's table these two keep primaryCountry and targetCountry, although the
    // entries around them use attackerName and defenderName.
    Add(table, 10730, 10731, {"{primaryCountry}", "{targetCountry}"});
}

TextFills MakePlayerReportTexts() {
    TextFills t;
    AddShared(t);
    // The vector holds views of string literals, which last as long as the program, so entries
    // made from it stay valid after this function returns.
    const Placeholders target = {"{targetCountry}"};
    // Battles and ranged strikes.
    Add(t, 10733, 10780, target);
    Add(t, 11796, 11807, target);
    // Not a range, since 11848 between them is an entry of the observer's table.
    Add(t, {11846, 11849}, target);
    Add(t, 10829, 10836, target);
    Add(t, 10963, 10970, target);
    Add(t, 10979, 10986, target);
    Add(t, 11052, 11059, target);
    Add(t, 11068, 11075, target);
    Add(t, 11084, 11091, target);
    // Raids, seek and destroy, drones, mines.
    Add(t, {11016, 11020}, {"{targetCountry}", "{turnsLost}"});
    Add(t, {11017, 11021, 11101, 11102, 11109, 11110, 11115, 11116}, target);
    Add(t, {11046, 11048}, {"{targetCountry}", "{helicoptersLost}", "{troopsLost}"});
    Add(t, 11119, 11124, {});
    Add(t, 11153, 11157, target);
    Add(t, 11163, 11167, target);
    Add(t, {10718, 10719, 11369, 11370}, {});
    // Storm at sea and submarines.
    Add(t, 11323, 11328, target);
    Add(t, 11354, 11358, target);
    // These four texts differ in the losses they name: 11298 takes submarines and ABMs, 11296 only
    // ABMs, 11299 and 11300 only submarines, and 11297 neither.
    Add(t, {11296}, {"{defenderCountry}", "{defenderABMsDestroyed}"});
    Add(t, {11297}, {"{defenderCountry}"});
    Add(t, {11298}, {"{defenderCountry}", "{attackerSubmarinesLost}", "{defenderABMsDestroyed}"});
    Add(t, {11299, 11300}, {"{defenderCountry}", "{attackerSubmarinesLost}"});
    // Air missions.
    Add(t, 11149, 11152, {});
    Add(t, 11170, 11179, {"{targetCountry}", "{targetType}"});
    Add(t, 11221, 11223, {"{targetCountry}", "{targetType}", "{turnsHalted}"});
    Add(t, {11225}, {"{targetCountry}", "{targetType}"});
    Add(t, {11200, 11201, 11204, 11206}, target);
    // The technology losses take two texts here, while the observer's 11581 carries all three
    // values in one.
    Add(t, {11217}, {"{specificTechName}", "{techLevelsLost}"});
    Add(t, {11218}, {"{otherTechLevelsLost}"});
    Add(t, {11240}, {"{targetCountry}", "{missilesDestroyed}"});
    Add(t, {11241}, target);
    // Missile strikes.
    Add(t, {11247, 11276}, {"{primaryCountry}", "{missilesLaunched}", "{targetCountry}"});
    Add(t, {11248, 11277}, {"{missilesIntercepted}"});
    Add(t, {11249, 11278}, {"{missilesRemaining}", "{missilesHit}"});
    Add(t, {11255, 11283}, {"{missilesLaunched}", "{targetCountry}"});
    Add(t, {11251, 11254, 11279}, target);
    Add(t, {11252}, {"{targetCityName}", "{targetCountry}"});
    Add(t, {11253}, {"{targetResourceName}", "{targetCountry}"});
    Add(t, {11266}, {"{targetCountry}", "{unitOrLocationType}", "{targetLocationName}"});
    Add(t, 11273, 11275, {});
    return t;
}

TextFills MakeShortNewsTexts() {
    TextFills t;
    Add(t, 11377, 11446, {"{attacker}", "{defender}"});
    Add(t, 11844, 11845, {"{attacker}", "{defender}"});
    Add(t, 11447, 11448, {"{attacker}", "{attackType}", "{defender}"});
    // A successful stealth-type action seen by anyone but its attacker names no attacker.
    Add(t, {11686, 11687, 11709, 11710, 11711, 11712}, {"{defender}"});
    Add(t, {11677}, {});
    return t;
}

TextFills MakeObserverReportTexts() {
    TextFills t;
    AddShared(t);
    Add(t, {11783}, {});
    const Placeholders names = {"{attackerName}", "{defenderName}"};
    // Stops just before 11525, which also takes losses and has its own entry below; a longer range
    // would list that id twice with different placeholders.
    Add(t, 11449, 11524, names);
    // The even ids 11528 to 11534 alternate with texts that leave out the attacker, such as 11527
    // and 11529, so they cannot be joined into a range.
    Add(t, {11528, 11530, 11532, 11534, 11623, 11843, 11848}, names);
    Add(t, 11537, 11560, names);
    Add(t, 11571, 11580, names);
    Add(t, 11613, 11618, names);
    Add(t, 11828, 11839, names);
    // A successful stealth-type action may be shown with its attacker hidden, so its texts name none.
    Add(t, {11526}, {"{defenderName}", "{helicoptersLost}", "{troopsLost}"});
    Add(t, {11527, 11529}, {"{defenderName}", "{turnsLost}"});
    Add(t, {11531, 11533, 11619}, {"{defenderName}"});
    Add(t, {11608}, {"{defenderName}", "{attackerSubmarinesLost}", "{defenderABMsDestroyed}"});
    Add(t, {11525}, {"{attackerName}", "{defenderName}", "{helicoptersLost}", "{troopsLost}"});
    Add(t, {11561, 11570}, {"{attackerName}", "{defenderName}", "{targetType}"});
    Add(t, {11585, 11841}, {"{attackerName}", "{defenderName}", "{targetType}"});
    Add(t, {11581},
        {"{attackerName}", "{defenderName}", "{targetType}", "{specificTechName}", "{techLevelsLost}",
         "{otherTechLevelsLost}"});
    Add(t, {11840}, {"{attackerName}", "{defenderName}", "{targetType}", "{turnsHalted}"});
    Add(t, {11595, 11603},
        {"{attackerName}", "{defenderName}", "{missilesLaunched}", "{missilesIntercepted}", "{missilesHit}"});
    Add(t, {11599, 11607}, {"{attackerName}", "{defenderName}", "{missilesLaunched}", "{missilesIntercepted}"});
    Add(t, {11612}, {"{attackerName}", "{defenderName}", "{attackerSubmarinesLost}"});
    Add(t, {11842}, {"{attackerName}", "{defenderName}", "{missilesDestroyed}"});
    return t;
}

}  // namespace

const TextFills& PlayerReportTexts() {
    // A local static is built once, on first use, and lives until the program ends, so callers may
    // keep the reference or a pointer to it.
    static const TextFills table = MakePlayerReportTexts();
    return table;
}

const TextFills& ShortNewsTexts() {
    static const TextFills table = MakeShortNewsTexts();
    return table;
}

const TextFills& ObserverReportTexts() {
    static const TextFills table = MakeObserverReportTexts();
    return table;
}

TextFills WarNewsTexts() {
    // A copy, because the player's table is const and shared with its other callers, and the other
    // two are appended to it. The eleven ids of AddShared therefore appear twice in the result,
    // both times with the same placeholders.
    TextFills all = PlayerReportTexts();
    for (const auto* part : {&ShortNewsTexts(), &ObserverReportTexts()})
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

}  // namespace gridfront::testing_texts
