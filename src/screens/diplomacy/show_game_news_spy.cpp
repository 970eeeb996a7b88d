#include "screens/diplomacy/show_game_news_spy.h"

#include "combat/spy.h"
#include "rules/flags.h"
#include "screens/diplomacy/news_list_start.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "texts/spy_news.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameNewsSpy;

constexpr int kMusic = 18;

// Missions whose news tells all there is: the intelligence and the reconnaissance missions.
bool OpensNothing(int mission) {
    switch (mission) {
        case 101: case 201: case 203: case 204: case 301: case 302: return true;
        default: return false;
    }
}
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
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Right, kButtonWidth), .text = 10181,
     .caption = "MenuText", .action = &Self::showGameMainMenu, .label = &Self::MenuText, .button = &Self::menuButton},
};
// clang-format on

}  // namespace

showGameNewsSpy::showGameNewsSpy(Screens& owner) : Screen(owner, ScreenId::showGameNewsSpy) {
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    BuildParts(*this, kParts);
    scrollViewCheck = Container;
    Container->spacing = kGap / 2;
    Container->SetRowTemplate(GameNewsSpyItem::Template());
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize * 0.8f, GifPlayer::kWidgetSize * 0.8f));
    AddNoNewsSheet(gifDataContainer);
}

void showGameNewsSpy::OnShown() {
    updateData = true;
    SpyNews = StartNewsList(state, screens.RoutineRunner(), this, Database::checkSpyNews(state.X.PlayerID) > 0, kMusic, gifPlayer,
                            gifDataContainer, *animation);
}

void showGameNewsSpy::OnHidden() {
    gifPlayer.Hide();
    state.destroyInterstitialAd = true;
}

void showGameNewsSpy::OnFrame() {
    if (SpyNews > 0 && updateData) {
        updateData = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void showGameNewsSpy::Fill(const LanguageData& data) {
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    title->text = Txt(data, 10401);
    subTitle->text = Txt(data, 10085);
    titleTextNoNews->text = Txt(data, 10084);
    tbl_news_content->SetActive(SpyNews != 0);
    NoNewsScreen->SetActive(SpyNews == 0);
    if (SpyNews > 0) UpdatePanel(data);
}

void showGameNewsSpy::UpdatePanel(const LanguageData& data) {
    (void)data;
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

void showGameNewsSpy::showGameNewsMenu() { Open(ScreenId::menuSelectNews); }

void showGameNewsSpy::showGameMainMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
