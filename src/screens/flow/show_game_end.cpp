#include "screens/flow/show_game_end.h"

#include "actions/game_end_actions.h"
#include "localisation/text.h"
#include "map/map_tallies.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "texts/end_game.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = showGameEnd;

constexpr int kWon = 1;
constexpr int kVictoryEffect = 4, kDefeatEffect = 5;

std::string N0(int value) { return Functions::getFormatedAmount(value); }

constexpr float kIconWidth = 72;
constexpr float kFlagWidth = 96, kFlagHeight = 64;

// The animation and the country at the left, the result and the figures in a list at the right,
// the two ways on at the foot. The list's blocks are built below, in its content.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = Rect(kMargin, 12, kIconWidth, kTitleBar - 24),
     .image = &Self::menuIcon},
    {.name = "ResultPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.42f).Inset(0, 0, kGap / 2, 0)},
    // The point of the animation, a little above the panel's middle (the animation is built on it
    // below: its player sizes it about its middle to each animation's shape).
    {.name = "Animation", .in = "ResultPanel", .box = Fractions(0.5f, 0.42f, 0.5f, 0.42f)},
    {.name = "Country", .in = "ResultPanel", .box = Band(Edge::Bottom, kFlagHeight, kMargin).Inset(kMargin, 0, kMargin, 0)},
    {.name = "CountryImage", .kind = PartKind::Image, .in = "Country", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::CountryImage},
    {.name = "CountryText", .kind = PartKind::Text, .in = "Country", .box = Whole().Inset(kFlagWidth + kGap, 0, 0, 0),
     .textRole = TextRole::Title, .align = TextAnchor::MiddleLeft, .label = &Self::CountryText},
    {.name = "CenterLLGO", .in = "Content", .box = Columns(0.42f, 1).Inset(kGap / 2, 0, 0, 0),
     .widget = &Self::CenterLLGO},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "CenterLLGO"},
    {.name = "FootButtons", .kind = PartKind::Stack, .in = "Foot", .axis = Stack::Axis::Horizontal, .gap = kGap,
     .stackAlign = Stack::Align::End},
    {.name = "BackToMapButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(260), .text = 10180,
     .caption = "backToMapTxt", .action = &Self::goBackToMap, .label = &Self::backToMapTxt,
     .button = &Self::backToMapButton},
    {.name = "StartNewGameButton", .kind = PartKind::Button, .in = "FootButtons", .box = Whole().Wide(260), .text = 10904,
     .buttonRole = ButtonRole::Main, .caption = "startNewGameTxt", .action = &Self::startNewGame,
     .label = &Self::startNewGameTxt, .button = &Self::startNewGameButton},
};
// clang-format on

// A block of the list: a text over the list's width, as tall as its lines need.
struct Block {
    const char* name;
    platform::Label* Self::*label;
    TextRole role;
    float height;
    int text;
};
// A figure: its kind (a fixed text) over its lines, on a panel of its own.
struct Figure {
    const char* name;
    platform::Label* Self::*type;
    platform::Label* Self::*value;
    int text;
};
// Two lines of body text in the tallest of the fonts.
constexpr float kFigureHeight = 100;
constexpr Box kFigureType = Band(Edge::Top, 23, 4).Inset(kMargin, 0, kMargin, 0);
constexpr Box kFigureValue = Whole().Inset(kMargin, 28, kMargin, 6);
constexpr Box kBlockText = Whole().Inset(kGap, 0, kGap, 0);

constexpr Block kHeading{"subTitle", &Self::subTitle, TextRole::Title, 40, 10715};
constexpr Block kResults{"ResultsText", &Self::ResultsText, TextRole::Body, 190, 0};
constexpr Figure kFigures[] = {
    {"Tiles", &Self::TilesTypeTxt, &Self::TilesTxt, 10957},
    {"Cities", &Self::CitiesTypeTxt, &Self::CitiesTxt, 10958},
    {"Factories", &Self::FactoriesTypeTxt, &Self::FactoriesTxt, 10187},
    {"Generals", &Self::GeneralsTypeTxt, &Self::GeneralsTxt, 10959},
};
constexpr Block kClosing{"moreTaldrinGamesTxt", &Self::moreTaldrinGamesTxt, TextRole::Small, 40, 10905};

}  // namespace

showGameEnd::showGameEnd(Screens& owner) : Screen(owner, ScreenId::showGameEnd) {
    refill = Refill::None;  // filled on the first frame, through the redraw request
    const FullFrame frame = BuildFullScreen("title", false);
    title = frame.title;
    // The title starts after the flag icon.
    Place(*title, Whole().Inset(kMargin + kIconWidth + kGap, 0, kMargin, 0));
    BuildParts(*this, kParts);
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    Place(*animation, Centred(GifPlayer::kWidgetSize, GifPlayer::kWidgetSize));
    CenterLLGO->SetActive(false);  // shown once filled
    scrollViewCheck = dynamic_cast<platform::ScrollList*>(CenterLLGO->Find("scrollViewCheck"));
    scrollViewCheck->spacing = kGap;

    auto block = [&](const Block& b) {
        auto& box = AddListBlock(*scrollViewCheck, std::string(b.name) + "Box", b.height);
        auto& text = AddText(box, b.name, b.role, b.role == TextRole::Body);
        Place(text, kBlockText);
        if (b.text > 0) PartsBuilder::FixedText(*this, text, b.text);
        this->*b.label = &text;
    };
    block(kHeading);
    block(kResults);
    for (const Figure& f : kFigures) {
        auto& box = AddListBlock(*scrollViewCheck, std::string(f.name) + "Box", kFigureHeight, true);
        this->*f.type = &AddText(box, std::string(f.name) + "TypeTxt", TextRole::Small);
        Place(*(this->*f.type), kFigureType);
        PartsBuilder::FixedText(*this, *(this->*f.type), f.text);
        this->*f.value = &AddText(box, std::string(f.name) + "Txt", TextRole::Body, true);
        Place(*(this->*f.value), kFigureValue);
    }
    block(kClosing);

    // The sheets that come with the screen.
    for (const char* sheet : {"Images/animations/gamewin_l", "Images/animations/gamelost_l"})
        if (auto texture = platform::Pictures::Get(sheet)) gifDataContainer.gifDatas.push_back({texture});
}

