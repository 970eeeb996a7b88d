#include "screens/flow/show_game_end.h"

#include "actions/game_end_actions.h"
#include "localisation/text.h"
#include "map/map_tallies.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "texts/end_game.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;

constexpr int kWon = 1;
constexpr int kVictoryEffect = 4, kDefeatEffect = 5;

std::string N0(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

showGameEnd::showGameEnd(Screens& owner) : Screen(owner, ScreenId::showGameEnd) {
    refill = Refill::None;  // filled on the first frame, through the redraw request
    const FullFrame frame = BuildFullScreen("title", false);
    title = frame.title;
    menuIcon = &AddImage(*title->Parent(), "menuIcon");
    menuIcon->SetRect(kMargin, 12, 72, kTitleBar - 24);
    title->offsetMin.x = kMargin + 72 + kGap;

    // The animation and the country at the left, the result and the figures at the right.
    auto& left = AddPanel(*frame.content, "ResultPanel");
    left.anchorMax = {0.42f, 1};
    left.offsetMax = {-kGap / 2, 0};
    animation = &left.Add<platform::RawImage>("gifPlayer");
    animation->anchorMin = animation->anchorMax = {0.5f, 0.42f};
    animation->offsetMin = {-GifPlayer::kWidgetSize / 2, -GifPlayer::kWidgetSize / 2};
    animation->offsetMax = {GifPlayer::kWidgetSize / 2, GifPlayer::kWidgetSize / 2};
    auto& country = left.Add<platform::Widget>("Country");
    country.anchorMin = {0, 1};
    country.anchorMax = {1, 1};
    country.offsetMin = {kMargin, -(kMargin + 64)};
    country.offsetMax = {-kMargin, -kMargin};
    CountryImage = &AddImage(country, "CountryImage");
    CountryImage->SetRect(0, 0, 96, 64);
    CountryText = &AddText(country, "CountryText", TextRole::Title);
    CountryText->Stretch();
    CountryText->offsetMin = {96 + kGap, 0};
    SetDesignAlignment(*CountryText, TextAnchor::MiddleLeft);

    CenterLLGO = &frame.content->Add<platform::Widget>("CenterLLGO");
    CenterLLGO->Stretch();
    CenterLLGO->anchorMin = {0.42f, 0};
    CenterLLGO->offsetMin = {kGap / 2, 0};
    CenterLLGO->SetActive(false);  // shown once filled
    auto& list = AddList(*CenterLLGO, "scrollViewCheck");
    list.Stretch();
    list.spacing = kGap;
    scrollViewCheck = &list;
    auto block = [&](const std::string& name, TextRole role, float height) {
        auto& box = list.Content().Add<platform::Widget>(name + "Box");
        box.SetRect(0, 0, 10, height);
        auto& text = AddText(box, name, role, role == TextRole::Body);
        text.Stretch();
        text.offsetMin = {kGap, 0};
        text.offsetMax = {-kGap, 0};
        return &text;
    };
    subTitle = block("subTitle", TextRole::Title, 40);
    ResultsText = block("ResultsText", TextRole::Body, 190);
    // Each figure: its kind over its lines, on a panel of its own.
    auto figure = [&](const std::string& name, platform::Label*& type, platform::Label*& value) {
        auto& box = AddPanel(list.Content(), name + "Box");
        box.SetRect(0, 0, 10, 100);  // two lines of body text in the tallest of the fonts
        type = &AddText(box, name + "TypeTxt", TextRole::Small);
        type->anchorMax = {1, 0};
        type->offsetMin = {kMargin, 8};
        type->offsetMax = {-kMargin, 26};
        value = &AddText(box, name + "Txt", TextRole::Body, true);
        value->Stretch();
        value->offsetMin = {kMargin, 28};
        value->offsetMax = {-kMargin, -6};
    };
    figure("Tiles", TilesTypeTxt, TilesTxt);
    figure("Cities", CitiesTypeTxt, CitiesTxt);
    figure("Factories", FactoriesTypeTxt, FactoriesTxt);
    figure("Generals", GeneralsTypeTxt, GeneralsTxt);
    moreTaldrinGamesTxt = block("moreTaldrinGamesTxt", TextRole::Small, 40);

    backToMapButton = &AddButton(*frame.foot, "BackToMapButton", ButtonRole::Normal, [this] { goBackToMap(); },
                                 "backToMapTxt");
    backToMapTxt = backToMapButton->Caption();
    startNewGameButton = &AddButton(*frame.foot, "StartNewGameButton", ButtonRole::Main, [this] { startNewGame(); },
                                    "startNewGameTxt");
    startNewGameTxt = startNewGameButton->Caption();
    ArrangeButtons(*frame.foot, 260);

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
    subTitle->text = Txt(data, 10715);
    CountryText->text = x.CountryName;
    moreTaldrinGamesTxt->text = Txt(data, 10905);
    startNewGameTxt->text = Txt(data, 10904);
    backToMapTxt->text = Txt(data, 10180);

    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    TilesTypeTxt->text = Txt(data, 10957);
    TilesTxt->text = Prepared(T(10317) + ": " + N0(state.ownLandX) + " km\r\n" + T(10318) + ": $" +
                              N0(ClampToInt(static_cast<std::int64_t>(state.ownLandX) * 100)));
    const auto cities = CountPlayerCities(state, x.PlayerID);
    CitiesTypeTxt->text = Txt(data, 10958);
    CitiesTxt->text = Prepared(T(10886) + ": " + N0(cities[0]) + "\r\n" + T(10887) + ": $" + N0(cities[1]));
    const int sites = GetPlayerFactoryStats(state, x.PlayerID)[0];
    FactoriesTypeTxt->text = Txt(data, 10187);
    FactoriesTxt->text = Prepared(T(10319) + ": " + N0(sites));
    const int generals = TotalPlayerGenerals(state, x.PlayerID), admirals = TotalPlayerAdmirals(state, x.PlayerID);
    GeneralsTypeTxt->text = Txt(data, 10959);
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
