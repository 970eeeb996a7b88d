#include "screens/diplomacy/show_game_news_spy.h"

#include "combat/spy.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "texts/spy_news.h"

namespace gridfront {
namespace {

constexpr int kMusic = 18;

// Missions whose news tells all there is: the intelligence and the reconnaissance missions.
bool OpensNothing(int mission) {
    switch (mission) {
        case 101: case 201: case 203: case 204: case 301: case 302: return true;
        default: return false;
    }
}

}  // namespace

showGameNewsSpy::showGameNewsSpy(Screens& owner)
    : NewsList(owner, ScreenId::showGameNewsSpy, 10401, 10085, kMusic, GameNewsSpyItem::Template()) {}

bool showGameNewsSpy::HasNews() const { return Database::checkSpyNews(state.X.PlayerID) > 0; }

void showGameNewsSpy::UpdatePanel(const LanguageData& /*data*/) {
    Container->ClearRows();
    DataList.clear();
    for (const TblSpyNews& row : Database::getSpyNews(state.X.PlayerID)) {
        // The sentence composer reads the item's own record.
        state.getSpyNewsID(row.SpyID);
        DataList.push_back({row.SpyID, state.spyMissionID, Spy::GetSpyMissionSprite(state.spyMissionID),
                            Prepared(News::SpyNewsText(state, state.spyMissionID, state.resultsSpyMission))});
    }
    for (const GameNewsSpyData& record : DataList) {
        GameNewsSpyItem item(Container->AddRow());
        item.UpdateUI(record);
        ReadRowTheLanguagesWay({item.txtSpyMission}, true);
        const auto open = [this, id = record.SpyID, mission = record.SpyMissionID] {
            if (id <= 0 || OpensNothing(mission)) return;
            state.showNewsID = id;
            showSpyNewsResults();
        };
        OnTap(*item.pictureButton, open);
        OnTap(*item.sentenceButton, open);
    }
}

void showGameNewsSpy::showSpyNewsResults() {
    SoundManager::StopSound();
    if (state.showNewsID <= 0) return;
    state.resetSpyParameters();
    state.getSpyNewsID(state.showNewsID);
    state.backToNews = true;
    // Without the results screen the list stays, and nothing is left to come back to.
    if (!Open(ScreenId::menuSelectSpyResults)) state.backToNews = false;
}

}  // namespace gridfront
