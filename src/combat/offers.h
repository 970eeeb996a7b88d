#pragma once
// The four pacts between two countries (no-spy pact, research pact, trade agreement, United-Nations
// support), set in both countries' rows at once. A value above 0 means the pact is in force.
namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::Offers {

void quickUpdateNoSpyOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers);
void quickUpdateResearchOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers);
void quickUpdateTradeOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers);
void quickUpdateUnitedNationsOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo,
                                    int numberOfPlayers);

}  // namespace gridfront::Offers
