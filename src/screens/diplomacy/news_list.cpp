/*
 * Builds the frame of a news list once, in the constructor, and switches it between two states
 * each time it is shown. OnShown asks the derived list's HasNews, keeps the answer in hasNews and
 * starts either the no-news clip with its animation or the way the list opens with news. Fill
 * reads hasNews to choose the panel and leaves the rows to the derived UpdatePanel. A rebuild of
 * the rows is asked for through updateData, which OnFrame turns into one redraw.
 */
#include "screens/diplomacy/news_list.h"

#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = NewsList;

constexpr int kNoNews = 1000;
constexpr float kIconWidth = 72;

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
};
// clang-format on

}  // namespace

NewsList::NewsList(Screens& owner, ScreenId id, int titleText, int subTitleText, int music,
                   std::unique_ptr<platform::Widget> rowTemplate, FootEnd end)
    : Screen(owner, id), music_(music), titleText_(titleText), subTitleText_(subTitleText) {
    // The frame comes before the parts: the table places them in TitleBar, Content and Foot by
    // name.
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    BuildParts(*this, kParts);
    const bool toMap = end == FootEnd::Map;
    // The handler takes toMap by value, because the local is gone by the time the button is
    // tapped.
    platform::Button& last =
        AddButton(*frame.foot, toMap ? "MapButton" : "MenuButton", toMap ? ButtonRole::Main : ButtonRole::Normal,
                  [this, toMap] { toMap ? backToMapScreen() : showGameMainMenu(); }, toMap ? "MapText" : "MenuText");
    Place(last, Band(Edge::Right, kButtonWidth));
    PartsBuilder::FixedText(*this, *last.Caption(), toMap ? 10180 : 10181);
    (toMap ? mapButton : menuButton) = &last;
    (toMap ? MapText : MenuText) = last.Caption();
    scrollViewCheck = Container;
    Container->spacing = kGap / 2;
    Container->SetRowTemplate(std::move(rowTemplate));
    // Find is dereferenced at once, so this has to follow BuildParts, which makes the Animation
    // part.
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize * 0.8f, GifPlayer::kWidgetSize * 0.8f));
    // The name is made from the same arguments as in OnShown, so the lookup there asks for the
    // sheet loaded here. A picture that is not found adds no sheet, and construction goes on.
    if (auto texture = platform::Pictures::Get("Images/animations/" + Animations::GetWarGifs(kNoNews, true)))
        gifDataContainer.gifDatas.push_back({texture});
}

void NewsList::OnShown() {
    // Both flags are cleared before checkForAds, since showAds is read further down and showingAds
    // must not stay set from an earlier showing.
    state.showingAds = state.showAds = false;
    Functions::checkForAds(state);
    updateData = true;
    // Zero is set first, so the early return for an empty list leaves the no-news state for Fill.
    hasNews = 0;
    platform::Scheduler* runner = screens.RoutineRunner();
    if (!HasNews()) {
        // Without a routine runner there is no sound, but the animation is still set up below.
        if (runner) runner->Start(this, SoundManager::PlaySoundThread(Sound::getSpySoundByOP(kNoNews, true), true));
        gifPlayer.gifData = gifDataContainer.Find(Animations::GetWarGifs(kNoNews, true));
        gifPlayer.Show(runner, *animation);
        return;
    }
    hasNews = 1;
    // One of the three conditions is enough for music: with showAds true, noAdsOption 0 and ads 1
    // it still plays.
    if (!state.showAds || state.noAdsOption != 0 || SaveManager::PlayerSettings().ads != 0) {
        if (runner) runner->Start(this, SoundManager::PlaySoundThread(Sound::getScreenMusic(music_), false));
    } else {
        // The game shows no advertisements: the request is made and nothing is ever shown.
        state.showingAds = true;
    }
}

void NewsList::OnHidden() {
    gifPlayer.Hide();
    state.destroyInterstitialAd = true;
}

void NewsList::OnFrame() {
    // The flag is cleared before the redraw is requested, so one showing leads to one rebuild and
    // not one per frame. Without news it stays set and does nothing.
    if (hasNews > 0 && updateData) {
        updateData = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

void NewsList::Fill(const LanguageData& data) {
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    title->text = Txt(data, titleText_);
    subTitle->text = Txt(data, subTitleText_);
    titleTextNoNews->text = Txt(data, 10084);
    // The two tests are opposites, so one of the panels is active and the other is not.
    tbl_news_content->SetActive(hasNews != 0);
    NoNewsScreen->SetActive(hasNews == 0);
    if (hasNews > 0) UpdatePanel(data);
}

void NewsList::showGameNewsMenu() { Open(ScreenId::menuSelectNews); }

void NewsList::showGameMainMenu() { Open(ScreenId::menuSelectMain); }

void NewsList::backToMapScreen() { ReturnToMap(); }

}  // namespace gridfront
