/*
 * Lists the achievements and, while one is marked, shows its details and claim button in a panel
 * below the list. The marked number lives in the shared state, with 0 for none. Marking and
 * claiming change that state and request a redraw, and the fill works out the rows, the panel and
 * the list's height from it. The fill also changes state: its last step completes achievements,
 * which is why their new status appears one drawing later.
 */
#include "screens/flow/menu_select_achievements.h"

#include "actions/token_actions.h"
#include "online/achievements.h"
#include "screens/flow/new_game_parts.h"
#include "screens/ui/layout.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;

constexpr int kMusic = 19;
// Split into two lines of 24, the player's number above and the token balance below.
constexpr float kFactsHeight = 48;
// Sets both the panel's height and the room the list gives up for it, so the two stay in step.
constexpr float kPanelHeight = 220;
constexpr float kDot = 20;

}  // namespace

menuSelectAchievements::menuSelectAchievements(Screens& owner) : Screen(owner, ScreenId::menuSelectAchievements) {
    music = kMusic;
    refill = Refill::OnNextFrame;
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBack(); });
    menuTitle = frame.title;
    scrollViewCheck = frame.list;

    auto& facts = AddListBlock(*frame.list, "Facts", kFactsHeight);
    playerNumber = &AddText(facts, "playerNumber", TextRole::Small);
    Place(*playerNumber, Band(Edge::Top, kFactsHeight / 2).Inset(kGap, 0, kGap, 0));
    SetDesignAlignment(*playerNumber, TextAnchor::MiddleLeft);
    tokensHave = &AddText(facts, "tokensHave", TextRole::Small);
    Place(*tokensHave, Band(Edge::Bottom, kFactsHeight / 2).Inset(kGap, 0, kGap, 0));
    SetDesignAlignment(*tokensHave, TextAnchor::MiddleLeft);
    // Counting from 1 makes the array index, the achievement's number and the argument of the
    // click the same. The handler captures n by value because it runs long after the loop has
    // ended.
    for (int n = 1; n <= kAchievements; ++n) {
        const std::string number = std::to_string(n);
        rows[n] = &AddMenuRow(*frame.list, "option" + number, [this, n] { markOption(n); }, "optionText" + number);
        optionText[n] = rows[n]->Caption();
        // The caption ends a gap before the dot, so that a long title does not run under it.
        Place(*optionText[n], Whole().Inset(kMargin, 0, kMargin + kDot + kGap, 0));
        optionUsesImage[n] = &AddImage(*rows[n], "optionUsesImage" + number);
        Place(*optionUsesImage[n], AtEnd(kDot, kDot, kMargin));
    }

    // The marked achievement, at the foot of the panel.
    detailPanel = &Place(AddPanel(*frame.panel, "optionShow"), Band(Edge::Bottom, kPanelHeight, kGap).Inset(kGap, 0, kGap, 0));
    optionImage = &AddImage(*detailPanel, "optionImage");
    Place(*optionImage, Rect(kGap, kGap, kIconLarge, kIconLarge));
    optionTextTitle = &AddText(*detailPanel, "optionTextTitle", TextRole::Body);
    Place(*optionTextTitle, Band(Edge::Top, kIconLarge, kGap).Inset(kIconLarge + 2 * kGap, 0, kGap, 0));
    SetDesignAlignment(*optionTextTitle, TextAnchor::MiddleLeft);
    optionTextInfo = &AddText(*detailPanel, "optionTextInfo", TextRole::Small, true);
    // The text gets what the icon above and the buttons below leave over: each inset is that
    // part's height plus a gap on either side of it.
    Place(*optionTextInfo, Whole().Inset(kGap, kIconLarge + 2 * kGap, kGap, kButtonHeight + 2 * kGap));
    SetDesignAlignment(*optionTextInfo, TextAnchor::UpperLeft);
    auto& buttons = detailPanel->Add<Stack>("optionButtons", Stack::Axis::Horizontal, kGap, Stack::Align::End);
    Place(buttons, Band(Edge::Bottom, kButtonHeight, kGap).Inset(kGap, 0, kGap, 0));
    // Marks 0, which is no achievement, so this button closes the panel and stays on the screen.
    optionGoBackShow = &AddButton(buttons, "optionGoBackShow", ButtonRole::Normal, [this] { markOption(0); },
                                  "optionGoBackButtonText");
    Place(*optionGoBackShow, Whole().Wide(150));
    optionGoBackButtonText = optionGoBackShow->Caption();
    optionActivateShow = &AddButton(buttons, "optionActivateShow", ButtonRole::Main, [this] { selectedOption(); },
                                    "optionActivateButtonText");
    Place(*optionActivateShow, Whole().Wide(150));
    optionActivateButtonText = optionActivateShow->Caption();
}

