// The attacker's report of the ballistic and nuclear missile strikes: a chain of sentences joined by
// spaces, each one there only when its figure is.
#include <algorithm>
#include <limits>

#include "rules/resources_manager.h"
#include "state/zorv_handler.h"
#include "texts/war_news_parts.h"

namespace gridfront::News::detail {

namespace {

// Missiles launched, intercepted and hit, and those that got past the defences, never fewer than
// none: a salvo can meet more interceptors than it had missiles.
struct Salvo {
    int launched, intercepted, hit, remaining;
};
Salvo SalvoOf(const WarRecord& r) {
    // A fired missile is booked as a loss of the attacker, so that figure is the number launched.
    const int launched = r.wBallisticAttackerLost();
    // The subtraction is done in long long so that it cannot overflow int. Launching 5 against 8
    // intercepted gives -3, which the clamp turns into 0; 10 less 4 stays 6.
    const long long through = static_cast<long long>(launched) - r.wMissilesIntercepted;
    return {launched, r.wMissilesIntercepted, r.wMissilesHit,
            static_cast<int>(std::clamp<long long>(through, 0, std::numeric_limits<int>::max()))};
}

// Puts the space in front, so the text must already hold its first sentence, which Launch
// provides.
void Then(std::string& text, const std::string& sentence) { (text += ' ') += sentence; }

// Who launched how many at whom, and how many were shot down.
std::string Launch(const Zorv_Handler& s, const Salvo& m, int launchedText, int interceptedText) {
    std::string text = Text(launchedText, {{"{primaryCountry}", s.Attacker.CountryName},
                                           {"{missilesLaunched}", Number(m.launched)},
                                           {"{targetCountry}", s.Defender.CountryName}});
    if (m.intercepted >= 1) Then(text, Text(interceptedText, {{"{missilesIntercepted}", Number(m.intercepted)}}));
    return text;
}

}  // namespace

// Ten launched, 4 intercepted, 3 hit and rank 8 join 11247, 11248, 11249 and 11266. With 4
// launched, 4 intercepted and none hit the chain is 11247, 11248 and 11255.
Report PlayerBallisticStrike(const Zorv_Handler& s, int action, int rank) {
    const std::string& target = s.Defender.CountryName;
    const Salvo m = SalvoOf(s);
    Report report;
    report.text = Launch(s, m, 11247, 11248);
    if (m.remaining >= 1)
        Then(report.text,
             Text(11249, {{"{missilesRemaining}", Number(m.remaining)}, {"{missilesHit}", Number(m.hit)}}));
    else if (m.intercepted >= 1 && m.launched >= 1)
        Then(report.text, Text(11255, {{"{missilesLaunched}", Number(m.launched)}, {"{targetCountry}", target}}));

    // Hits are taken from the record, not worked out from the remaining count. The place names are
    // read from TileZ, which must hold the struck cell before the call.
    if (m.hit >= 1) {
        int kind = 0;
        std::string place;
        if (action == 110) {
            kind = 11273;
            place = s.TileZ.UnitsGeneralName;
        } else if (action == 209) {
            kind = 11274;
            place = s.TileZ.CityName;
        } else {
            kind = 11275;
            place = ResourcesManager::GetFactoryResourceText(s.TileZ.ResourceType);
        }
        // Rank 8 is tested ahead of the action because its one sentence serves all three kinds of
        // target through the placeholders for kind and place.
        if (rank == 8) {
            Then(report.text, Text(11266, {{"{targetCountry}", target},
                                           {"{unitOrLocationType}", Text(kind)},
                                           {"{targetLocationName}", place}}));
        } else if (action == 110) {
            Then(report.text, Text(11251, {{"{targetCountry}", target}}));
        } else if (action == 209) {
            Then(report.text, Text(11252, {{"{targetCityName}", place}, {"{targetCountry}", target}}));
        } else {
            Then(report.text, Text(11253, {{"{targetResourceName}", place}, {"{targetCountry}", target}}));
        }
    } else if (m.launched >= 1 && m.remaining >= 1) {
        // Missiles got through but none hit. With none through this is skipped, and 11255 above
        // tells the ending if any were intercepted.
        Then(report.text, Text(11254, {{"{targetCountry}", target}}));
    }
    report.losses = s.wTroopsDefenderLost() >= 1 || s.wAntiBallisticDefenderLost() >= 1;
    return report;
}

Report PlayerNuclearStrike(const Zorv_Handler& s) {
    const std::string& target = s.Defender.CountryName;
    const Salvo m = SalvoOf(s);
    Report report;
    report.text = Launch(s, m, 11276, 11277);
    if (m.hit >= 1) {
        Then(report.text,
             Text(11278, {{"{missilesRemaining}", Number(m.remaining)}, {"{missilesHit}", Number(m.hit)}}));
        Then(report.text, Text(11279, {{"{targetCountry}", target}}));
        report.losses = true;
    } else if (m.launched >= 1) {
        // Covers missiles shot down and missiles that missed alike: 2 launched, 1 intercepted and
        // 0 hit read 11276, 11277 and 11283. With none launched, nothing is added here.
        Then(report.text, Text(11283, {{"{missilesLaunched}", Number(m.launched)}, {"{targetCountry}", target}}));
    }
    return report;
}

}  // namespace gridfront::News::detail
