#pragma once
// The message codes of the message dialog, by what they tell the player: a failed check or a
// notice. The dialog's table gives each its text; an action returns the code and the screen shows
// it. Codes 33 to 79 are the map engine's, passed on by the map screen. A code gets its name here
// when the first screen or action raises it.
namespace gridfront {

enum class MessageCode : int {
    None = 0,
    NoDifficultyChosen = 1,
    ChoiceLocked = 2,
    NoMapChosen = 3,
    NoFlagChosen = 4,
    NotEnoughMoney = 7,          // the price is above the country's money
    AlreadyActedThisTurn = 8,    // a diplomatic step toward that country was taken this turn
    NoSpyPactInForce = 9,        // a no-spying pact is in force already
    ResearchPactInForce = 10,    // a research pact is in force already
    TradeAgreementInForce = 11,  // a trade agreement is in force already
    NoMoneyToSend = 12,          // money to send with none in the treasury
    UnitedNationsSupportInForce = 14,
    CommanderCutOffBySpies = 33,  // enemy agents hold the stack for some turns
    LeaderAssassinated = 36,
    NoAttackLeft = 37,      // the stack or city has used its attacks
    TargetIsOwn = 38,       // own land or own fleet
    TargetAllied = 39,      // an ally; for a storm at sea, a country Cordial or closer
    NoStrikePossible = 40,  // no gun, not the main city, no range or no valid target
    TooFewShipsToLoad = 72,
    FleetCarriesNoArmy = 74,
    NoFreeCellToLand = 75,
    ArmyAboard = 76,
    ArmyLanded = 77,
    ArmyLostWithShips = 78,
    PartOfArmyLostWithShips = 79,
    NoAccount = 81,     // tokens are spent on an account; the device has none yet
    TooFewTokens = 82,
    OptionOwned = 83,
    UpdateAvailable = 86,
    NoAdsBeforeTokens = 87,  // the option without adverts is sold once tokens were bought
    MapLocked = 88,
    MapUnlocked = 89,  // the win opened the next map
};

}  // namespace gridfront
