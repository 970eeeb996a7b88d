#include "screens/diplomacy/show_game_news_relations.h"

#include "combat/diplomacy.h"
#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "texts/relations_news.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameNewsRelations;

constexpr int kMusic = 21;
constexpr int kNoNews = 1000;
constexpr float kIconWidth = 72;

// The rows, or the empty-state panel with its animation; the ways on at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = AtEnd(kIconWidth, kTitleBar - 24, kMargin),
     .image = &Self::menuIcon},
    {.name = "tbl_news_content", .in = "Content", .widget = &Self::tbl_news_content},
    {.name = "subTitle", .kind = PartKind::Text, .in = "tbl_news_content", .box = Band(Edge::Top, 32),
     .textRole = TextRole::Small, .align = platform::TextAnchor::MiddleLeft, .label = &Self::subTitle},
    {.name = "Container", .kind = PartKind::List, .in = "tbl_news_content", .box = Whole().Inset(0, 32 + kGap / 2, 0, 0),
     .list = &Self::Container},
    {.name = "NoNewsScreen", .kind = PartKind::Panel, .in = "Content", .widget = &Self::NoNewsScreen},
    {.name = "titleTextNoNews", .kind = PartKind::Text, .in = "NoNewsScreen", .box = Band(Edge::Top, 48, kMargin).Inset(kMargin, 0, kMargin, 0),
     .textRole = TextRole::Title, .align = platform::TextAnchor::MiddleCenter, .label = &Self::titleTextNoNews},
    {.name = "Animation", .in = "NoNewsScreen", .box = Fractions(0.5f, 0.55f, 0.5f, 0.55f)},
    {.name = "NewsMenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Left, kButtonWidth), .text = 11773,
     .caption = "NewsMenuText", .action = &Self::showGameNewsMenu, .label = &Self::NewsMenuText,
     .button = &Self::newsMenuButton},
    {.name = "MapButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth), .text = 10180,
     .buttonRole = ButtonRole::Main, .caption = "MapText", .action = &Self::backToMapScreen, .label = &Self::MapText,
     .button = &Self::mapButton},
};
// clang-format on

}  // namespace

showGameNewsRelations::showGameNewsRelations(Screens& owner) : Screen(owner, ScreenId::showGameNewsRelations) {
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    BuildParts(*this, kParts);
    scrollViewCheck = Container;
    Container->spacing = kGap / 2;
    Container->SetRowTemplate(GameNewsRelationsItem::Template());
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize * 0.8f, GifPlayer::kWidgetSize * 0.8f));
    if (auto texture = platform::Pictures::Get("Images/animations/" + Animations::GetDiplomacyGifs(kNoNews, 0)))
        gifDataContainer.gifDatas.push_back({texture});
}

void showGameNewsRelations::OnShown() {
    showRewards = false;
    state.showingAds = state.destroyInterstitialAd = state.showAds = false;
    updateData = true;
    RelationsNews = Database::countRelationsNews() >= 1 ? 1 : 0;
    Functions::checkForAds(state);
    if (!state.showAds && !state.showedPopupMessage && state.showPopup == 1) {
        // The turn's promotion comes first; the list shows when it is closed.
        showRewards = true;
        Open(ScreenId::showGameNewsReward);
        if (!IsShown()) return;
        showRewards = false;  // no promotion screen in the game: the list shows now
    } else if (state.showAds && state.noAdsOption == 0 && state.showPopup == 0 &&
               SaveManager::PlayerSettings().ads == 0 && !state.showingAds) {
        callForAds();
    } else {
        if (state.showedPopupMessage) showRewards = false;
        if (RelationsNews == 1 && screens.RoutineRunner())
            screens.RoutineRunner()->Start(this, SoundManager::PlaySoundThread(Sound::getScreenMusic(kMusic), false));
    }
    if (!showRewards && RelationsNews == 0) {
        if (platform::Scheduler* runner = screens.RoutineRunner())
            runner->Start(this, SoundManager::PlaySoundThread(Sound::GetWarSoundByOP(kNoNews, false), false));
        gifPlayer.gifData = gifDataContainer.Find(Animations::GetDiplomacyGifs(kNoNews, 0));
        gifPlayer.Show(screens.RoutineRunner(), *animation);
    }
}

void showGameNewsRelations::OnHidden() {
    gifPlayer.Hide();
    state.destroyInterstitialAd = true;
}

void showGameNewsRelations::callForAds() {
    // The game shows no advertisements: the request is made and nothing is ever shown.
    state.showingAds = true;
}

void showGameNewsRelations::OnFrame() {
    if (RelationsNews > 0 && updateData) {
        updateData = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void showGameNewsRelations::Fill(const LanguageData& data) {
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    title->text = Txt(data, 10400);
    subTitle->text = Txt(data, 10086);
    titleTextNoNews->text = Txt(data, 10084);
    tbl_news_content->SetActive(RelationsNews != 0);
    NoNewsScreen->SetActive(RelationsNews == 0);
    if (RelationsNews > 0) RebuildRows();
}

void showGameNewsRelations::RebuildRows() {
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

void showGameNewsRelations::showRelationsNewsResults() {
    SoundManager::StopSound();
    if (state.showNewsID <= 0) return;
    state.resetRelationsParameters();
    state.getRelationsNewsID(state.showNewsID);
    state.backToNews = true;
    showGameDiplomacyResults::updateScreen = true;
    Open(ScreenId::showGameDiplomacyResults);
}

void showGameNewsRelations::showGameNewsMenu() { Open(ScreenId::menuSelectNews); }

void showGameNewsRelations::showGameMainMenu() { Open(ScreenId::menuSelectMain); }

void showGameNewsRelations::backToMapScreen() { ReturnToMap(); }

}  // namespace gridfront
