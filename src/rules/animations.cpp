/*
 * Turns the outcome of an action into the key of the picture to show. Spy missions, war actions
 * and diplomacy go through constant tables that the shared Find searches by id, while the end of a
 * game and the remaining pictures are chosen by plain comparisons. An id without a row ends in
 * NoNews, except for a failed spy mission, which falls back to a general failure picture. That
 * fallback draws a random number, so asking twice about the same failure can give two different
 * keys and moves the random sequence on.
 */
#include "rules/animations.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/random.h"

namespace gridfront::Animations {
namespace {

// Every key but the ones the screens name outright is our own choice; they follow the names of
// the matching sound clips.

struct SpyRow {
    // The list does not own its numbers. Braces in the static table keep the backing array alive
    // as long as the table, but a row assembled at run time from a temporary list would be left
    // dangling.
    std::initializer_list<int> missions;
    std::string_view success;
};

// Successes only, as GetSpyGifs settles failures itself. Missions that share a picture share a
// row: 101 and 201 both give "nsmilitaryintelligence_l".
const SpyRow kSpy[] = {
    {{101, 201}, "nsmilitaryintelligence_l"},
    {{102}, "nscausedissension_l"},
    {{103, 202}, "nsassassinateleader_l"},
    {{104}, "nsdisruptcommunication_l"},
    {{105}, "nsbribegeneral_l"},
    {{203}, "nseconomicintelligence_l"},
    {{204}, "nstechintelligence_l"},
    {{205}, "nsbombairbase_l"},
    {{206}, "nssabotagetechnology_l"},
    {{207}, "nsdamageeconomy_l"},
    {{208}, "nsstealmoney_l"},
    {{209}, "nsframecountry_l"},
    {{210}, "nssabotagemissiles_l"},
    {{211}, "nsrigelections_l"},
    {{212}, "nscyberattackindustry_l"},
    {{213}, "nsinvestigate_l"},
    {{301}, "nssatellite_l"},
    {{302}, "nsuavsuccess_l"},
};

struct WarRow {
    std::initializer_list<int> actions;
    std::string_view success;
    std::string_view failure;
};

// No id may stand in two rows, since the first match wins and the later row would never be
// reached. Some rows borrow a failure key from another attack, as 200 and 211 do from 100. An id
// without a row, such as 206, gives NoNews for both outcomes.
const WarRow kWar[] = {
    {{100}, "nwsfullattack_l", "nwffullattack_l"},
    {{200}, "nrindependence_l", "nwffullattack_l"},
    {{211}, "nwsrebelsattack_l", "nwffullattack_l"},
    {{101, 201, 213}, "nwsartillerybarrage_l", "nwfartillerybarrage_l"},
    {{102, 202}, "nwscommandoattack_l", "nwfcommandoattack_l"},
    {{103}, "nwsseekanddestroy_l", "nwfseekanddestroy_l"},
    {{104, 105, 119, 203, 214}, "nwsshipsattack_l", "nwfshipsattack_l"},
    {{106, 204}, "nwsdeepsea_l", "nwfdeepsea_l"},
    {{107}, "nwsstormatsea_l", "nwfstormatsea_l"},
    {{108, 109, 215, 216}, "nwsbombingrun_l", "nwfbombingrun_l"},
    {{110, 209, 217}, "nwsballisticmissiles_l", "nwfballisticmissiles_l"},
    {{111, 112, 210, 218}, "nwsatombomb_l", "nwfballisticmissiles_l"},
    {{113}, "nwsattackdrones_l", "nwfattackdrones_l"},
    {{114, 205}, "nwsstealthattack_l", "nwfstealthattack_l"},
    {{115}, "nwslandmines_l", "nwflandmines_l"},
    {{116}, "nwsseamines_l", "nwfseamines_l"},
    {{207, 208, 212}, "nwsblackjack_l", "nwfblackjack_l"},
    {{117}, "nw_load_army_l", NoNews},
    {{118}, "nw_unload_army_l", NoNews},
};

// A diplomatic action's keys when accepted, refused, awaiting the human's answer, and otherwise.
struct DiplomacyRow {
    std::initializer_list<int> actions;
    // The order must match the column that GetDiplomacyGifs computes. A row with fewer than four
    // keys would still compile, and the rest would be empty strings instead of NoNews.
    std::array<std::string_view, 4> byStatus;
};

constexpr std::string_view kImproveNo = "nrimproverelationsno_l";
constexpr std::string_view kRefuse = "nrrefusetosignagreement_l";

// Rows that repeat one key four times ignore the status, as for action 4. Elsewhere the last two
// columns are NoNews, apart from action 15, which has its own key while an answer is awaited.
const DiplomacyRow kDiplomacy[] = {
    {{1}, {"nrimproverelations_l", kImproveNo, NoNews, NoNews}},
    {{2}, {"nrsourrelations_l", "nrsourrelations_l", "nrsourrelations_l", "nrsourrelations_l"}},
    {{3}, {"nrsignpeacetreaty_l", "nrsignpeacetreatyno_l", NoNews, NoNews}},
    {{4}, {"nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l"}},
    {{5}, {"nrceasefire_l", "nrceasefireno_l", NoNews, NoNews}},
    {{6}, {"nrsignalliance_l", "bringforces_l", NoNews, NoNews}},
    {{7}, {"nrbreakalliance_l", "nrbreakalliance_l", "nrbreakalliance_l", "nrbreakalliance_l"}},
    {{8, 11, 12, 21}, {"nrsignagreement_l", kRefuse, NoNews, NoNews}},
    {{9}, {"nrsendmoney_l", "nrsendmoney_l", "nrsendmoney_l", "nrsendmoney_l"}},
    {{10}, {"nrstateofwar_l", "nrstateofwar_l", "nrstateofwar_l", "nrstateofwar_l"}},
    {{13}, {"moveforces_l", "moveforces_l", "moveforces_l", "moveforces_l"}},
    {{14}, {"nrinternational_l", kRefuse, NoNews, NoNews}},
    {{15}, {"nrinternational_l", kRefuse, "nragreeto_l", NoNews}},
    {{16}, {"nragreetohelp_l", kRefuse, NoNews, NoNews}},
    {{17}, {"nrthreataction_l", "nrthreatactionno_l", NoNews, NoNews}},
    {{18, 19, 20, 22}, {kImproveNo, kImproveNo, kImproveNo, kImproveNo}},
};

// The pointer to member says which field holds the ids, so one search serves the three row types.
// The result points into the static table and is null for an unknown id, which callers have to
// test.
template <typename Row>
const Row* Find(const Row* begin, const Row* end, std::initializer_list<int> Row::*ids, int id) {
    const Row* row = std::find_if(begin, end, [&](const Row& r) {
        const auto& list = r.*ids;
        return std::find(list.begin(), list.end(), id) != list.end();
    });
    return row == end ? nullptr : row;
}

}  // namespace

std::string GetEndGameGifs(int gameEndStatus) { return gameEndStatus == 1 ? "gamewin_l" : "gamelost_l"; }

std::string GetSpyGifs(int mission, bool success) {
    if (success) {
        const SpyRow* row = Find(std::begin(kSpy), std::end(kSpy), &SpyRow::missions, mission);
        return std::string(row ? row->success : NoNews);
    }
    // These two return before the draw, so they use up no random number. A mission id that is in
    // no table still goes on to the general pictures.
    if (mission == 208) return "nsstealmoneyfail_l";
    if (mission == 302) return "nsuavfail_l";
    return platform::Random::Range(0, 2) == 0 ? "nsspyfail1_l" : "nsspyfail2_l";
}

std::string GetWarGifs(int action, bool success) {
    const WarRow* row = Find(std::begin(kWar), std::end(kWar), &WarRow::actions, action);
    if (!row) return NoNews;
    return std::string(success ? row->success : row->failure);
}

std::string GetDiplomacyGifs(int action, int status) {
    const DiplomacyRow* row = Find(std::begin(kDiplomacy), std::end(kDiplomacy), &DiplomacyRow::actions, action);
    if (!row) return NoNews;
    // Action 5 with status 200 takes column 1, "nrceasefireno_l"; with status 0 it takes column 3,
    // NoNews.
    const std::size_t column = status == 100 ? 0 : status == 200 ? 1 : status == 300 ? 2 : 3;
    return std::string(row->byStatus[column]);
}

std::string GetOtherGifs(int gifNumber) {
    if (gifNumber == 1) return "gotgifts_l";
    if (gifNumber == 2) return "leaderboards_l";
    return NoNews;
}

}  // namespace gridfront::Animations
