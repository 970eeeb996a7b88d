/*
 * Turns an option number into its picture, title, description, price and unlocked map. Row picks
 * the entry of kOptions, whose kind decides how the text ids and action numbers are read, and
 * Description hands the entry to the builder for that kind. Texts, map data and mission costs come
 * through the Neighbours table, so that must be wired before real text appears. Nothing is cached
 * here, so a change of language shows on the next call. The helpers return raw text, and the
 * public text methods pass the finished string through LineBreaks.
 */
#include "online/game_packages.h"

#include <array>

#include "localisation/language.h"
#include "localisation/text.h"
#include "online/neighbours.h"
#include "state/functions.h"
#include "state/account.h"

namespace gridfront {
namespace {

// These are plain char pointers, so one side of each + must be a std::string; kNl + T(10096) works
// because T returns one.
constexpr const char* kNl = "\r\n";
constexpr const char* kBlank = "\r\n\r\n";
constexpr const char* kEnvelope = "Images/icons/icon_envelope";

// The kind decides which columns of an Option count: Map rows carry only a picture and a price,
// and Storm takes its action from infoB and leaves infoC at 0.
enum class Kind { Pair, Spy, War, Storm, Map, NoAds, Empty };

// One option row; text ids of the language file, 0 where the row has none.
struct Option {
    Kind kind;
    const char* picture;
    int title;       // title text (the first of a joined pair)
    int titleJoin;   // second text of a joined title, 0 for a single text
    int shortTitle;
    int infoA;       // pair: first text; spy and war: the option's own text
    int infoB;       // pair: second text; spy: the mission; war: the player's action (0 for none)
    int infoC;       // war: the computer players' action
    int price;
};

// Options 1 to 51 (index 0 is option 1). Map rows name their picture; titles come from the map.
constexpr std::array<Option, 51> kOptions = {{
    {Kind::Pair, "Images/difficulty/choose_difficulty", 10003, 0, 10054, 10003, 11889, 0, 1000},
    {Kind::Pair, "Images/units/icon_unit_remove_general_turn_cost", 11883, 11884, 11894, 11883, 11882, 0, 1000},
    {Kind::Pair, "Images/generals/land/general_98", 11869, 0, 10444, 10444, 11869, 0, 1000},
    {Kind::Pair, "Images/generals/sea/admiral_42", 11870, 0, 11332, 11332, 11870, 0, 1000},
    {Kind::Spy, "Images/spy/spy_disrupt_communication", 11871, 0, 10567, 11871, 104, 0, 1000},
    {Kind::Spy, "Images/spy/spy13", 11872, 0, 10570, 11872, 105, 0, 1000},
    {Kind::Spy, "Images/spy/spy_steal_money", 11873, 0, 10552, 11873, 208, 0, 500},
    {Kind::Spy, "Images/spy/spy_frame_other_country", 11874, 0, 10555, 11874, 209, 0, 500},
    {Kind::Spy, "Images/spy/spy_rig_elections", 11875, 0, 10561, 11875, 211, 0, 500},
    {Kind::Spy, "Images/spy/spy_infiltrate_war_room", 11876, 0, 10573, 11876, 213, 0, 1000},
    {Kind::War, "Images/war/war_commando_attack", 11877, 0, 11000, 11877, 102, 202, 500},
    {Kind::War, "Images/war/war111", 11878, 0, 11003, 11878, 106, 204, 500},
    {Kind::War, "Images/war/war112", 11879, 0, 11015, 11879, 0, 212, 500},
    {Kind::War, "Images/war/war_stealth_attack", 11880, 0, 11013, 11880, 0, 205, 500},
    {Kind::Map, "Images/maps/4_S_MiddleRichLand", 0, 0, 0, 0, 0, 0, 1000},
    {Kind::Map, "Images/maps/5_XS_SunkenExpanse", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/6_XS_TheLakeCrossing", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/7_XS_BrokenMaze", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/8_XS_InfernoSiege", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/9_XS_CoastalConflict", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/10_XS_BridgeWars", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/11_XS_IcelandFront", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/12_XS_DesertStorm", 0, 0, 0, 0, 0, 0, 500},
    {Kind::Map, "Images/maps/13_S_FrozenCommand", 0, 0, 0, 0, 0, 0, 1000},
    {Kind::Map, "Images/maps/14_S_ScorchedCommand", 0, 0, 0, 0, 0, 0, 1000},
    {Kind::Map, "Images/maps/15_S_TheGreatPlains", 0, 0, 0, 0, 0, 0, 1000},
    {Kind::Map, "Images/maps/16_N_EchoesOfConflict", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Map, "Images/maps/17_N_TheLastArmada", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Map, "Images/maps/18_N_FrozenTundra", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Map, "Images/maps/19_N_HuntersCommand", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Map, "Images/maps/20_N_DominionOfAsh", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Pair, "Images/units/icon_unit_extra_movement", 11883, 10473, 10473, 10473, 11892, 0, 1000},
    {Kind::Pair, "Images/units/icon_unit_extra_attack", 11883, 10475, 10475, 10475, 11893, 0, 1000},
    {Kind::Storm, "Images/units/icon_unit_storm_at_sea", 11886, 11004, 11004, 11886, 107, 0, 1000},
    {Kind::Map, "Images/maps/22_L_KingdomsConflict", 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, "Images/maps/23_L_TreacherousSea", 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, kEnvelope, 0, 0, 0, 0, 0, 0, 2000},
    {Kind::Map, "Images/maps/21_N_TheFourRealms", 0, 0, 0, 0, 0, 0, 1500},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::Empty, kEnvelope, 10087, 0, 10087, 0, 0, 0, 0},
    {Kind::NoAds, "Images/icons/icon_no_ads", 10004, 0, 10093, 10093, 0, 0, 5000},
}};

// Every number outside 1..51 is an empty slot like 44..50.
const Option& Row(int select) { return kOptions[(select >= 1 && select <= 51) ? select - 1 : 43]; }

std::string T(int id) { return Neighbours().text(id); }
std::string Amount(int value) { return Functions::getFormatedAmount(value); }

std::string MapTitle(int select) {
    const int map = GamePackages::MapOfOption(select);
    return ReplaceAll(T(11881), "{mapName}", Neighbours().MapTitleText(map));
}

std::string MapDescription(int select) {
    const OnlineNeighbours& n = Neighbours();
    const int map = GamePackages::MapOfOption(select);
    const OnlineMapInfo info = n.GetMapInfo(map);
    std::string s = MapTitle(select) + kNl;
    s += T(10146) + ": " + n.MapTypeText(info.MapType) + kNl;
    s += T(10147) + ": " + Amount(info.MapPlayers) + kNl;
    s += T(10148) + ": " + Amount(info.MapResources) + kNl;
    // The size takes two lookups: selectedMapTextSize gives the map's size class, and MapSizeText
    // turns that class into words.
    s += T(10150) + ": " + n.MapSizeText(n.selectedMapTextSize(map)) + kNl;
    s += T(10149) + ": " + Amount(info.MapTotalTiles) + kNl;
    return s;
}

// Option 5 has mission 104 in infoB, which selects its explanations and cost. A right-to-left
// language gets the paragraphs in reverse order, with the option's own text last, and without the
// success rate and cost.
std::string SpyDescription(const Option& o, bool rtl) {
    const OnlineNeighbours& n = Neighbours();
    const int mission = o.infoB;
    if (rtl) {
        return n.GetSpyMissionExplainText2(mission) + kBlank + n.GetSpyMissionExplainText1(mission) + kBlank +
               T(11890) + kNl + T(o.infoA) + kNl;
    }
    return T(o.infoA) + kNl + T(11890) + kBlank + n.GetSpyMissionExplainText1(mission) + kBlank +
           n.GetSpyMissionExplainText2(mission) + kBlank + n.GetSpySuccessRateExplainText1(mission) + kBlank +
           T(11030) + " " + T(10579) + " $" + Amount(n.GetSpyMissionCost(mission)) + kNl;
}

// "Action - Information <what>": the heading of one side's explanation.
std::string ActionHeading(int who) { return T(11031) + " - " + T(10234) + " " + T(who) + kNl; }

// Option 11 explains action 102 for the player and 202 for the computer players. Options 13 and 14
// have 0 in infoB, so the player's heading and text are skipped. The right-to-left form uses only
// the text of infoC and puts it before the option's own.
std::string WarDescription(const Option& o, bool rtl) {
    const OnlineNeighbours& n = Neighbours();
    if (rtl) return n.GetWarMissionExplainTextRTL(o.infoC) + kBlank + T(11891) + kNl + T(o.infoA) + kNl;
    std::string s = T(o.infoA) + kNl + T(11891) + kBlank;
    if (o.infoB != 0) s += ActionHeading(10226) + n.GetWarMissionExplainTextLTR(o.infoB) + kBlank;
    s += ActionHeading(10902) + n.GetWarMissionExplainTextLTR(o.infoC) + kNl;
    return s;
}

// Unlike the spy and war builders, this one keeps the option's own text first in both directions;
// right-to-left drops the action heading and takes the RTL explanation.
std::string StormDescription(const Option& o, bool rtl) {
    const OnlineNeighbours& n = Neighbours();
    std::string s = T(o.infoA) + kNl + T(11891) + kBlank;
    if (rtl) return s + n.GetWarMissionExplainTextRTL(o.infoB) + kNl;
    return s + ActionHeading(10226) + n.GetWarMissionExplainTextLTR(o.infoB) + kNl;
}

// Map rows are described from the option number, since their text ids are 0; the other kinds are
// described from the row.
std::string Description(int select) {
    const Option& o = Row(select);
    const bool rtl = languages::IsRightToLeft(Neighbours().currentLanguage());
    switch (o.kind) {
        case Kind::Pair: return T(o.infoA) + kNl + T(o.infoB) + kNl;
        case Kind::Spy: return SpyDescription(o, rtl);
        case Kind::War: return WarDescription(o, rtl);
        case Kind::Storm: return StormDescription(o, rtl);
        case Kind::Map: return MapDescription(select);
        case Kind::NoAds: return T(o.infoA);
        case Kind::Empty: return {};
    }
    // Every Kind has a case above; this covers a value outside the enumeration.
    return {};
}

}  // namespace

// Map options come in three runs: 15..31 give maps 4..20, 35..42 give 22..29, and 43 gives 21, so
// option 20 is map 9. A new Map row in kOptions needs its number covered here, or its title and
// data are looked up for map 0.
int GamePackages::MapOfOption(int select) {
    if (select >= 15 && select <= 31) return select - 11;
    if (select >= 35 && select <= 42) return select - 13;
    if (select == 43) return 21;
    return 0;
}

std::string GamePackages::packagesImage(int select) { return Row(select).picture; }

std::string GamePackages::packagesTitleText(int select) {
    const Option& o = Row(select);
    // Map rows hold 0 as their title id, so they must branch off before T(o.title).
    if (o.kind == Kind::Map) return LineBreaks(MapTitle(select));
    std::string title = T(o.title);
    // Option 2 joins texts 11883 and 11884 on two lines this way.
    if (o.titleJoin != 0) title += kNl + T(o.titleJoin);
    return LineBreaks(std::move(title));
}

std::string GamePackages::packagesTitleShortText(int select) {
    const Option& o = Row(select);
    if (o.kind == Kind::Map) return LineBreaks(Neighbours().MapTitleText(MapOfOption(select)));
    return LineBreaks(T(o.shortTitle));
}

std::string GamePackages::packagesInfoText(const Account& account, int select) {
    std::string s = Description(select);
    // Most descriptions already end in a line break, so this one leaves a blank line before the
    // price. The no-advertisements text has no break of its own, and an empty slot's text starts
    // with this one.
    s += kNl + T(10096) + ": " + Amount(packagesTokensCost(select)) + kNl;
    s += T(10027) + ": " + Amount(account.tokensNum) + kNl;
    return LineBreaks(std::move(s));
}

// 0 comes back only for the empty slots 44..50 and numbers outside 1..51; the cheapest real row
// costs 500.
int GamePackages::packagesTokensCost(int select) { return Row(select).price; }

std::string GamePackages::packageImageStatus(int packageStatus) {
    return packageStatus == 1 ? "Images/icons/icon_greendot_btn" : "Images/icons/main_item_locked";
}

}  // namespace gridfront