void menuSelectAchievements::PlaceList(bool withPanel) {
    // The panel stands one gap above the bottom edge and the list one gap above the panel, hence
    // two gaps on top of the panel's height.
    const float foot = withPanel ? kPanelHeight + 2 * kGap : kGap;
    Place(*scrollViewCheck, Whole().Inset(kGap, kTitleBar + kGap, kGap, foot));
}

void menuSelectAchievements::OnShown() { state.getPlayerDataX(kHumanPlayerID); }

void menuSelectAchievements::Fill(const LanguageData& data) {
    menuTitle->text = Txt(data, 11651);
    playerNumber->text = Prepared(Raw(data, 10046) + ": " + std::to_string(state.uID));
    tokensHave->text = Prepared(Raw(data, 10027) + ": " + new_game::Amount(state.tokensNum));
    const int m = state.markedAchievement;
    // Keeps 0 and numbers beyond the last row away from the lookups below; for those the panel is
    // hidden and the list takes its room.
    const bool marked = m >= 1 && m <= kAchievements;
    detailPanel->SetActive(marked);
    PlaceList(marked);
    if (marked) {
        optionTextTitle->text = Prepared(Achievements::achievementTextTitle(m));
        optionImage->SetPicture(Achievements::achievementImage(m));
        optionTextInfo->text = Prepared(Achievements::achievementTextInformation(m));
        optionActivateButtonText->text = Txt(data, 11665);
        optionGoBackButtonText->text = Txt(data, 10006);
        // The button is offered on the same condition that selectedOption tests before it claims.
        optionActivateShow->SetActive(Achievements::activateAchievementCheck(state, m) == 1);
    }
    for (int n = 1; n <= kAchievements; ++n) {
        optionText[n]->text = Prepared(Achievements::achievementTextTitle(n));
        optionUsesImage[n]->SetPicture(Achievements::achievementStatusImage(state.achievement[static_cast<std::size_t>(n)]));
    }
    // What this drawing finds shows at the next one.
    actions::CompleteAchievementsFound(state);
}

// Only records the mark. The panel and the list's new height follow when the redraw runs the fill.
void menuSelectAchievements::markOption(int optionNumber) {
    state.markedAchievement = optionNumber;
    RequestRedraw();
}

void menuSelectAchievements::selectedOption() {
    const int m = state.markedAchievement;
    // The state may have changed since the button was drawn, so the condition is tested again
    // before anything is claimed.
    if (Achievements::activateAchievementCheck(state, m) != 1) return;
    SoundManager::StopSound();
    const auto claim = actions::ClaimAchievement(state, m);
    // A refusal ends in a message that leads to the token shop. Only an accepted claim asks for a
    // redraw, which brings the balance, the dot and the button up to date.
    if (claim.refusal != MessageCode::None) {
        RaiseMessage(claim.refusal, ReturnScreen::Packages);
        return;
    }
    RequestRedraw();
}

void menuSelectAchievements::goBack() { Open(ScreenId::showGamePackages); }

}  // namespace gridfront