void showGameEnd::OnShown() {
    state.getPlayerDataX(1);
    gifPlayer.gifData = gifDataContainer.Find(Animations::GetEndGameGifs(state.GameEndStatus));
    gifPlayer.Show(screens.RoutineRunner(), *animation);
    const int effect = state.GameEndStatus == kWon ? kVictoryEffect : kDefeatEffect;
    if (platform::Scheduler* runner = screens.RoutineRunner())
        runner->Start(this, SoundManager::PlaySoundThread(Sound::getSoundEffect(effect), false));
}

void showGameEnd::OnHidden() { gifPlayer.Hide(); }

void showGameEnd::OnFrame() {
    // The map screen asks for the redraw when it opens this screen: it fills on its first frame.
    RedrawRequest();
    if (EscapeKey() || !IsShown()) return;
    const int done = state.activateAchievement;
    if (done >= 14 && done <= 16) {
        if (reportAchievements) {
            reportAchievements(done);
        } else {
            static bool said = false;
            if (!said)
                platform::Log::Warning("the achievements screen is not in the game yet; achievement " +
                                       std::to_string(done) + " stays completed, unreported");
            said = true;
        }
        state.activateAchievement = 0;
    }
}

void showGameEnd::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const WorkingCopy& x = state.X;
    menuIcon->SetPicture(Flags::flagImage(x.PlayerFlag));
    CountryImage->SetPicture(Flags::flagImage(x.PlayerFlag));
    title->text = Prepared(data.Field("app_name"));
    CountryText->text = x.CountryName;

    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    TilesTxt->text = Prepared(T(10317) + ": " + N0(state.ownLandX) + " km\r\n" + T(10318) + ": $" +
                              N0(ClampToInt(static_cast<std::int64_t>(state.ownLandX) * 100)));
    const auto cities = CountPlayerCities(state, x.PlayerID);
    CitiesTxt->text = Prepared(T(10886) + ": " + N0(cities[0]) + "\r\n" + T(10887) + ": $" + N0(cities[1]));
    const int sites = GetPlayerFactoryStats(state, x.PlayerID)[0];
    FactoriesTxt->text = Prepared(T(10319) + ": " + N0(sites));
    const int generals = TotalPlayerGenerals(state, x.PlayerID), admirals = TotalPlayerAdmirals(state, x.PlayerID);
    GeneralsTxt->text = Prepared(T(10960) + ": " + N0(generals) + "\r\n" + T(11895) + ": " + N0(admirals));
    state.totalCanControlLand = x.MapTotalTiles - Maps::selectedMapTotalUnWalkableTiles(x.GameMap);

    const int status = state.GameEndStatus;
    ResultsText->text = Prepared(EndGame::endGameStatusText(status) + "\r\n" +
                                 EndGame::endGameText(status, state.totalCanControlLand, state.ownLandX) + "\r\n" +
                                 EndGame::endGameRandomText());
    const int lang = Language::GlobalLanguageVariable;
    const bool noBestFit = languages::KeepsLongTextsAtFullSize(lang);
    ResultsText->style.bestFit = !noBestFit;
    ResultsText->style.lineSpacing = !noBestFit && languages::IsRightToLeft(lang) ? -1 : 1;

    // The first showing of the end books the game; a win that opens a map owes the notice.
    const actions::GameEndFigures figures{state.ownLandX, state.totalCanControlLand, cities[0], sites, generals,
                                          admirals};
    if (actions::BookGameEnd(state, figures).notice == MessageCode::MapUnlocked)
        state.unlockNotice.showUnlockedNewMapMessageOnce = true;

    // Wins at difficulties 3, 4 and 5 complete their achievement, the first that applies.
    if (status == kWon) {
        for (const auto& [difficulty, n] : {std::pair{3, 14}, std::pair{4, 15}, std::pair{5, 16}}) {
            if (x.GameDifficulty != difficulty) continue;
            const auto i = static_cast<std::size_t>(n);
            if (state.achievement[i] == 0 && state.completedAchievement[i] == 0) {
                state.completedAchievement[i] = 1;
                state.activateAchievement = n;
            }
            break;
        }
    }
    CenterLLGO->SetActive(true);
}

bool showGameEnd::UnlockNotice() {
    // This game unlocked a map: the next press of either button shows the notice first, once.
    UnlockNoticeRequest& notice = state.unlockNotice;
    if (!notice.showUnlockedNewMapMessageOnce || notice.unlockedNewMap) return false;
    notice.showUnlockedNewMapMessageOnce = false;
    notice.unlockedNewMap = true;
    return RaiseMessage(MessageCode::MapUnlocked, ReturnScreen::Maps, {.keepSound = true});
}

void showGameEnd::startNewGame() {
    if (UnlockNotice()) return;
    state.newGameStarted = false;
    state.currentMapID = 0;
    state.currentMapName.clear();
    state.currentMapData.reset();
    Open(ScreenId::showGameStartScreen);
}

void showGameEnd::goBackToMap() {
    if (UnlockNotice()) return;
    Open(ScreenId::showGameMainScreen);
}

}  // namespace gridfront
