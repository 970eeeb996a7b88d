/*
 * Gives each mission one flat price as a compile-time int, with no level factor, unlike the
 * research prices that grow with the level.
 */
#pragma once
// Price of each spy mission.

namespace gridfront::Constants {

inline constexpr int MilitaryIntelligenceSpyCost = 55000;
inline constexpr int CauseDissensionSpyCost = 250000;
inline constexpr int AssassinateGeneralSpyCost = 400000;
inline constexpr int DisruptCommunicationSpyCost = 175000;
inline constexpr int BribeGeneralSpyCost = 750000;
inline constexpr int AssassinateLeaderSpyCost = 500000;
inline constexpr int EconomicIntelligenceSpyCost = 50000;
inline constexpr int TechnologicalIntelligenceSpyCost = 85000;
inline constexpr int BombAirbaseSpyCost = 185000;
inline constexpr int SabotageTechnologySpyCost = 200000;
inline constexpr int DamageEconomySpyCost = 250000;
inline constexpr int StealMoneySpyCost = 100000;
inline constexpr int FrameACountrySpyCost = 700000;
inline constexpr int SabotageMissilesSpyCost = 225000;
// The dearest mission: its price would pay for 380 drone missions (950000 / 2500).
inline constexpr int RigElectionsSpyCost = 950000;
inline constexpr int CyberAttackSpyCost = 145000;
inline constexpr int InfiltrateWarRoomSpyCost = 225000;
inline constexpr int SatelliteSpyCost = 250000;
// The cheapest by far, a twentieth of the next price up, the 50000 of economic intelligence.
inline constexpr int DronesSpyCost = 2500;

}  // namespace gridfront::Constants
