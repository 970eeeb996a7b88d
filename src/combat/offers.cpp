/*
 * Sets a pact between two countries on both sides. Each public function picks a pact kind and
 * hands over to UpdatePact, which loads the two rows, edits them through FieldsOf and SetEntry,
 * and saves them. The X and Z copies serve as working space, so their earlier rows for that kind
 * are replaced.
 */
#include "combat/offers.h"

#include <algorithm>

#include "state/zorv_handler.h"

namespace gridfront::Offers {

using Pact = Zorv_Handler::Pact;

namespace {

// The editable pact copy of a kind and its partner count.
struct PactFields {
    // References into a relation copy, so edits land there; the copy must outlive this struct.
    std::vector<int>& id;
    int& totalPartners;
};

PactFields FieldsOf(Pact kind, RelationCopies& copy) {
    switch (kind) {
        case Pact::NoSpy:
            return {copy.relationsNoSpyOffersID, copy.totalNoSpyPartners};
        case Pact::Research:
            return {copy.relationsResearchOffersID, copy.totalResearchPartners};
        case Pact::Trade:
            return {copy.relationsTradeOffersID, copy.totalTradePartners};
        case Pact::UnitedNations:
            break;
    }
    // Placed after the switch so that each path returns a value.
    return {copy.relationsUnitedNationsOffersID, copy.totalUnitedNationsPartners};
}

void SetEntry(PactFields copy, int index, int value) {
    if (index >= 0 && static_cast<std::size_t>(index) < copy.id.size())
        copy.id[static_cast<std::size_t>(index)] = value;
    // Recounted from the whole list rather than adjusted, so setting the same pact twice cannot
    // count a partner twice.
    copy.totalPartners = static_cast<int>(std::count_if(copy.id.begin(), copy.id.end(), [](int v) { return v > 0; }));
}

void UpdatePact(Zorv_Handler& s, Pact kind, int country, int target, int changeTo, int numberOfPlayers) {
    // A country makes no pact with itself.
    if (country == target) return;
    s.getRelationsOffersData(kind, s.X, country, numberOfPlayers);
    s.getRelationsOffersData(kind, s.Z, target, numberOfPlayers);
    // Each side stores the value at the other's id, which keeps the two rows in step.
    SetEntry(FieldsOf(kind, s.X), target, changeTo);
    SetEntry(FieldsOf(kind, s.Z), country, changeTo);
    s.updateRelationsOffers(kind, s.X, 1, country);
    s.updateRelationsOffers(kind, s.Z, 1, target);
}

}  // namespace

// A changeTo of 0 or less takes the partner out of the count on both sides.
void quickUpdateNoSpyOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(s, Pact::NoSpy, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateResearchOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(s, Pact::Research, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateTradeOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers) {
    UpdatePact(s, Pact::Trade, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}
void quickUpdateUnitedNationsOffers(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo,
                                    int numberOfPlayers) {
    UpdatePact(s, Pact::UnitedNations, countryIDGet, targetIDGet, changeTo, numberOfPlayers);
}

}  // namespace gridfront::Offers
