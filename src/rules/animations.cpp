#include "rules/animations.h"

#include <string_view>

#include "platform/random.h"

namespace gridfront::Animations {
namespace {

// Every key but the ones the screens name outright is our own choice; they follow the names of
// the matching sound clips.

std::string_view SpySuccess(int mission) {
    switch (mission) {
        case 101: case 201: return "nsmilitaryintelligence_l";
        case 102: return "nscausedissension_l";
        case 103: case 202: return "nsassassinateleader_l";
        case 104: return "nsdisruptcommunication_l";
        case 105: return "nsbribegeneral_l";
        case 203: return "nseconomicintelligence_l";
        case 204: return "nstechintelligence_l";
        case 205: return "nsbombairbase_l";
        case 206: return "nssabotagetechnology_l";
        case 207: return "nsdamageeconomy_l";
        case 208: return "nsstealmoney_l";
        case 209: return "nsframecountry_l";
        case 210: return "nssabotagemissiles_l";
        case 211: return "nsrigelections_l";
        case 212: return "nscyberattackindustry_l";
        case 213: return "nsinvestigate_l";
        case 301: return "nssatellite_l";
        case 302: return "nsuavsuccess_l";
        default: return NoNews;
    }
}

struct WarKeys {
    std::string_view success;
    std::string_view failure;
};

WarKeys War(int action) {
    switch (action) {
        case 100: return {"nwsfullattack_l", "nwffullattack_l"};
        case 200: return {"nrindependence_l", "nwffullattack_l"};
        case 211: return {"nwsrebelsattack_l", "nwffullattack_l"};
        case 101: case 201: case 213: return {"nwsartillerybarrage_l", "nwfartillerybarrage_l"};
        case 102: case 202: return {"nwscommandoattack_l", "nwfcommandoattack_l"};
        case 103: return {"nwsseekanddestroy_l", "nwfseekanddestroy_l"};
        case 104: case 105: case 119: case 203: case 214: return {"nwsshipsattack_l", "nwfshipsattack_l"};
        case 106: case 204: return {"nwsdeepsea_l", "nwfdeepsea_l"};
        case 107: return {"nwsstormatsea_l", "nwfstormatsea_l"};
        case 108: case 109: case 215: case 216: return {"nwsbombingrun_l", "nwfbombingrun_l"};
        case 110: case 209: case 217: return {"nwsballisticmissiles_l", "nwfballisticmissiles_l"};
        case 111: case 112: case 210: case 218: return {"nwsatombomb_l", "nwfballisticmissiles_l"};
        case 113: return {"nwsattackdrones_l", "nwfattackdrones_l"};
        case 114: case 205: return {"nwsstealthattack_l", "nwfstealthattack_l"};
        case 115: return {"nwslandmines_l", "nwflandmines_l"};
        case 116: return {"nwsseamines_l", "nwfseamines_l"};
        case 207: case 208: case 212: return {"nwsblackjack_l", "nwfblackjack_l"};
        case 117: return {"nw_load_army_l", NoNews};
        case 118: return {"nw_unload_army_l", NoNews};
        default: return {NoNews, NoNews};
    }
}

// Keys of a diplomatic action by status: accepted, refused, awaiting, any other.
struct DiplomacyKeys {
    std::string_view accepted;
    std::string_view refused;
    std::string_view awaiting;
    std::string_view other;
};

DiplomacyKeys Diplomacy(int action) {
    switch (action) {
        case 1: return {"nrimproverelations_l", "nrimproverelationsno_l", NoNews, NoNews};
        case 2: return {"nrsourrelations_l", "nrsourrelations_l", "nrsourrelations_l", "nrsourrelations_l"};
        case 3: return {"nrsignpeacetreaty_l", "nrsignpeacetreatyno_l", NoNews, NoNews};
        case 4: return {"nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l", "nrbreakpeacetreaty_l"};
        case 5: return {"nrceasefire_l", "nrceasefireno_l", NoNews, NoNews};
        case 6: return {"nrsignalliance_l", "bringforces_l", NoNews, NoNews};
        case 7: return {"nrbreakalliance_l", "nrbreakalliance_l", "nrbreakalliance_l", "nrbreakalliance_l"};
        case 8: case 11: case 12: case 21: return {"nrsignagreement_l", "nrrefusetosignagreement_l", NoNews, NoNews};
        case 9: return {"nrsendmoney_l", "nrsendmoney_l", "nrsendmoney_l", "nrsendmoney_l"};
        case 10: return {"nrstateofwar_l", "nrstateofwar_l", "nrstateofwar_l", "nrstateofwar_l"};
        case 13: return {"moveforces_l", "moveforces_l", "moveforces_l", "moveforces_l"};
        case 14: return {"nrinternational_l", "nrrefusetosignagreement_l", NoNews, NoNews};
        case 15: return {"nrinternational_l", "nrrefusetosignagreement_l", "nragreeto_l", NoNews};
        case 16: return {"nragreetohelp_l", "nrrefusetosignagreement_l", NoNews, NoNews};
        case 17: return {"nrthreataction_l", "nrthreatactionno_l", NoNews, NoNews};
        case 18: case 19: case 20: case 22:
            return {"nrimproverelationsno_l", "nrimproverelationsno_l", "nrimproverelationsno_l",
                    "nrimproverelationsno_l"};
        default: return {NoNews, NoNews, NoNews, NoNews};
    }
}

}  // namespace

std::string GetEndGameGifs(int gameEndStatus) { return gameEndStatus == 1 ? "gamewin_l" : "gamelost_l"; }

std::string GetSpyGifs(int mission, bool success) {
    if (success) return std::string(SpySuccess(mission));
    if (mission == 208) return "nsstealmoneyfail_l";
    if (mission == 302) return "nsuavfail_l";
    return platform::Random::Range(0, 2) == 0 ? "nsspyfail1_l" : "nsspyfail2_l";
}

std::string GetWarGifs(int action, bool success) {
    const WarKeys keys = War(action);
    return std::string(success ? keys.success : keys.failure);
}

std::string GetDiplomacyGifs(int action, int status) {
    const DiplomacyKeys keys = Diplomacy(action);
    switch (status) {
        case 100: return std::string(keys.accepted);
        case 200: return std::string(keys.refused);
        case 300: return std::string(keys.awaiting);
        default: return std::string(keys.other);
    }
}

std::string GetOtherGifs(int gifNumber) {
    if (gifNumber == 1) return "gotgifts_l";
    if (gifNumber == 2) return "leaderboards_l";
    return NoNews;
}

}  // namespace gridfront::Animations
