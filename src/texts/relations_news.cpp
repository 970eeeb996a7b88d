/*
 * Chooses and fills the sentence for one diplomatic event. RelationsNewsText looks the action up
 * in the addressee table when the event's target is the human and in the observer table otherwise;
 * an action without a row there goes on to OriginalRelationsNewsText. Both functions read the
 * relations fields of the state, so the caller has to load the record first.
 */
#include "texts/relations_news.h"

#include "combat/war_text.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::News {

namespace {

using wartext::ReplaceAll;
using wartext::T;

constexpr int kAccepted = 100;
constexpr int kRefused = 200;
constexpr int kProposal = 300;

// The human is the addressee: the proposal, then the answer he gave.
struct AddresseeRow {
    int news, proposal, accepted, refused;
};
constexpr AddresseeRow kAddressee[] = {
    {1, 11740, 11741, 11742},  {3, 11743, 11744, 11745},  {5, 11746, 11747, 11748},  {6, 11749, 11750, 11751},
    {8, 11752, 11753, 11754},  {11, 11755, 11756, 11757}, {12, 11758, 11759, 11760}, {15, 11734, 11735, 11736},
    {16, 11737, 11738, 11739}, {17, 11762, 11764, 11765},
};

// Anyone else reads the event between the two countries: accepted, or anything else.
struct ObserverRow {
    // A pending proposal (300) also lands in `other`, since the choice tests for 100 alone.
    int news, accepted, other;
};
constexpr ObserverRow kObserver[] = {
    {1, 11714, 11715},  {3, 11717, 11718},  {5, 11720, 11721},  {6, 11723, 11724},  {8, 11726, 11727},
    {11, 11729, 11730}, {12, 11732, 11733}, {15, 10377, 10378}, {16, 10382, 10383},
};

// The older texts: an action with any status (status 0), or only with the status named.
struct OriginalRow {
    int news, status, text;
};
// The rows for news 1 are reached only when OriginalRelationsNewsText is called directly, because
// both newer tables have a row for that action.
constexpr OriginalRow kOriginal[] = {
    {1, kAccepted, 10347}, {1, kRefused, 10348}, {2, 0, 10349},          {4, 0, 10352},         {7, 0, 10357},
    {9, 0, 10366},         {10, 0, 10365},       {17, kAccepted, 10371}, {17, kRefused, 10372},
};

constexpr int kDemandWar = 15;  // names a third country
constexpr int kAskForHelp = 16;
constexpr int kSendMoney = 9;

template <typename Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int news) {
    for (const Row& row : rows)
        if (row.news == news) return &row;
    // Null sends the caller to the older texts, so a missing row is not an error.
    return nullptr;
}

std::string Names(std::string text, const std::string& primary, const std::string& target) {
    ReplaceAll(text, "{primaryCountry}", primary);
    ReplaceAll(text, "{targetCountry}", target);
    return text;
}

std::string AidMoney(std::string text, const Zorv_Handler& s) {
    ReplaceAll(text, "{aidMoney}", Functions::getFormatedAmount(s.relationsDataA));
    return text;
}

}  // namespace

std::string RelationsNewsText(Zorv_Handler& s, int news, int status) {
    std::string third;
    // The name is copied out of ZZ. Below 1 there is no third country: the name stays empty and ZZ
    // is left as it was.
    if (s.relationsDataB >= 1) {
        s.getPlayerDataZZ(s.relationsDataB);
        third = s.ZZ.CountryName;
    }
    const std::string& sender = s.relationsSenderName;
    const std::string& target = s.relationsTargetName;

    if (s.relationsTargetCountryID == s.X.PlayerID) {
        const AddresseeRow* row = Find(kAddressee, news);
        if (row == nullptr) return OriginalRelationsNewsText(s, news, status);
        const int id = status == kProposal   ? row->proposal
                       : status == kAccepted ? row->accepted
                       : status == kRefused  ? row->refused
                                             : 0;
        // A row was found but the status is none of the three, for example 0: the result is the
        // empty string, not the older text.
        if (id == 0) return {};
        std::string text = T(id);
        ReplaceAll(text, "{primaryCountry}", sender);
        if (news == kDemandWar) ReplaceAll(text, "{thirdCountry}", third);
        return text;
    }

    const ObserverRow* row = Find(kObserver, news);
    if (row == nullptr) return OriginalRelationsNewsText(s, news, status);
    const std::string text = T(status == kAccepted ? row->accepted : row->other);
    // A call for help is told from the side of the country that was asked.
    if (news == kAskForHelp) return AidMoney(Names(text, target, sender), s);
    std::string named = Names(text, sender, target);
    if (news == kDemandWar) ReplaceAll(named, "{thirdCountry}", third);
    return named;
}

std::string OriginalRelationsNewsText(const Zorv_Handler& s, int news, int status) {
    const std::string& sender = s.relationsSenderName;
    const std::string& target = s.relationsTargetName;
    for (const OriginalRow& row : kOriginal) {
        // News 17 with status 200 skips the row for 100 and stops at 10372; with status 300 it
        // matches neither row and ends in the fixed sentence below.
        if (row.news != news || (row.status != 0 && row.status != status)) continue;
        std::string text = Names(T(row.text), sender, target);
        return news == kSendMoney ? AidMoney(std::move(text), s) : text;
    }
    return "A diplomatic event occurred between " + sender + " and " + target + ".";
}

}  // namespace gridfront::News
