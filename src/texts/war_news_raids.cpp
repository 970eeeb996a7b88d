// The attacker's report of raids, seek and destroy, attack drones and mines.
#include "state/zorv_handler.h"
#include "texts/war_news_parts.h"

namespace gridfront::News::detail {

namespace {

// Serves both the heavy-loss text and the helicopter line, so either may use any of the three
// placeholders.
std::string HelicopterFilled(int n, const std::string& target, const RaidLosses& losses) {
    return Text(n, {{"{targetCountry}", target},
                    {"{helicoptersLost}", Number(losses.helicopters)},
                    {"{troopsLost}", Number(losses.troops)}});
}

}  // namespace

Report PlayerCommandoRaid(const Zorv_Handler& s, int action, bool success) {
    // The two raids differ only in their success and failure texts, the last two numbers.
    const CommandoTexts texts =
        action == 202 ? CommandoTexts{11046, 11048, 11020, 11021} : CommandoTexts{11046, 11048, 11016, 11017};
    // The name is passed by address only for the length of the call; the record keeps owning it.
    return CommandoReport(texts, RaidLossesOf(s), success, &s.Defender.CountryName);
}

Report PlayerDeepSeaRaid(const Zorv_Handler& s, int action, bool success) {
    const std::string& target = s.Defender.CountryName;
    const RaidLosses losses = RaidLossesOf(s);
    // Here heavy losses end the report whether the raid succeeded or not, unlike in
    // CommandoReport, where only a failure does so.
    if (losses.Heavy()) return {HelicopterFilled(11046, target, losses), false};

    const bool harbour = action == 204;
    const bool transportsSunk = s.wTransportShipsDefenderLost() >= 1;
    const bool battleshipsSunk = s.wBattleshipsDefenderLost() >= 1;
    Report report;
    if (losses.helicopters >= 1) report.text = HelicopterFilled(11048, target, losses) + std::string(kBreak);
    if (!success) {
        report.text += Text(harbour ? 11110 : 11102, {{"{targetCountry}", target}});
    } else {
        std::string ships;
        // Both kinds must be tested together first, or a raid that sank both would report the
        // transports alone. A success that sank neither has a text of its own.
        if (transportsSunk && battleshipsSunk)
            ships = Text(harbour ? 11122 : 11119);
        else if (transportsSunk)
            ships = Text(harbour ? 11123 : 11120);
        else if (battleshipsSunk)
            ships = Text(harbour ? 11124 : 11121);
        else
            ships = Text(harbour ? 11116 : 11115, {{"{targetCountry}", target}});
        report.text += Text(harbour ? 11109 : 11101, {{"{targetCountry}", target}}) + " " + ships;
    }
    // Soldiers who went down with the helicopters were already told above, so only further dead
    // count. With one helicopter lost that is 13 men: 13 dead add no losses line, 14 do.
    report.losses = (success && (transportsSunk || battleshipsSunk)) || s.wTroopsAttackerLost() > losses.troops ||
                    s.wTroopsDefenderLost() >= 1;
    return report;
}

Report PlayerSeekOrDrones(const Zorv_Handler& s, int action, int rank) {
    const bool drones = action == 113;
    // Ranks 1 to 4 have a text each and others share the last: drones of rank 2 read 11164, of
    // rank 0 or 5 read 11167.
    const int id = drones ? ByRank(rank, 1, 4, 11163, 11167) : ByRank(rank, 1, 4, 11153, 11157);
    const bool losses = drones ? s.wDronesAttackerLost() >= 1 || s.wAntiAirDefenderLost() >= 1
                               : s.wAttackHelicoptersAttackerLost() >= 1 || s.wTroopsDefenderLost() >= 1 ||
                                     s.wAPCsDefenderLost() >= 1 || s.wTanksDefenderLost() >= 1 ||
                                     s.wArtilleryDefenderLost() >= 1 || s.wAntiAirDefenderLost() >= 1;
    return {Text(id, {{"{targetCountry}", s.Defender.CountryName}}), losses};
}

Report PlayerMines(const Zorv_Handler& s, int action, bool success) {
    // Only 116 reads the sea mines; anything else is treated as land mines, which holds while
    // MainReport sends just 115 and 116.
    if (action == 116) return MinesReport({11369, 11370, 11373, 11374}, s.wEnemySeaMines, success);
    return MinesReport({10718, 10719, 10723, 10725}, s.wEnemyLandMines, success);
}

}  // namespace gridfront::News::detail
