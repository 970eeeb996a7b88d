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
    CannotAffordQuantity = 5,    // the money does not pay that many (the message names the most it pays)
    NothingToSell = 6,           // the sale would bring nothing: nothing in stock, or nothing it fetches
    NotEnoughMoney = 7,          // the price is above the country's money
    AlreadyActedThisTurn = 8,    // a diplomatic step toward that country was taken this turn
    NoSpyPactInForce = 9,        // a no-spying pact is in force already
    ResearchPactInForce = 10,    // a research pact is in force already
    TradeAgreementInForce = 11,  // a trade agreement is in force already
    NoMoneyToSend = 12,          // money to send with none in the treasury
    InvalidQuantities = 13,      // a quantity below 0, or above what there is to hand over
    UnitedNationsSupportInForce = 14,
    GiverKeepsTroops = 15,    // a general handing units over keeps 1,000 troops
    GiverHasNoneOfType = 16,  // the giving commander has none of the unit type asked for
    CannotLearnSkill = 17,    // the skill is at its highest level, or the experience is short
    NoFortifySkill = 18,
    NoMinesSkill = 19,
    NoMinesInCity = 20,
    NoMinesOnSite = 21,
    NoFortifyInCity = 22,
    NoFortifyOnSite = 23,
    NoSpyMissionChosen = 24,
    NoTarget = 25,              // nobody's cell, the player's own, or not the chosen country's
    MissionNotAffordable = 26,  // the mission's price is above the country's money
    SatelliteTooLow = 27,       // the spy satellite needs Satellite level 10
    NoSpyMissionsLeft = 28,     // the espionage level allows no further mission this turn
    NoStackToSpyOn = 29,
    TargetBlackedOut = 30,   // the target's Blackout hides it from reconnaissance
    LeadersGuarded = 31,     // the target's guards protect its leaders
    MoneyInSafeBank = 32,    // the target's Safe Bank keeps its money
    CommanderCutOffBySpies = 33,  // enemy agents hold the stack for some turns
    BribeNotAffordable = 34,      // the bribed commander's price is above the money
    CommanderLimitReached = 35,   // the command network leads no further commander
    LeaderAssassinated = 36,
    NoAttackLeft = 37,      // the stack or city has used its attacks
    TargetIsOwn = 38,       // own land or own fleet
    TargetAllied = 39,      // an ally; for a storm at sea, a country Cordial or closer
    NoStrikePossible = 40,  // no gun, not the main city, no range or no valid target
    NoDroneToFly = 41,
    NotEnoughMoneyToUpgradeCity = 42,
    NotEnoughMoneyForThis = 44,  // a commander's recruitment or a site's next level
    NoFreeCellForGeneral = 45,   // no free land cell beside the city
    NoFreeGeneralID = 46,        // every general's id is in use
    StockHasNoneOfType = 47,         // the national stock has none of the unit type asked for
    NoWarActionChosen = 48,
    NoWarActionsLeft = 49,  // the logistics network allows no further war action this turn
    NoCityOnTarget = 50,
    NoStackOnTarget = 51,
    TooFewRaiders = 52,  // a raid needs 50 troops and 4 transport helicopters
    TargetIsAnAlly = 53,
    TooFewAircraftForMilitaryTargets = 54,
    TooFewAttackHelicopters = 55,
    TooFewDrones = 56,
    TooFewAircraftForResearchTargets = 57,
    TooFewAircraftForIndustrialTargets = 58,
    TooFewAircraftForBlackjack = 59,
    NoBallisticMissile = 60,
    NuclearWarheadTooLow = 61,
    NoSubmarine = 62,
    FleetTooWeakForStorm = 63,  // a carrier, 4 battleships and 2 submarines at the least
    NoFleetForStorm = 64,       // the attacking or the attacked cell holds no fleet
    NoShipsToStorm = 65,
    NoFreeAdmiralID = 66,
    NoFreeSeaCellForAdmiral = 67,
    GeneralTakesLandUnitsOnly = 68,  // ships for a general, or a giver that is no general
    AdmiralTakesShipsOnly = 69,      // land units for an admiral, or a giver that is no admiral
    FleetCarriesAnArmy = 71,
    TooFewShipsToLoad = 72,
    NoArmyToLoad = 73,
    FleetCarriesNoArmy = 74,
    NoFreeCellToLand = 75,
    ArmyAboard = 76,
    ArmyLanded = 77,
    ArmyLostWithShips = 78,
    PartOfArmyLostWithShips = 79,
    CommanderIsNoAdmiral = 80,
    NoAccount = 81,     // tokens are spent on an account; the device has none yet
    TooFewTokens = 82,
    OptionOwned = 83,
    UpdateAvailable = 86,
    NoAdsBeforeTokens = 87,  // the option without adverts is sold once tokens were bought
    MapLocked = 88,
    MapUnlocked = 89,  // the win opened the next map
    SavedGameKeptAside = 90,  // the saved game could not be read; a copy is kept, a new one started
    GameNotSaved = 91,        // a save could not be written to the data folder
    SavedMapCannotBeLoaded = 92,  // the saved game's map has no template to play on
    SettingsKeptAside = 93,       // settings.json could not be read; a copy is kept, the built-in settings used
    PictureSaved = 95,  // the picture to share was saved in the player's pictures folder
};

}  // namespace gridfront
