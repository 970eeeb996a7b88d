#pragma once
// Diplomacy between countries: the relation level each country keeps towards every other (1 war
// .. 10 allies, 100 its own entry), its texts and icons, the symmetric change of a level with the
// memories computer countries keep of it, the 22 diplomatic actions and the human's acceptance of
// a computer country's offer.
//
// Respond codes (`relationsRespond`): 0 a one-sided action, 100 accepted, 200 refused, 300 an offer
// waiting for the human's answer.
#include <cstdint>
#include <string>
#include <vector>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::Diplomacy {

std::string countriesRelationsLevelText(int select);
std::string relationsText(int select);
std::string countriesRelationsLevelImage(int select);  // the icon's path

int CountriesAtWarX(const Zorv_Handler& s);
int CountriesAtAllianceX(const Zorv_Handler& s);
int CountriesAtWarY(const Zorv_Handler& s);
int CountriesAtWarZ(const Zorv_Handler& s);
int CountriesAtWarAttacker(const Zorv_Handler& s);

void quickUpdateRelations(Zorv_Handler& s, int countryIDGet, int targetIDGet, int changeTo, int numberOfPlayers);
void quickLowerRelations(Zorv_Handler& s, int attackingID, int decreaseBy, int numberOfPlayers);
void quickImproveRelations(Zorv_Handler& s, int targetID, int improveBy, int numberOfPlayers);
int checkIfCanDecreaseRelations(int RelationsStatus, int decreaseBy);
bool checkIfCanIncreaseRelations(int RelationsStatus, int increaseBy);

// The caller holds the acting country in the Z player copy and the target in the Y copy. Returns 1
// when the action was carried out and a relations news row written, 0 otherwise.
int ExecuteDiplomaticAction(Zorv_Handler& s, int actingPlayerID, int targetPlayerID, int actionID, int moneyAmount,
                            int thirdPartyID);
void ResolveOfferAcceptance(Zorv_Handler& s, int offeringAI_ID, int humanPlayerID, int actionID, int thirdPartyID);
// The human refuses a computer country's pending offer: a threat lowers the level by one, not
// below 2; any other refusal changes no relation.
void ResolveOfferRefusal(Zorv_Handler& s, int offeringAI_ID, int humanPlayerID, int actionID);

bool IsAtWarWith(int targetID, const std::vector<int>* relations);
int FindStrongestEnemyPlayerID(Zorv_Handler& s, int myPlayerID, int numberOfPlayers);
std::int64_t GetDiplomaticActionCost(int actionID);

}  // namespace gridfront::Diplomacy
