#include "screens/diplomacy/show_game_news_war.h"

#include "combat/war_catalogue.h"
#include "rules/flags.h"
#include "screens/diplomacy/news_list_start.h"
#include "screens/diplomacy/row_direction.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameNewsWar;

constexpr int kMusic = 17;
constexpr int kUnknownFlag = 1000;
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

showGameNewsWar::showGameNewsWar(Screens& owner) : Screen(owner, ScreenId::showGameNewsWar) {
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    BuildParts(*this, kParts);
    scrollViewCheck = Container;
    Container->spacing = kGap / 2;
    Container->SetRowTemplate(GameNewsWarItem::Template());
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize * 0.8f, GifPlayer::kWidgetSize * 0.8f));
    AddNoNewsSheet(gifDataContainer);
}

void showGameNewsWar::OnShown() {
    updateData = true;
    warNews = StartNewsList(state, screens.RoutineRunner(), this, Database::countWarNews() > 0, kMusic, gifPlayer,
                            gifDataContainer, *animation);
}

void showGameNewsWar::OnHidden() {
    gifPlayer.Hide();
    state.destroyInterstitialAd = true;
}

void showGameNewsWar::OnFrame() {
    if (warNews > 0 && updateData) {
        updateData = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void showGameNewsWar::Fill(const LanguageData& data) {
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    title->text = Txt(data, 10402);
    subTitle->text = Txt(data, 10715);
    titleTextNoNews->text = Txt(data, 10084);
    tbl_news_content->SetActive(warNews != 0);
    NoNewsScreen->SetActive(warNews == 0);
    if (warNews > 0) UpdatePanel(data);
}

void showGameNewsWar::UpdatePanel(const LanguageData& data) {
    Container->ClearRows();
    DataList.clear();
    const std::string unknownCountry = Raw(data, 11783);
    for (const TblWarNews& row : Database::getWarNews()) {
        // The sentence composers read the item's own record.
        state.getWarNewsID(row.WarID);
        std::string attackerFlag = Flags::flagImage(kUnknownFlag), attacker = "???";
        // An attacker that struck unseen is known only to itself.
        if (War::showAsStealthAttack(state.warActionID, state.resultsWarMission) ||
            state.warPrimaryCountryID == state.X.PlayerID) {
            attackerFlag = Flags::flagImage(state.warFlagAttacker);
            attacker = state.warAttackerName;
        }
        if (state.warFlagDefender == 0) {
            state.Defender.PlayerFlag = kUnknownFlag;
            state.warDefenderName = unknownCountry;
        }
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
    state.resetWarParameters();
    state.getWarNewsID(state.showNewsID);
    state.backToNews = true;
    Open(ScreenId::menuSelectWarResults);
}

void showGameNewsWar::showGameNewsMenu() { Open(ScreenId::menuSelectNews); }

void showGameNewsWar::showGameMainMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
