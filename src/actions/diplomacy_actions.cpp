#include "actions/diplomacy_actions.h"

#include <cstdint>
#include <vector>

#include "combat/diplomacy.h"
#include "state/numbers.h"
#include "state/records.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kAllies = 10;
constexpr int kSendMoney = 9, kMilitaryAssistance = 13;
constexpr int kAccepted = 100, kRefused = 200, kAwaitingAnswer = 300;

using Pact = Zorv_Handler::Pact;

// An offer of a pact, or of support, that is in force already with the target is refused.
struct PactInForce {
    int action;
    Pact pact;
    std::vector<int> RelationCopies::*row;
    MessageCode message;
};
const PactInForce kPactsInForce[] = {
    {8, Pact::NoSpy, &RelationCopies::relationsNoSpyOffersID, MessageCode::NoSpyPactInForce},
    {11, Pact::Research, &RelationCopies::relationsResearchOffersID, MessageCode::ResearchPactInForce},
    {12, Pact::Trade, &RelationCopies::relationsTradeOffersID, MessageCode::TradeAgreementInForce},
    {21, Pact::UnitedNations, &RelationCopies::relationsUnitedNationsOffersID,
     MessageCode::UnitedNationsSupportInForce},
};

// The verdict of the checks before the price: the action's own test, else a step already taken.
MessageCode PendingVerdict(Zorv_Handler& s, int target, int action) {
    WorkingCopy& x = s.X;
    for (const PactInForce& check : kPactsInForce) {
        if (check.action != action) continue;
        s.getRelationsOffersData(check.pact, x, x.PlayerID, x.MapNumberPlayers);
        if (RowEntry(x.*check.row, target) >= 1) return check.message;
    }
    if (action == kSendMoney && x.Money <= 0) return MessageCode::NoMoneyToSend;
    s.getRelationsActionsDataX(x.PlayerID, x.MapNumberPlayers);
    return RowEntry(x.relationsActionsID, target) > 0 ? MessageCode::AlreadyActedThisTurn : MessageCode::None;
}

// A step carried out toward the target: it uses up the turn's step toward that country, the game
// is saved, and the diplomacy results get the human's own event (not one read from the news). The
// target is in the Y copy.
DiplomaticOutcome MarkSaveAndHandOver(Zorv_Handler& s, int target, int action) {
    WorkingCopy& x = s.X;
    s.getRelationsActionsDataX(x.PlayerID, x.MapNumberPlayers);
    if (static_cast<std::size_t>(target) < x.relationsActionsID.size())
        x.relationsActionsID[static_cast<std::size_t>(target)] = 1;
    s.updateRelationsActionsX(1, x.PlayerID);
    const bool saved = SaveManager::Save();

    s.relationsSenderCountryID = x.PlayerID;
    s.relationsTargetCountryID = target;
    s.relationsSenderName = x.CountryName;
    s.relationsTargetName = s.Y.CountryName;
    s.relationsSenderFlag = x.PlayerFlag;
    s.relationsTargetFlag = s.Y.PlayerFlag;
    s.relationsActionID = action;
    s.backToNews = false;
    return {DiplomaticStep::CarriedOut, MessageCode::None, saved};
}

}  // namespace

DiplomaticOutcome TakeDiplomaticAction(Zorv_Handler& s, int targetCountryID, int actionID) {
    if (actionID <= 0) return {};
    s.getPlayerDataX(kHumanPlayerID);
    WorkingCopy& x = s.X;
    const int human = x.PlayerID, n = x.MapNumberPlayers;
    if (human <= 0 || targetCountryID < 1 || targetCountryID > n || targetCountryID == human) return {};

    const MessageCode verdict = PendingVerdict(s, targetCountryID, actionID);
    const std::int64_t cost = Diplomacy::GetDiplomaticActionCost(actionID);
    if (cost >= 1 && cost > x.Money) return {DiplomaticStep::Refused, MessageCode::NotEnoughMoney};
    if (verdict != MessageCode::None) return {DiplomaticStep::Refused, verdict};

    if (actionID == kSendMoney || actionID == kMilitaryAssistance) {
        // Gifts are between allies, and their dialogs take the amounts; nothing is taken here.
        s.getCountryRelationsDataX(human, n);
        if (RowEntry(x.countryRelationsID, targetCountryID) != kAllies) return {};
        return {actionID == kSendMoney ? DiplomaticStep::SendMoney : DiplomaticStep::MilitaryAssistance};
    }

    // The rules read the acting country from the Z copy and the target from the Y copy. A response
    // left over from an earlier step must not pass for this one's.
    s.getPlayerDataZ(human);
    s.getPlayerDataY(targetCountryID);
    s.relationsRespond = 0;
    const bool carriedOut =
        Diplomacy::ExecuteDiplomaticAction(s, human, targetCountryID, actionID, 0, 0) == 1 || s.relationsRespond != 0;
    if (!carriedOut) return {};

    if (cost >= 1) {
        x.Money = AddClamped(x.Money, -cost);
        s.updatePlayerDataX();
    }
    return MarkSaveAndHandOver(s, targetCountryID, s.relationsSelected);
}

