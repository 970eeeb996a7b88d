/*
 * Lists the relations news and hands a tapped event over to the results screen. OnShown first
 * settles what this showing is for: the promotion, the advertisement request, or the list with its
 * music or its no-news picture. UpdatePanel loads each record into the shared state in turn to
 * compose its sentence, which leaves no particular event selected there, so a tap loads its own
 * record again by id.
 */
#include "screens/diplomacy/show_game_news_relations.h"

#include "combat/diplomacy.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "texts/relations_news.h"

namespace gridfront {
namespace {

constexpr int kMusic = 21;
// Takes the place of an action code when the sound and the picture for an empty list are looked
// up.
constexpr int kNoNews = 1000;

}  // namespace

showGameNewsRelations::showGameNewsRelations(Screens& owner)
    : NewsList(owner, ScreenId::showGameNewsRelations, 10400, 10086, kMusic, GameNewsRelationsItem::Template(),
               FootEnd::Map) {}

bool showGameNewsRelations::HasNews() const { return Database::countRelationsNews() >= 1; }

void showGameNewsRelations::OnShown() {
    showRewards = false;
    // Cleared before checkForAds, because the branches below read showAds and showingAds and must
    // not see values left from an earlier showing.
    state.showingAds = state.destroyInterstitialAd = state.showAds = false;
    updateData = true;
    hasNews = HasNews() ? 1 : 0;
    Functions::checkForAds(state);
    // The promotion needs showPopup at 1 and showedPopupMessage still false. The promotion screen
    // sets showedPopupMessage when it is shown, so coming back from it fails this test and the two
    // screens don't open each other in a circle.
    if (!state.showAds && !state.showedPopupMessage && state.showPopup == 1) {
        // The turn's promotion comes first; the list shows when it is closed.
        showRewards = true;
        // Open may change the screen at once. IsShown then tells whether this one has been left,
        // in which case the rest must not run, or its sounds and picture would start behind the
        // promotion.
        Open(ScreenId::showGameNewsReward);
        if (!IsShown()) return;
        showRewards = false;  // no promotion screen in the game: the list shows now
    } else if (state.showAds && state.noAdsOption == 0 && state.showPopup == 0 &&
               SaveManager::PlayerSettings().ads == 0 && !state.showingAds) {
        callForAds();
    } else {
        if (state.showedPopupMessage) showRewards = false;
        if (hasNews == 1 && screens.RoutineRunner())
            screens.RoutineRunner()->Start(this, SoundManager::PlaySoundThread(Sound::getScreenMusic(music_), false));
    }
    if (!showRewards && hasNews == 0) {
        // The runner can be null, and the sound is then left out.
        if (platform::Scheduler* runner = screens.RoutineRunner())
            runner->Start(this, SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(kNoNews, false), false));
        gifPlayer.gifData = gifDataContainer.Find(Animations::GetDiplomacyGifs(kNoNews, 0));
        gifPlayer.Show(screens.RoutineRunner(), *animation);
    }
}

void showGameNewsRelations::callForAds() {
    // The game shows no advertisements: the request is made and nothing is ever shown.
    state.showingAds = true;
}

// Works in two passes: the first turns database rows into finished display records, the second
// builds one list row for each. Old rows and records are dropped first, so a repeated call doesn't
// double the list.
void showGameNewsRelations::UpdatePanel(const LanguageData& /*data*/) {
    Container->ClearRows();
    DataList.clear();
    for (const TblRelationsNews& row : Database::getRelationsNews()) {
        // The sentence is composed from the event's own record.
        state.getRelationsNewsID(row.RelationsID);
        DataList.push_back({row.RelationsID, Flags::flagImage(row.SenderFlag), Flags::flagImage(row.TargetFlag),
                            Prepared(row.SenderName), Prepared(row.TargetName),
                            Prepared(News::RelationsNewsText(state, row.RelationsAction, row.RelationsRespond)),
                            Diplomacy::countriesRelationsLevelImage(row.RelationsAction), row.SenderCountryID,
                            row.TargetCountryID, row.RelationsAction, row.RelationsDataA, row.RelationsDataB,
                            row.RelationsDataC, row.RelationsDataD});
    }
    for (const GameNewsRelationsData& record : DataList) {
        GameNewsRelationsItem item(Container->AddRow());
        item.UpdateUI(record);
        ReadRowTheLanguagesWay({item.txtSender, item.txtTarget});
        ReadRowTheLanguagesWay({item.txtRelations}, true);
        // The record is captured by value. DataList is cleared on the next rebuild, and a
        // reference into it would then dangle.
        const auto open = [this, record] {
            if (record.RelationsID <= 0) return;
            state.targetCountryID = record.TargetPlayerID;
            state.relationsSelected = record.RelationsActionID;
            state.showNewsID = record.RelationsID;
            showRelationsNewsResults();
        };
        OnTap(*item.sentenceButton, open);
        OnTap(*item.actionButton, open);
    }
}

// Needs state.showNewsID to be set by the caller. The sound stops even when the id is zero or
// below and nothing opens.
void showGameNewsRelations::showRelationsNewsResults() {
    SoundManager::StopSound();
    if (state.showNewsID <= 0) return;
    state.resetRelationsParameters();
    state.getRelationsNewsID(state.showNewsID);
    // Read by backToDiplomacyScreen of the results screen, which returns to this list when it is
    // set and to the diplomacy screen when it isn't.
    state.backToNews = true;
    showGameDiplomacyResults::updateScreen = true;
    Open(ScreenId::showGameDiplomacyResults);
}

}  // namespace gridfront
