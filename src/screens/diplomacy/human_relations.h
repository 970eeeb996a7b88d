#pragma once
// What the diplomacy screens read of the human's relations: the X copy of country 1 with its
// relation row and the rows of the four pacts (which count each pact's partners too).
namespace gridfront {

class Zorv_Handler;

void LoadHumanRelations(Zorv_Handler& state);

}  // namespace gridfront
