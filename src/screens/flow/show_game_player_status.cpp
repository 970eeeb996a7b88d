/*
 * Shows the career at the head and one row per finished game. OnShown loads the player and only
 * raises updateData; the next OnFrame sees the flag and has UpdatePanel read the database and
 * build the rows, while Fill writes the career lines from the state. Both Fill and UpdatePanel run
 * achievement checks, and OnFrame hands an achievement number waiting in the state to the hook
 * held by showGameEnd.
 */
#include "screens/flow/show_game_player_status.h"

#include "actions/settings_actions.h"
#include "platform/log.h"
#include "rules/flags.h"
#include "screens/flow/show_game_end.h"
#include "screens/ui/parts.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "texts/end_game.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = showGamePlayerStatus;

constexpr int kMusic = 38;
constexpr int kHumanPlayer = 1;
constexpr float kHeadHeight = 112;
constexpr float kHeadLine = 32;
constexpr const char* kDownArrow = "\u2193";
constexpr const char* kUpArrow = "\u2191";

std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// The career in a panel at the top, in two columns; the finished games, under their heading, fill
// the rest.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "Head", .kind = PartKind::Panel, .in = "Content", .box = Band(Edge::Top, kHeadHeight)},
    {.name = "LeftLines", .kind = PartKind::Stack, .in = "Head",
     .box = Columns(0, 0.5f).Inset(kMargin, 8, kGap, 8)},
    {.name = "uGamesCompletedTxt", .kind = PartKind::Text, .in = "LeftLines", .box = Band(Edge::Top, kHeadLine),
     .align = TextAnchor::MiddleLeft, .label = &Self::uGamesCompletedTxt},
    {.name = "uLevelTxt", .kind = PartKind::Text, .in = "LeftLines", .box = Band(Edge::Top, kHeadLine),
     .align = TextAnchor::MiddleLeft, .label = &Self::uLevelTxt},
    {.name = "uTitleTxt", .kind = PartKind::Text, .in = "LeftLines", .box = Band(Edge::Top, kHeadLine),
     .align = TextAnchor::MiddleLeft, .label = &Self::uTitleTxt},
    {.name = "RightLines", .kind = PartKind::Stack, .in = "Head",
     .box = Columns(0.5f, 1).Inset(kGap, 8, kMargin, 8)},
    {.name = "uExperienceTxt", .kind = PartKind::Text, .in = "RightLines", .box = Band(Edge::Top, kHeadLine),
     .align = TextAnchor::MiddleLeft, .label = &Self::uExperienceTxt},
    {.name = "uNextLevelExperienceTxt", .kind = PartKind::Text, .in = "RightLines", .box = Band(Edge::Top, kHeadLine),
     .align = TextAnchor::MiddleLeft, .label = &Self::uNextLevelExperienceTxt},
    {.name = "subTitle", .kind = PartKind::Text, .in = "Content", .box = Band(Edge::Top, kHeadLine, kHeadHeight + kGap),
     .align = TextAnchor::MiddleLeft, .label = &Self::subTitle},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "Content",
     .box = Whole().Inset(0, kHeadHeight + kGap + kHeadLine + 4, 0, 0)},
    {.name = "scrollButton", .kind = PartKind::Button, .in = "Foot", .box = Whole().WideAtEnd(kButtonHeight),
     .caption = "ScrollIcon", .action = &Self::fastScrollUpDown, .label = &Self::ScrollIcon,
     .button = &Self::scrollButton},
};
// clang-format on

}  // namespace

// The order matters: the parts are placed in "Content" and "Foot", which kParts doesn't define, so
// the full-screen frame has to be built first. BuildParts then sets the label members, and only
// after it can subTitle be given its text.
showGamePlayerStatus::showGamePlayerStatus(Screens& owner) : Screen(owner, ScreenId::showGamePlayerStatus) {
    music = kMusic;
    const FullFrame frame = BuildFullScreen("title");
    title = frame.title;
    backButton = frame.back;
    PartsBuilder::FixedText(*this, *title, 11896);
    BuildParts(*this, kParts);
    PartsBuilder::FixedText(*this, *subTitle, 10086);
    list_ = Root().Find<platform::ScrollList>("scrollViewCheck");
    list_->spacing = kGap / 2;
    // The row template has to be in place before UpdatePanel adds its first row.
    list_->SetRowTemplate(GamePlayerStatusItem::Template());
    scrollViewCheck = list_;
}

void showGamePlayerStatus::OnShown() {
    state.getPlayerDataX(kHumanPlayer);
    // Nothing is read from the database here. Raising the flag again on each showing makes a game
    // finished since the last visit appear.
    updateData = true;
    scrollUp = scrollDown = false;
    ScrollIcon->text = kDownArrow;
}

