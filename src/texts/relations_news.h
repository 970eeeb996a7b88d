#pragma once
// The sentence of a relations news row, composed each time it is shown from the relations record
// of the central state (sender and target names, the addressee's id, money and third country).
// A row addressed to the human speaks to the player (a proposal, or the answer he gave); any
// other row reports the event between the two countries.
//
// Diplomatic actions: 1 improve relations, 2 sour relations, 3 peace treaty, 4 break the peace,
// 5 ceasefire, 6 alliance, 7 break the alliance, 8 no-spy pact, 9 send money, 10 declare war,
// 11 research pact, 12 trade agreement, 13 military assistance, 15 demand a declaration of war on
// a third country, 16 ask for help, 17 threaten. Status: 100 accepted, 200 refused, 300 a
// proposal waiting for the human's answer, 0 one-sided.
//
// The texts keep their written line breaks ("\n"): the callers prepare them for display.
#include <string>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::News {

// Loads the third country (relationsDataB) into the ZZ working copy when the row names one: a
// caller that uses the ZZ copy itself loads it again afterwards.
std::string RelationsNewsText(Zorv_Handler& s, int news, int status);
// The older texts, and last a fixed English sentence naming the two countries.
std::string OriginalRelationsNewsText(const Zorv_Handler& s, int news, int status);

}  // namespace gridfront::News
