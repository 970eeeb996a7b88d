#include "combat/offers.h"

#include <algorithm>

#include "combat/war_state.h"

namespace gridfront::Offers {

using warstate::Pact;
using warstate::RowCopy;
using warstate::State;

namespace {

void SetEntry(RowCopy& copy, int index, int value) {
    if (index >= 0 && static_cast<std::size_t>(index) < copy.ID.size())
        copy.ID[static_cast<std::size_t>(index)] = value;
    copy.totalPartners = static_cast<int>(std::count_if(copy.ID.begin(), copy.ID.end(), [](int v) { return v > 0; }));
}

void UpdatePact(Pact kind, int country, int target, int changeTo, int numberOfPlayers) {
    if (country == target) return;
    auto& s = State();
    const auto k = static_cast<std::size_t>(kind);
    s.getRelationsOffersData(kind, s.PactX[k], country, numberOfPlayers);
    s.getRelationsOffersData(kind, s.PactZ[k], target, numberOfPlayers);
    SetEntry(s.PactX[k], target, changeTo);
    SetEntry(s.PactZ[k], country, changeTo);
    s.updateRelationsOffers(kind, s.PactX[k], country);
    s.updateRelationsOffers(kind, s.PactZ[k], target);
}

}  // namespace

void quickUpdateNoSpyOffers(int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(Pact::NoSpy, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateResearchOffers(int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(Pact::Research, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateTradeOffers(int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(Pact::Trade, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateUnitedNationsOffers(int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(Pact::UnitedNations, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}

}  // namespace gridfront::Offers