// The first press takes the list to its end; a press there brings it back to its start.
void showGamePlayerStatus::fastScrollUpDown() {
    // scrollDown alone picks the branch. The flags follow the presses, not the list's real
    // position, so after the player drags the list to its end by hand the first press still counts
    // as the way down.
    if (!scrollDown) {
        scrollUp = false;
        scrollDown = true;
        // The whole content height is at least as long as the way left from any position: with 900
        // of content in a view of 400 at most 500 remain, and 900 covers them. This relies on the
        // list stopping at its end.
        list_->ScrollBy(list_->ContentHeight());
        ScrollIcon->text = kUpArrow;
    } else {
        scrollUp = true;
        scrollDown = false;
        list_->ScrollToTop();
        ScrollIcon->text = kDownArrow;
    }
}

void showGamePlayerStatus::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    // Rank and missing experience come from one Career value worked out from uExperience, so the
    // level, title and next-level lines agree with each other.
    const actions::Career career = actions::CareerOf(state.uExperience);
    uGamesCompletedTxt->text = Prepared(T(11897) + ": " + Amount(state.uGamesCompleted));
    uLevelTxt->text = Prepared(T(10235) + ": " + Amount(career.rank));
    uExperienceTxt->text = Prepared(T(10462) + ": " + Amount(state.uExperience));
    uNextLevelExperienceTxt->text = Prepared(T(11913) + ": +" + Amount(career.toNextRank));
    uTitleTxt->text = Prepared(T(11898) + ": " + EndGame::CommandRankLevelText(career.rank));
    // This runs on every fill, not just when the rank changes, so it has to bear being called
    // again for a rank already reported.
    actions::CompleteRankAchievement(state, career.rank);
}

void showGamePlayerStatus::UpdatePanel() {
    // Lowered before the work, so one request gives one rebuild and a request raised during it is
    // kept for the next frame.
    updateData = false;
    // Rows and DataList are emptied together; otherwise a second showing would list every game
    // twice.
    list_->ClearRows();
    DataList.clear();
    for (const TblPlayerStatus& game : Database::getPlayerStatus()) {
        // These state fields are overwritten for each game, so after the loop they hold the last
        // game read. With an empty history they keep what they had.
        state.statusID = game.StatusID;
        state.statusCountryID = game.PlayerCountryID;
        state.sTotalTiles = game.TotalTiles;
        state.sTotalCities = game.TotalCities;
        state.sTotalFactories = game.TotalFactories;
        state.sTotalGenerals = game.TotalGenerals;
        state.sTotalAdmirals = game.TotalAdmirals;
        state.sTotalCanControlLand = game.TotalCanControlLand;
        state.sGameEndStatus = game.GameEndStatus;
        state.sTotalTurns = game.TotalTurns;
        // The values are matched to the fields by position. Many are texts, so two swapped lines
        // would still compile and show under the wrong heading.
        DataList.push_back(GamePlayerStatusData{
            Flags::flagImage(game.PlayerCountryID), Flags::flagText(game.PlayerCountryID),
            Prepared(EndGame::sTotalTilesText(game.TotalTiles)), Prepared(EndGame::sTotalCitiesText(game.TotalCities)),
            Prepared(EndGame::sTotalFactoriesText(game.TotalFactories)),
            Prepared(EndGame::sTotalGeneralsText(game.TotalGenerals)),
            Prepared(EndGame::sTotalAdmiralsText(game.TotalAdmirals)),
            Prepared(EndGame::sTotalCanControlLandText(game.TotalCanControlLand)),
            Prepared(EndGame::endGameStatusText(game.GameEndStatus)), Prepared(EndGame::sTotalTurnsText(game.TotalTurns)),
            Prepared(EndGame::endGameText(game.GameEndStatus, game.TotalCanControlLand, game.TotalTiles))});
    }
    actions::CompleteWinCountAchievements(state);
    // Asked once for all rows. Both directions set a spacing, -1 or 1, and only on the two long
    // texts, where the row has them.
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    for (const GamePlayerStatusData& entry : DataList) {
        GamePlayerStatusItem item(list_->AddRow());
        item.UpdateUI(entry);
        for (platform::Label* longText : {item.gameEndStatus, item.endGameText})
            if (longText) longText->style.lineSpacing = rtl ? -1 : 1;
    }
    screens.RefreshPass();
}

// The rebuild comes before the Escape check. Once Escape is handled or the screen is no longer
// shown, the rest is skipped and a waiting achievement stays in the state.
void showGamePlayerStatus::OnFrame() {
    if (updateData) UpdatePanel();
    if (EscapeKey() || !IsShown()) return;
    RedrawRequest();
    const int done = state.activateAchievement;
    if (done >= 1 && done <= 13) {
        // Until the achievements screen reports it, a completed achievement waits for the next
        // account load.
        if (showGameEnd::reportAchievements) showGameEnd::reportAchievements(done);
        // Cleared so that it's handed over once: 5 is reported in this frame, and in the next one
        // 0 fails the 1..13 test.
        state.activateAchievement = 0;
    }
}

void showGamePlayerStatus::goBack() { Open(ScreenId::showGameStartScreen); }

}  // namespace gridfront
