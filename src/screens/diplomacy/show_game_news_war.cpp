/*
 * Lists the war news and opens a tapped item in the war results. UpdatePanel loads each record
 * into the shared state, decides how much of the attacker and defender may be named, and keeps the
 * finished texts in DataList, from which the rows are built. A tap carries only the item's id, and
 * showWarNewsResults loads the full record again from it.
 */
#include "screens/diplomacy/show_game_news_war.h"

#include "combat/war_catalogue.h"
#include "rules/flags.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"

namespace gridfront {
namespace {

constexpr int kMusic = 17;
constexpr int kUnknownFlag = 1000;

}  // namespace

showGameNewsWar::showGameNewsWar(Screens& owner)
    : NewsList(owner, ScreenId::showGameNewsWar, 10402, 10715, kMusic, GameNewsWarItem::Template()) {}

bool showGameNewsWar::HasNews() const { return Database::countWarNews() > 0; }

void showGameNewsWar::UpdatePanel(const LanguageData& data) {
    Container->ClearRows();
    DataList.clear();
    const std::string unknownCountry = Raw(data, 11783);
    for (const TblWarNews& row : Database::getWarNews()) {
        // The sentence composers read the item's own record.
        state.getWarNewsID(row.WarID);
        // The attacker starts out unknown and is revealed by either test below: a true result from
        // showAsStealthAttack, or an attack by the human's own country.
        std::string attackerFlag = Flags::flagImage(kUnknownFlag), attacker = "???";
        // An attacker that struck unseen is known only to itself.
        if (War::showAsStealthAttack(state.warActionID, state.resultsWarMission) ||
            state.warPrimaryCountryID == state.X.PlayerID) {
            attackerFlag = Flags::flagImage(state.warFlagAttacker);
            attacker = state.warAttackerName;
        }
        // A defender without a flag gets the general name of text 11783. It is replaced before the
        // record is built, because the name column and the sentence both read it.
        if (state.warFlagDefender == 0) {
            state.Defender.PlayerFlag = kUnknownFlag;
            state.warDefenderName = unknownCountry;
        }
        // The sentence gets the local attacker name. Passing state.warAttackerName instead would
        // give away in the text what the flag and the name column hide.
        DataList.push_back({row.WarID, state.warActionID, state.resultsWarMission, state.warPrimaryCountryID,
                            kWarDataValues, attackerFlag, Flags::flagImage(state.warFlagDefender),
                            Prepared(attacker), Prepared(state.warDefenderName),
                            Prepared(News::WarNewsShortText(state.warActionID, state.resultsWarMission, attacker,
                                                            state.warDefenderName, state.warPrimaryCountryID,
                                                            state.X.PlayerID)),
                            War::GetWarActionSprite(state.warActionID)});
    }
    for (const GameNewsWarData& record : DataList) {
        GameNewsWarItem item(Container->AddRow());
        item.UpdateUI(record);
        ReadRowTheLanguagesWay({item.txtAttacker, item.txtDefender});
        ReadRowTheLanguagesWay({item.txtWarAction}, true);
        const auto open = [this, id = record.WarID] {
            if (id <= 0) return;
            state.showNewsID = id;
            showWarNewsResults();
        };
        OnTap(*item.sentenceButton, open);
        OnTap(*item.actionButton, open);
    }
}

void showGameNewsWar::showWarNewsResults() {
    SoundManager::StopSound();
    if (state.showNewsID <= 0) return;
    // The reset comes before the load, so that nothing of the last record listed mixes with the
    // one being opened.
    state.resetWarParameters();
    state.getWarNewsID(state.showNewsID);
    state.backToNews = true;
    Open(ScreenId::menuSelectWarResults);
}

}  // namespace gridfront
