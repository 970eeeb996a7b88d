// The attacker's report of the air missions: bombing of military, industrial and research targets
// and the operation against missile sites.
#include "rules/technology.h"
#include "state/zorv_handler.h"
#include "texts/war_news_parts.h"

namespace gridfront::News::detail {

namespace {

// These record flags count as set at exactly 1; any other number reads as no.
bool Aborted(const WarRecord& r) { return r.warMissionAborted == 1; }
bool Won(const WarRecord& r) { return r.warDogfightWonByAttacker == 1; }
bool Penetrated(const WarRecord& r) { return r.warAntiAirPenetrated == 1; }

// The phase that ended an aborted mission: 4 and 5 are the codes of a phase that ends it.
int AbortedText(const WarRecord& r) {
    const auto ends = [](int code) { return code == 4 || code == 5; };
    // The first step is asked before the second: codes 2 and 5 give 11178. When neither step ended
    // the mission, 11179 is what remains.
    if (ends(r.warNewsStep1ID)) return 11177;
    if (ends(r.warNewsStep2ID)) return 11178;
    return 11179;
}

bool AircraftLost(const WarRecord& r) {
    return r.wInterceptorsAttackerLost() >= 1 || r.wBombersAttackerLost() >= 1 || r.wInterceptorsDefenderLost() >= 1;
}

}  // namespace

Report PlayerMilitaryBombing(const Zorv_Handler& s, int action, bool success, int rank) {
    int id = 0;
    // An abort outranks the result, so `success` is not looked at then. Among successes the rank
    // matters only once the anti-air was penetrated: with the dogfight lost, rank 5 gives 11173
    // and rank 6 gives 11172.
    if (Aborted(s))
        id = AbortedText(s);
    else if (!success)
        id = 11176;
    else if (Won(s) && Penetrated(s))
        id = rank <= 5 ? 11171 : 11170;
    else if (Penetrated(s))
        id = rank <= 5 ? 11173 : 11172;
    else
        id = Won(s) ? 11174 : 11175;

    // Any action besides 108, 109 and 215 takes the target name 11152.
    const int kind = action == 108 ? 11149 : action == 109 ? 11150 : action == 215 ? 11151 : 11152;
    std::string text = Text(id);
    if (text != "???")
        text = Filled(std::move(text), {{"{targetCountry}", s.Defender.CountryName}, {"{targetType}", Text(kind)}});
    const bool losses = s.wInterceptorsAttackerLost() >= 1 || s.wBombersAttackerLost() >= 1 ||
                        s.wTroopsDefenderLost() >= 1 || s.wAPCsDefenderLost() >= 1 || s.wTanksDefenderLost() >= 1 ||
                        s.wArtilleryDefenderLost() >= 1 || s.wAntiAirDefenderLost() >= 1;
    return {std::move(text), losses};
}

Report PlayerIndustryBombing(const Zorv_Handler& s, bool success) {
    // A language whose name for the target is missing, or names research instead, reads the English words.
    std::string kind = Text(11234);
    // The search is case-sensitive and looks for the English word, so it catches "research
    // centers" but not "Research centers".
    if (kind.empty() || kind.find("research") != std::string::npos) kind = "industrial targets";
    int id = 0;
    // After a success, a lost dogfight settles the text without asking about the anti-air: 11222
    // either way. After a won one, penetration gives 11221 and its lack 11223.
    if (Aborted(s))
        id = AbortedText(s);
    else if (!success)
        id = 11225;
    else if (!Won(s))
        id = 11222;
    else
        id = Penetrated(s) ? 11221 : 11223;
    return {Text(id, {{"{targetCountry}", s.Defender.CountryName},
                      {"{targetType}", kind},
                      {"{turnsHalted}", Number(s.wIndustryAttackAttackerLost)}}),
            AircraftLost(s)};
}

Report PlayerResearchBombing(const Zorv_Handler& s, bool success) {
    const std::string& target = s.Defender.CountryName;
    Report report;
    // Set before the branches, so it holds for aborted and failed missions too.
    report.losses = s.wOtherTechLevelsLost >= 1;
    if (Aborted(s)) {
        report.text = Text(AbortedText(s), {{"{targetCountry}", target}, {"{targetType}", Text(11216)}});
    } else if (!success) {
        report.text = Text(11206, {{"{targetCountry}", target}});
    } else {
        // 11200 needs both the dogfight and the anti-air; one of them alone gives 11201.
        report.text = Text(Won(s) && Penetrated(s) ? 11200 : 11201, {{"{targetCountry}", target}});
        // Both a technology id and at least one lost level are required, so GetTechnologyName is
        // not asked for id 0. A success with both kinds of loss reads the main sentence, 11217,
        // 11218 and 11204, with a break between them.
        if (s.wTechLostTypeID != 0 && s.wTechLostLevels >= 1)
            report.text += std::string(kBreak) +
                           Text(11217, {{"{specificTechName}", Technology::GetTechnologyName(s.wTechLostTypeID)},
                                        {"{techLevelsLost}", Number(s.wTechLostLevels)}});
        if (s.wOtherTechLevelsLost >= 1)
            report.text +=
                std::string(kBreak) + Text(11218, {{"{otherTechLevelsLost}", Number(s.wOtherTechLevelsLost)}});
        report.text += std::string(kBreak) + Text(11204, {{"{targetCountry}", target}});
    }
    return report;
}

Report PlayerMissileSites(const Zorv_Handler& s, bool success) {
    const std::string& target = s.Defender.CountryName;
    if (Aborted(s))
        return {Text(AbortedText(s), {{"{targetCountry}", target}, {"{targetType}", "missile sites"}}),
                AircraftLost(s)};
    // The number of destroyed missiles is handed to the success and the failure text alike; an
    // aborted mission has already returned above.
    return {Text(success ? 11240 : 11241,
                 {{"{targetCountry}", target}, {"{missilesDestroyed}", Number(s.wBallisticDefenderLost())}}),
            AircraftLost(s)};
}

}  // namespace gridfront::News::detail
