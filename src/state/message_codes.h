#pragma once
// The message codes of the message dialog, by name: what a failed check or a notice says. The
// dialog's table gives each its text; an action returns the code and the screen shows it. Codes
// are added here as the actions that return them are written.
namespace gridfront {

enum class MessageCode : int {
    None = 0,
    NotEnoughMoney = 7,          // the price is above the country's money
    AlreadyActedThisTurn = 8,    // a diplomatic step toward that country was taken this turn
    NoSpyPactInForce = 9,        // a no-spying pact is in force already
    ResearchPactInForce = 10,    // a research pact is in force already
    TradeAgreementInForce = 11,  // a trade agreement is in force already
    NoMoneyToSend = 12,          // money to send with none in the treasury
    UnitedNationsSupportInForce = 14,
    MapUnlocked = 89,  // the win opened the next map
};

}  // namespace gridfront