DiplomaticOutcome GiveMilitaryAssistance(Zorv_Handler& s, int targetCountryID, const AssistanceQuantities& quantities) {
    s.getPlayerDataX(kHumanPlayerID);
    WorkingCopy& x = s.X;
    const int human = x.PlayerID, n = x.MapNumberPlayers;
    if (human <= 0 || targetCountryID < 1 || targetCountryID > n || targetCountryID == human) return {};
    s.getCountryRelationsDataX(human, n);
    s.getRelationsActionsDataX(human, n);
    if (RowEntry(x.countryRelationsID, targetCountryID) != kAllies || RowEntry(x.relationsActionsID, targetCountryID) > 0)
        return {};

    bool any = false;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (quantities[i] <= 0) continue;
        any = true;
        if (quantities[i] > *x.UnitStock(kAssistanceUnitTypes[i])) return {DiplomaticStep::Refused, MessageCode::InvalidQuantities};
    }
    if (!any) return {};

    s.getPlayerDataY(targetCountryID);
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        if (quantities[i] <= 0) continue;
        int& given = *x.UnitStock(kAssistanceUnitTypes[i]);
        int& received = *s.Y.UnitStock(kAssistanceUnitTypes[i]);
        given -= quantities[i];
        received = AddClamped(received, quantities[i]);
    }
    s.updatePlayerDataX();
    s.updatePlayerDataY();
    s.addRelationsNews(human, targetCountryID, x.CountryName, s.Y.CountryName, x.PlayerFlag, s.Y.PlayerFlag,
                       kMilitaryAssistance, 0, 0, 0, 0, 0, std::vector<int>(quantities.begin(), quantities.end()));
    s.relationsSelected = kMilitaryAssistance;
    s.relationsRespond = 0;
    return MarkSaveAndHandOver(s, targetCountryID, kMilitaryAssistance);
}

bool AnswerOffer(Zorv_Handler& s, int relationsNewsID, OfferAnswer answer) {
    const TblRelationsNews* row = nullptr;
    for (const TblRelationsNews& news : SaveManager::game().tblRelationsNews)
        if (news.RelationsID == relationsNewsID) row = &news;
    if (row == nullptr || row->RelationsRespond != kAwaitingAnswer || row->TargetCountryID != kHumanPlayerID) return false;

    const int offering = row->SenderCountryID, action = row->RelationsAction, third = row->RelationsDataB;
    if (answer == OfferAnswer::Agree)
        Diplomacy::ResolveOfferAcceptance(s, offering, kHumanPlayerID, action, third);
    else
        Diplomacy::ResolveOfferRefusal(s, offering, kHumanPlayerID, action);

    // The row keeps what it told and takes the answer, once: a row answered is no longer waiting.
    const int respond = answer == OfferAnswer::Agree ? kAccepted : kRefused;
    s.getRelationsNewsID(relationsNewsID);
    s.updateRelationsNewsByID(relationsNewsID, s.relationsSenderCountryID, s.relationsTargetCountryID,
                              s.relationsSenderName, s.relationsTargetName, s.relationsSenderFlag,
                              s.relationsTargetFlag, s.relationsActionID, s.relationsDataA, third, s.relationsDataC,
                              s.relationsDataD, respond, s.relationsDataArray.value_or(std::vector<int>{}),
                              s.actualTurnNumber);
    s.relationsSelected = action;
    s.relationsRespond = respond;
    return true;
}

}  // namespace gridfront::actions
