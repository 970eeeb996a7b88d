// The attacker's report of the storm at sea and the submarine attacks. The result of these
// actions does not change their text; the outcome rank and the losses tell the story.
#include "state/zorv_handler.h"
#include "texts/war_news_parts.h"

namespace gridfront::News::detail {

Report PlayerStorm(const Zorv_Handler& s, int rank) {
    // One loss on either side is enough. The _Surface and _Subsurface counters are read separately
    // from the battleship and submarine calls, so a loss booked in one of them alone still sets
    // the flag.
    const bool losses = s.wInterceptorsAttackerLost() >= 1 || s.wBombersAttackerLost() >= 1 ||
                        s.wAircraftCarriersAttackerLost() >= 1 || s.wBattleshipsAttackerLost() >= 1 ||
                        s.wSubmarinesAttackerLost() >= 1 || s.wInterceptorsDefenderLost() >= 1 ||
                        s.wBombersDefenderLost() >= 1 || s.wAircraftCarriersDefenderLost() >= 1 ||
                        s.wBattleshipsDefenderLost() >= 1 || s.wSubmarinesDefenderLost() >= 1 ||
                        s.wBattleshipsAttackerLost_Surface >= 1 || s.wBattleshipsDefenderLost_Surface >= 1 ||
                        s.wSubmarinesAttackerLost_Subsurface >= 1 || s.wSubmarinesDefenderLost_Subsurface >= 1;
    return {Text(ByRank(rank, 1, 6, 11323, 11325), {{"{targetCountry}", s.Defender.CountryName}}), losses};
}

Report PlayerSubmarineStrike(const Zorv_Handler& s, int rank) {
    // For the attacker just submarines are looked at; for the defender submarines, battleships,
    // carriers and transport ships.
    const bool losses = s.wSubmarinesAttackerLost() >= 1 || s.wSubmarinesDefenderLost() >= 1 ||
                        s.wBattleshipsDefenderLost() >= 1 || s.wAircraftCarriersDefenderLost() >= 1 ||
                        s.wTransportShipsDefenderLost() >= 1;
    return {Text(ByRank(rank, 1, 4, 11354, 11358), {{"{targetCountry}", s.Defender.CountryName}}), losses};
}

Report PlayerStealthAttack(const Zorv_Handler& s) {
    const bool defencesHit = s.wAntiBallisticDefenderLost() >= 1;
    int id = 0;
    // Any value but 1 counts as undetected. Once detected, a failed launch gives 11300 whatever
    // the defences lost, while a successful launch that destroyed none of them gives 11299.
    if (s.wDetectedByEnemy != 1)
        id = defencesHit ? 11296 : 11297;
    else if (s.wMissilesLaunchedSuccessfully != 1)
        id = 11300;
    else
        id = defencesHit ? 11298 : 11299;
    // Destroyed defences set the losses flag even when no submarine was lost.
    return {Text(id, {{"{defenderCountry}", s.Defender.CountryName},
                      {"{attackerSubmarinesLost}", Number(s.wSubmarinesAttackerLost())},
                      {"{defenderABMsDestroyed}", Number(s.wAntiBallisticDefenderLost())}}),
            s.wSubmarinesAttackerLost() >= 1 || defencesHit};
}

}  // namespace gridfront::News::detail
