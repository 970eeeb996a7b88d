/*
 * Plays and describes the one relations event held in the shared game state, and passes on the
 * human's answer to it. Whoever opens the screen loads the event into the state first; OnShown
 * then starts picture and sound and asks for a refill, and Fill writes flags, names, sentence and
 * buttons from that same state. An answer that goes through runs the same two steps again. The way
 * back depends on state.backToNews.
 */
#include "screens/diplomacy/show_game_diplomacy_results.h"

#include <algorithm>
#include <string_view>

#include "actions/diplomacy_actions.h"
#include "localisation/text.h"
#include "platform/pictures.h"
#include "rules/animations.h"
#include "rules/flags.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"
#include "texts/relations_news.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = showGameDiplomacyResults;

// The value of relationsRespond while an offer is still open; Fill compares against it to decide
// whether the two answer buttons appear.
constexpr int kAwaitingAnswer = 300;
constexpr float kIconWidth = 72;
// Each country's cell is kFlagHeight + 40 = 104 high: the flag takes the top 64 and the name the
// bottom 36, which leaves 4 between them. ResultsText starts below that same 104, so a new flag
// height moves all three together.
constexpr float kFlagWidth = 96, kFlagHeight = 64;

// The two countries side by side over the event's sentence at the left, the animation at the
// right; the answers and the way to the game's menu at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "TitleBar", .box = AtEnd(kIconWidth, kTitleBar - 24, kMargin),
     .image = &Self::menuIcon},
    {.name = "EventPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0, 0.55f).Inset(0, 0, kGap / 2, 0)},
    {.name = "Sender", .in = "EventPanel", .box = Columns(0, 0.5f).Inset(kMargin, kMargin, kGap / 2, 0).Tall(kFlagHeight + 40)},
    {.name = "SenderImage", .kind = PartKind::Image, .in = "Sender", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::SenderImage},
    {.name = "SenderText", .kind = PartKind::Text, .in = "Sender", .box = Band(Edge::Bottom, 36), .textRole = TextRole::Body,
     .align = TextAnchor::MiddleLeft, .label = &Self::SenderText},
    {.name = "Target", .in = "EventPanel", .box = Columns(0.5f, 1).Inset(kGap / 2, kMargin, kMargin, 0).Tall(kFlagHeight + 40)},
    {.name = "TargetImage", .kind = PartKind::Image, .in = "Target", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::TargetImage},
    {.name = "TargetText", .kind = PartKind::Text, .in = "Target", .box = Band(Edge::Bottom, 36), .textRole = TextRole::Body,
     .align = TextAnchor::MiddleLeft, .label = &Self::TargetText},
    {.name = "ResultsText", .kind = PartKind::Text, .in = "EventPanel",
     .box = Whole().Inset(kMargin, kMargin + kFlagHeight + 40 + kGap, kMargin, kMargin), .longText = true,
     .align = TextAnchor::UpperLeft, .label = &Self::ResultsText},
    {.name = "AnimationPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0.55f, 1).Inset(kGap / 2, 0, 0, 0)},
    {.name = "Animation", .in = "AnimationPanel", .box = Fractions(0.5f, 0.5f, 0.5f, 0.5f)},
    {.name = "MenuButton", .kind = PartKind::Button, .in = "Foot", .box = Band(Edge::Left, kButtonWidth), .text = 10181,
     .caption = "MenuText", .action = &Self::showGameMenu, .label = &Self::MenuText, .button = &Self::menuButton},
    {.name = "FootAnswers", .kind = PartKind::Stack, .in = "Foot", .box = Columns(0.3f, 1), .axis = Stack::Axis::Horizontal,
     .gap = kGap, .stackAlign = Stack::Align::End},
    {.name = "refuseAction", .kind = PartKind::Button, .in = "FootAnswers", .box = Whole().Wide(kButtonWidth),
     .buttonRole = ButtonRole::Danger, .caption = "refuseActionText", .action = &Self::RefuseOffer,
     .label = &Self::refuseActionText, .button = &Self::refuseAction},
    {.name = "agreeAction", .kind = PartKind::Button, .in = "FootAnswers", .box = Whole().Wide(kButtonWidth),
     .buttonRole = ButtonRole::Main, .caption = "agreeActionText", .action = &Self::AgreeToOffer,
     .label = &Self::agreeActionText, .button = &Self::agreeAction},
};
// clang-format on

// Every sheet a diplomatic event can show, and the one of no news.
constexpr std::string_view kSheets[] = {
    "nrimproverelations_l", "nrimproverelationsno_l", "nrsourrelations_l", "nrsignpeacetreaty_l",
    "nrsignpeacetreatyno_l", "nrbreakpeacetreaty_l", "nrceasefire_l", "nrceasefireno_l", "nrsignalliance_l",
    "bringforces_l", "nrbreakalliance_l", "nrsignagreement_l", "nrrefusetosignagreement_l", "nrsendmoney_l",
    "nrstateofwar_l", "moveforces_l", "nrinternational_l", "nragreeto_l", "nragreetohelp_l", "nrthreataction_l",
    "nrthreatactionno_l", "nonews_l",
};

}  // namespace

