#include <string_view>

#include "combat/spy.h"
#include "combat/war_text.h"
#include "rules/constants_spy.h"
#include "state/zorv_handler.h"

namespace gridfront::Spy {

using wartext::LineBreaks;
using wartext::ReplaceAll;
using wartext::T;

namespace {

namespace C = Constants;

struct Mission {
    int id;
    std::string_view picture;
    int nameText;
    int cost;
    // Percent, before the levels of the two countries are weighed in.
    int baseRate;
    // Percentage points per level of difference; 0 keeps the base rate fixed whatever the levels
    // are.
    int gainPerLevel;
    int paragraph1, paragraph2;
    std::string_view placeholder;  // empty: the paragraphs carry no number
    // Takes the place of `placeholder` in both paragraphs. The rows fill it from the effect limits
    // in spy.h, so a changed limit reaches the text without an edit here.
    int value;
};

// Ids must stay unique, because `Find` stops at the first match.
constexpr Mission kMissions[] = {
    {101, "spy_military_intelligence_general", 10522, C::MilitaryIntelligenceSpyCost, 40, 5, 10523, 10526, "", 0},
    {102, "spy_cause_dissension", 10528, C::CauseDissensionSpyCost, 8, 3, 10529, 10530, "{precentTroopsLeave}",
     DesertingTroopsPerHundred},
    {103, "spy11", 10531, C::AssassinateGeneralSpyCost, 2, 1, 10532, 10533, "", 0},
    {104, "spy_disrupt_communication", 10567, C::DisruptCommunicationSpyCost, 20, 3, 10568, 10569, "{turnLost}",
     DisruptionTurns},
    {105, "spy13", 10570, C::BribeGeneralSpyCost, 5, 1, 10571, 10572, "", 0},
    {201, "spy1", 10522, C::MilitaryIntelligenceSpyCost, 40, 5, 10524, 10527, "", 0},
    {202, "spy_assassinate_leader", 10534, C::AssassinateLeaderSpyCost, 2, 1, 10535, 10536, "{turnLost}",
     AssassinationTurns},
    {203, "spy2", 10537, C::EconomicIntelligenceSpyCost, 60, 5, 10538, 10539, "", 0},
    {204, "spy3", 10540, C::TechnologicalIntelligenceSpyCost, 35, 5, 10541, 10542, "", 0},
    {205, "spy4", 10543, C::BombAirbaseSpyCost, 15, 3, 10544, 10545, "{canLost}", InterceptorsDestroyedMax},
    {206, "spy5", 10546, C::SabotageTechnologySpyCost, 10, 3, 10547, 10548, "{canLost}", SabotageLevelsMax},
    {207, "spy6", 10549, C::DamageEconomySpyCost, 17, 3, 10550, 10551, "", 0},
    {208, "spy_steal_money", 10552, C::StealMoneySpyCost, 13, 3, 10553, 10554, "{precentCanLose}",
     StolenMoneyPerHundred},
    {209, "spy_frame_other_country", 10555, C::FrameACountrySpyCost, 5, 1, 10556, 10557, "{levelsNumber}",
     FramedLevelsMax},
    {210, "spy10", 10558, C::SabotageMissilesSpyCost, 7, 3, 10559, 10560, "", 0},
    {211, "spy_rig_elections", 10561, C::RigElectionsSpyCost, 3, 1, 10562, 10563, "", 0},
    {212, "spy_cyber_attack", 10564, C::CyberAttackSpyCost, 5, 3, 10565, 10566, "{turnLost}", FactoriesHaltedTurns},
    {213, "spy_infiltrate_war_room", 10573, C::InfiltrateWarRoomSpyCost, 6, 2, 10574, 10575, "", 0},
    {301, "spy_satellite", 10587, C::SatelliteSpyCost, 0, 0, 10593, 10594, "", 0},
    {302, "spy_uav", 10588, C::DronesSpyCost, 20, 0, 10849, 10850, "", 0},
};

const Mission* Find(int missionID) {
    for (const Mission& m : kMissions)
        if (m.id == missionID) return &m;
    return nullptr;
}

// `which` selects the paragraph through a pointer to member, so both explanation getters share one
// path. For mission 102 the text has `{precentTroopsLeave}` replaced by 15.
std::string Paragraph(int missionID, int Mission::*which) {
    const Mission* m = Find(missionID);
    if (m == nullptr) return "???";
    std::string text = T(m->*which);
    if (!m->placeholder.empty()) ReplaceAll(text, m->placeholder, std::to_string(m->value));
    return LineBreaks(std::move(text));
}

// 301 and 302 are left out because their rate texts have branches of their own.
bool IsRolledMission(int id) { return (id >= 101 && id <= 105) || (id >= 201 && id <= 213); }

}  // namespace

std::string GetSpyMissionSprite(int missionID) {
    const Mission* m = Find(missionID);
    return "Images/spy/" + std::string(m != nullptr ? m->picture : "spyicon");
}

std::string GetSpyMissionText(int missionID) {
    const Mission* m = Find(missionID);
    return m != nullptr ? LineBreaks(T(m->nameText)) : "???";
}

// An unknown id costs 0, so a caller cannot tell it from a free mission by the price.
int GetSpyMissionCost(int missionID) {
    const Mission* m = Find(missionID);
    return m != nullptr ? m->cost : 0;
}

int GetSpyMissionBaseSuccessRate(int missionID) {
    const Mission* m = Find(missionID);
    return m != nullptr ? m->baseRate : 0;
}

int GetSpyIncreasesChance(int missionID) {
    const Mission* m = Find(missionID);
    return m != nullptr ? m->gainPerLevel : 0;
}

// Levels 0 and 1 allow 1 mission, 2 to 4 allow 2, 5 to 7 allow 3, and 17 to 19 allow 7. Level 20
// reaches 8, and the cap holds it there for higher levels.
int GetMaxSpyActions(int level) {
    if (level < 0) return 0;
    if (level >= 20) return 8;
    return level < 2 ? 1 : 2 + (level - 2) / 3;  // one more every three levels from level 2
}

std::string GetSpyMissionExplainText1(int missionID) { return Paragraph(missionID, &Mission::paragraph1); }
std::string GetSpyMissionExplainText2(int missionID) { return Paragraph(missionID, &Mission::paragraph2); }

// `missionID` chooses the layout, while the rate in the 302 text comes from `spySelectedMission`.
// The other rolled missions take both their rate and their gain from `missionID`.
std::string GetSpySuccessRateExplainText1(const Zorv_Handler& s, int missionID) {
    const std::string selectedRate = std::to_string(GetSpyMissionBaseSuccessRate(s.spySelectedMission));
    const int drones = s.Attacker.TechDrones;
    const int espionage = s.Attacker.TechEspionage;
    const bool optionView = s.optionViewScreen == 777;
    std::string text;
    if (missionID == 301) {
        text = T(11033) + "\r\n" + T(11035);
    } else if (missionID == 302) {
        text = T(11033) + "\r\n" + T(10275) + ": " + std::to_string(drones) + "\r\n" + T(11036);
        ReplaceAll(text, "{baseSuccessRate}", selectedRate);
    } else {
        std::string line = "???";
        if (IsRolledMission(missionID)) {
            line = T(10525) + "\r\n";
            ReplaceAll(line, "{baseSuccessRate}", std::to_string(GetSpyMissionBaseSuccessRate(missionID)));
            ReplaceAll(line, "{spyIncreasesChance}", std::to_string(GetSpyIncreasesChance(missionID)));
        }
        // The option catalogue's view explains the mission without a country behind it.
        if (optionView)
            text = T(11033) + "\r\n" + line;
        else
            text = T(11033) + "\r\n" + T(10251) + " " + T(10185) + ": " + std::to_string(espionage) + "\r\n" + line;
    }
    return LineBreaks(std::move(text));
}

// Depends on the selected mission in the handler alone; the id argument is ignored.
std::string GetSpySuccessRateExplainText2(const Zorv_Handler& s, int /*missionID*/) {
    std::string text = T(11034);
    ReplaceAll(text, "{baseSuccessRate}", std::to_string(GetSpyMissionBaseSuccessRate(s.spySelectedMission)));
    return LineBreaks(std::move(text));
}

}  // namespace gridfront::Spy