showGameDiplomacyResults::showGameDiplomacyResults(Screens& owner)
    : EventScreen(owner, ScreenId::showGameDiplomacyResults, updateScreen) {
    refill = Refill::None;  // filled on the next frame, through its update request
    // The frame comes before the parts: kParts hangs its entries in TitleBar, Content and Foot,
    // and no entry of the table makes those three.
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    BuildParts(*this, kParts);
    AddAnimation(0.8f);
    // The sheets are painted when first shown: painting them all would slow the game's start.
    gifDataContainer.gifDatas.reserve(std::size(kSheets));
}

// Looks among the sheets already loaded, then checks the key against kSheets, and only then loads
// the picture. The result is null for an unknown key or a picture that can't be loaded; a failed
// load is not remembered, so the next call tries again. The pointer leads into gifDatas and is not
// the caller's to free.
const GifData* showGameDiplomacyResults::Sheet(const std::string& key) {
    if (const GifData* sheet = gifDataContainer.Find(key)) return sheet;
    const bool known = std::find(std::begin(kSheets), std::end(kSheets), key) != std::end(kSheets);
    if (!known) return nullptr;
    auto texture = platform::Pictures::Get("Images/animations/" + key);
    if (!texture) return nullptr;
    // The constructor reserved one place for each of the 22 names in kSheets, and a name gets here
    // only while it has no entry yet. The container therefore doesn't grow past its reserve, and
    // the pointer gifPlayer may still hold to an earlier sheet stays valid. A sheet added from
    // outside kSheets would break that.
    gifDataContainer.gifDatas.push_back({texture});
    return &gifDataContainer.gifDatas.back();
}

// Expects relationsSelected and relationsRespond to be loaded already, as
// showGameNewsRelations::showRelationsNewsResults does before it opens this screen.
void showGameDiplomacyResults::OnShown() {
    PlayDiplomaticEvent();
    updateScreen = true;
}


void showGameDiplomacyResults::PlayDiplomaticEvent() {
    // Picture and sound are chosen by the same pair, the action and the response to it, so they
    // change together when an answer changes the response. The sheet may be null here.
    gifPlayer.gifData = Sheet(Animations::GetDiplomacyGifs(state.relationsSelected, state.relationsRespond));
    PlayEvent(Sound::GetRelationsSoundByOP(state.relationsSelected, state.relationsRespond));
}

void showGameDiplomacyResults::Fill(const LanguageData& data) {
    // These loads come before everything else because the menu's flag and the test for the answer
    // buttons read state.X.
    state.getPlayerDataX(1);
    state.getPlayerDataZ(state.relationsSenderCountryID);
    state.getPlayerDataY(state.relationsTargetCountryID);
    menuIcon->SetPicture(Flags::flagImage(state.X.PlayerFlag));
    Title->text = Txt(data, 10346);
    SenderImage->SetPicture(Flags::flagImage(state.relationsSenderFlag));
    TargetImage->SetPicture(Flags::flagImage(state.relationsTargetFlag));
    SenderText->text = Prepared(state.relationsSenderName);
    TargetText->text = Prepared(state.relationsTargetName);
    ResultsText->text = Prepared(News::RelationsNewsText(state, state.relationsSelected, state.relationsRespond));

    // Only an offer made to the human waits for the human's answer.
    const bool answerable =
        state.relationsRespond == kAwaitingAnswer && state.relationsTargetCountryID == state.X.PlayerID;
    // Both buttons are set on every fill, so they also disappear again. With a response of 300 and
    // the human as target they show; with 300 between two other countries, or with any other
    // response, they don't.
    agreeAction->SetActive(answerable);
    refuseAction->SetActive(answerable);
    agreeActionText->text = Txt(data, 11761);
    refuseActionText->text = Txt(data, 10617);

    const int lang = Language::GlobalLanguageVariable;
    const bool fullSize = languages::KeepsLongTextsAtFullSize(lang);
    // Languages that keep long texts at full size get no fitting and a line spacing of 1. The
    // others are fitted to the box, and of these the right-to-left ones get a spacing of -1. Both
    // values are written each time, so nothing stays behind from a previous language.
    ResultsText->style.bestFit = !fullSize;
    ResultsText->style.lineSpacing = !fullSize && languages::IsRightToLeft(lang) ? -1 : 1;
}

void showGameDiplomacyResults::Answer(bool agree) {
    // When AnswerOffer returns false the screen stays as it is, with its buttons and without a new
    // sound. Otherwise the texts are refreshed and the event is played again from the state as it
    // stands after the answer.
    if (!actions::AnswerOffer(state, state.relationsNewsID,
                              agree ? actions::OfferAnswer::Agree : actions::OfferAnswer::Refuse))
        return;
    updateScreen = true;
    PlayDiplomaticEvent();
}

void showGameDiplomacyResults::AgreeToOffer() { Answer(true); }
void showGameDiplomacyResults::RefuseOffer() { Answer(false); }

void showGameDiplomacyResults::backToDiplomacyScreen() {
    // The flag serves for one return only. It is cleared before the list opens, so that a later
    // visit from the diplomacy screen goes back there and not to the news.
    if (state.backToNews) {
        state.backToNews = false;
        Open(ScreenId::showGameNewsRelations);
    } else {
        Open(ScreenId::showGameDiplomacy);
    }
}

void showGameDiplomacyResults::showGameMenu() { Open(ScreenId::menuSelectMain); }

}  // namespace gridfront
