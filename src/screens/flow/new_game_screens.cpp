/*
 * Carries a new game from the first choice to the running map. The set-up screen opens pickers for
 * map, difficulty and flag, which write their result to the shared state and return to it. Its
 * start button has BeginNewGame check the choices, then opens the loading screen, which waits for
 * the creation's progress to reach 100 before the map is shown. The dialog to continue a saved
 * game joins the same path at the end: it restores the map's facts and sets the same loading
 * flags.
 */
#include "screens/flow/new_game_screens.h"

#include "localisation/text.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "online/game_packages.h"
#include "platform/input.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/end_game_screen.h"
#include "screens/flow/pop_error_show.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;

constexpr int kDifficulties = 5;
constexpr int kFlags = 100;
constexpr int kMemoryForLargestMaps = 3500;  // megabytes; maps 22 and 23 need more

int LangID() { return SaveManager::PlayerSettings().langID; }
std::string Amount(int value) { return Functions::getFormatedAmount(value); }

// A box from x0 to x1 (fractions of the parent's width) over the parent's whole height.
void Columns(platform::Widget& w, float x0, float x1, float gapLeft = 0, float gapRight = 0) {
    // Anchors are fractions of the parent and offsets are points added to them, so the gaps keep
    // their size while the columns grow with the window.
    w.anchorMin = {x0, 0};
    w.anchorMax = {x1, 1};
    w.offsetMin = {gapLeft, 0};
    w.offsetMax = {-gapRight, 0};
}
// A band of the parent's width at y, h points high.
void Band(platform::Widget& w, float y, float h, float inset = 0) {
    w.anchorMin = {0, 0};
    w.anchorMax = {1, 0};
    // The anchors lie on one edge, so the height comes from the offsets alone and does not change
    // with the parent.
    w.offsetMin = {inset, y};
    w.offsetMax = {-inset, y + h};
}

// An icon's place at the end of a list row.
void AtRowEnd(platform::Widget& w) {
    // Both anchors share one point at the middle of the row's end, which makes the icon a square
    // of kIconSmall, kMargin in from the edge.
    w.anchorMin = w.anchorMax = {1, 0.5f};
    w.offsetMin = {-(kMargin + kIconSmall), -kIconSmall / 2};
    w.offsetMax = {-kMargin, kIconSmall / 2};
}

// The facts of a map from the catalogue, one per line.
std::string MapFacts(const LanguageData& data, int map, bool withSizeText) {
    // The text is returned unprepared so that callers can join more lines to it first; preparing
    // is done once, on the whole.
    const GameMaps::MapInfo info = GameMaps::GetMapInfo(map);
    const auto T = [&data](int id) { return data.Field(GameTextId(id)); };
    std::string text = T(10146) + ": " + Maps::MapTypeText(info.MapType) + "\r\n";
    text += T(10147) + ": " + Amount(info.MapPlayers) + "\r\n";
    text += T(10148) + ": " + Amount(info.MapResources) + "\r\n";
    text += T(10150) + ": " + Maps::MapSizeText(Maps::selectedMapTextSize(map));
    if (withSizeText) text += " - " + info.MapSize;
    text += "\r\n" + T(10149) + ": " + Amount(info.MapTotalTiles) + "\r\n";
    return text;
}

}  // namespace

// ======== the new-game screen ========

showGameStartNewSinglePlayer::showGameStartNewSinglePlayer(Screens& owner)
    : Screen(owner, ScreenId::showGameStartNewSinglePlayer) {
    music = 9;
    const FullFrame frame = BuildFullScreen("Title");
    Title = frame.title;
    backButton = frame.back;

    auto& mapPanel = AddPanel(*frame.content, "MapPanel");
    Columns(mapPanel, 0, 0.6f, 0, kGap / 2);
    mapImage = &AddImage(mapPanel, "mapImage");
    mapImage->anchorMin = {0, 0};
    mapImage->anchorMax = {1, 0.55f};
    mapImage->offsetMin = {kMargin, kMargin};
    mapImage->offsetMax = {-kMargin, 0};
    InformationText = &AddText(mapPanel, "InformationText", TextRole::Body, true);
    InformationText->anchorMin = {0, 0.55f};
    InformationText->anchorMax = {1, 1};
    InformationText->offsetMin = {kMargin, kGap};
    InformationText->offsetMax = {-kMargin, -kGap};

    auto& choices = frame.content->Add<platform::Widget>("Choices");
    Columns(choices, 0.6f, 1, kGap / 2, 0);
    // The running position of the next control in the column. Each choice moves it on by a row and
    // a gap, so the order of the calls below is the order on the screen.
    float y = 0;
    auto choice = [&](const char* name, const char* caption, void (showGameStartNewSinglePlayer::*open)()) {
        // The member pointer is captured by value, as the parameter is gone by the time the button
        // is pressed.
        auto& button = AddButton(choices, name, ButtonRole::Normal, [this, open] { (this->*open)(); }, caption);
        Band(button, y, kRowHeight);
        y += kRowHeight + kGap;
        return &button;
    };
    mapButton = choice("MapButton", "MapButtonText", &showGameStartNewSinglePlayer::loadMenuSelectMap);
    MapButtonText = mapButton->Caption();
    difficultyButton =
        choice("DifficultyButton", "DifficultyButtonText", &showGameStartNewSinglePlayer::loadMenuSelectDifficulty);
    DifficultyButtonText = difficultyButton->Caption();
    flagButton = choice("FlagButton", "FlagButtonText", &showGameStartNewSinglePlayer::loadMenuSelectFlag);
    FlagButtonText = flagButton->Caption();

    // The chosen flag, in a box of each reading direction; one of them is shown.
    auto flagBox = [&](const char* group, const char* image, const char* text, platform::Image*& img,
                       platform::Label*& label) {
        auto& box = AddPanel(choices, group);
        // The position is not moved on here, so the boxes for both reading directions lie in the
        // same place and Fill has to show just one of them.
        Band(box, y, 150);
        img = &AddImage(box, image);
        img->SetRect(kMargin, 15, 180, 120);
        label = &AddText(box, text, TextRole::Body);
        label->Stretch();
        // The text starts one gap after the picture, which is 180 wide and begins at kMargin.
        label->offsetMin = {kMargin + 180 + kGap, 0};
        label->offsetMax = {-kMargin, 0};
        SetDesignAlignment(*label, TextAnchor::MiddleLeft);
        return &box;
    };
    flagLTR = flagBox("flagLTR", "flagImageLTR", "flagTextLTR", flagImageLTR, flagTextLTR);
    flagRTL = flagBox("flagRTL", "flagImageRTL", "flagTextRTL", flagImageRTL, flagTextRTL);

    startButton = &AddButton(*frame.foot, "StartGameButton", ButtonRole::Main, [this] { startGame(); },
                             "StartGameButtonText");
    StartGameButtonText = startButton->Caption();
    ArrangeButtons(*frame.foot, 260);
}

void showGameStartNewSinglePlayer::OnShown() {
    // These two values belong to the error pop-up and are shared by all screens, so a message left
    // from before is dropped when the set-up appears.
    popErrorShow::generalErrorShow = 0;
    popErrorShow::redirectToScreen = 0;
}

void showGameStartNewSinglePlayer::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    Title->text = Txt(data, 10051);
    MapButtonText->text = Txt(data, 10052);
    FlagButtonText->text = Txt(data, 10053);
    DifficultyButtonText->text = Txt(data, 10054);
    StartGameButtonText->text = Txt(data, 10055);

    mapImage->SetPicture(Maps::mapImage(state.selectedMap));
    // Zero means that no map is chosen yet; the facts are then replaced by a fixed text, since
    // there is no catalogue entry to read.
    if (state.selectedMap < 1) {
        InformationText->text = Txt(data, 11921);
    } else {
        std::string info = Maps::MapTitleText(state.selectedMap) + "\r\n" + MapFacts(data, state.selectedMap, false);
        // The difficulty gets its line only once chosen, and only beside a chosen map.
        if (state.selectedDifficulty >= 1)
            info += T(10054) + ": " + Difficulty::difficultyTitleText(state.selectedDifficulty) + "\r\n";
        InformationText->text = Prepared(info);
    }

    const int lang = LangID();
    // Both boxes are set at every fill, because the language may have changed since the last one.
    const bool rtl = languages::IsRightToLeft(lang);
    flagRTL->SetActive(rtl);
    flagLTR->SetActive(!rtl);
    platform::Image* image = rtl ? flagImageRTL : flagImageLTR;
    if (rtl) {
        // The country names are fixed in every language: shown as they are, without preparing.
        flagTextRTL->text = Flags::flagText(state.selectedFlag);
        // Hebrew gets a fixed size of 32. The other right-to-left languages fit their text between
        // 10 and 20, so every branch sets bestFit and none keeps the size of the language before.
        if (lang == languages::kHebrew) {
            flagTextRTL->style.size = 32;
            flagTextRTL->style.bestFit = false;
        } else {
            flagTextRTL->style.size = flagTextRTL->style.bestFitMaxSize = 20;
            flagTextRTL->style.bestFit = true;
            flagTextRTL->style.bestFitMinSize = 10;
        }
    } else {
        flagTextLTR->text = Flags::flagText(state.selectedFlag);
    }
    // No flag has been chosen while the number is 0, and a question mark takes its place.
    image->SetPicture(state.selectedFlag <= 0 ? "Images/icons/icon_question" : Flags::flagImage(state.selectedFlag));
}

void showGameStartNewSinglePlayer::loadMenuSelectMap() {
    SoundManager::StopSound();
    // The old choice is dropped before the picker opens, so leaving the picker without choosing
    // returns to a set-up with no map.
    state.markedMap = state.selectedMap = 0;
    Open(ScreenId::menuSelectMap);
}

void showGameStartNewSinglePlayer::loadMenuSelectDifficulty() {
    SoundManager::StopSound();
    // Works like the map: going back from the picker leaves the difficulty unchosen.
    state.markedDifficulty = state.selectedDifficulty = 0;
    Open(ScreenId::menuSelectDifficulty);
}

void showGameStartNewSinglePlayer::loadMenuSelectFlag() {
    SoundManager::StopSound();
    // There is no marked flag to clear, because a press in the flag picker is already the choice.
    state.selectedFlag = 0;
    Open(ScreenId::popSelectFlags);
}

void showGameStartNewSinglePlayer::goBackScreen() { Open(ScreenId::showGameStartScreen); }

void showGameStartNewSinglePlayer::startGame() {
    SoundManager::StopSound();
    // The same start as every new game: the choice checked, the old game cleared (the history of
    // finished games stays with the player's career) and the chosen map's facts written.
    if (const int code = BeginNewGame(state); code != 0) {
        // The last number tells the pop-up which screen raised the message: 1 here, 2 in the
        // difficulty picker and 3 in the map picker. Nothing further is started, and the player
        // stays in the set-up.
        popErrorShow::Raise(*this, code, 1);
        return;
    }
    // A map unlocked by the game before this one may be announced again.
    showGameEnd::unlockedNewMap = false;
    // Reached only with code 0, so the loading screen never begins with choices that were refused.
    Open(ScreenId::showGameStartNewLoading);
}

// ======== the two-stage pickers ========

OptionPicker::OptionPicker(Screens& owner, ScreenId id, int options) : Screen(owner, id) {
    const FullFrame frame = BuildFullScreen("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    auto& list = AddList(*frame.content, "scrollViewCheck");
    Columns(list, 0, 0.45f, 0, kGap / 2);
    scrollViewCheck = &list;
    // Sized before the loop, as RowOf hands out references into this vector and number n needs its
    // place to exist. Adding rows later could move them and break references held elsewhere.
    rows_.resize(static_cast<std::size_t>(options));
    for (int n = 1; n <= options; ++n) {
        Row& row = RowOf(n);
        const std::string number = std::to_string(n);
        // The number is captured by value, so each row keeps its own. markOption is virtual, and
        // the press reaches the picker that derives from this class.
        row.row = &AddButton(list.Content(), "option" + number, ButtonRole::Row, [this, n] { markOption(n); });
        row.row->SetRect(0, 0, 10, kRowHeight);
        row.text = &AddText(*row.row, "optionText" + number, TextRole::Body);
        row.text->Stretch();
        row.text->offsetMin = {kMargin, 0};
        // Keeps the text clear of the status icon that a derived picker may put at the row's end.
        row.text->offsetMax = {-(kMargin + kIconSmall + kGap), 0};
        SetDesignAlignment(*row.text, TextAnchor::MiddleLeft);
    }

    auto& panel = AddPanel(*frame.content, "InfoPanel");
    Columns(panel, 0.45f, 1, kGap / 2, 0);
    optionImageShow = &panel.Add<platform::Widget>("optionImageShow");
    optionImageShow->anchorMin = {0, 0};
    // The panel is split at 42 percent: the picture takes one side, the title and the facts the
    // other.
    optionImageShow->anchorMax = {1, 0.42f};
    optionImageShow->offsetMin = {kMargin, kMargin};
    optionImageShow->offsetMax = {-kMargin, 0};
    optionImage = &AddImage(*optionImageShow, "optionImage");
    optionImage->Stretch();
    optionTextTitleShow = &panel.Add<platform::Widget>("optionTextTitleShow");
    optionTextTitleShow->anchorMin = {0, 0.42f};
    optionTextTitleShow->anchorMax = {1, 0.42f};
    optionTextTitleShow->offsetMin = {kMargin, kGap};
    // The title is 40 points high and starts one gap from the split. The facts start at kGap + 48,
    // which leaves 8 points between them.
    optionTextTitleShow->offsetMax = {-kMargin, kGap + 40};
    textTitle = &AddText(*optionTextTitleShow, "textTitle", TextRole::Title);
    textTitle->Stretch();
    optionTextInfoShow = &panel.Add<platform::Widget>("optionTextInfoShow");
    optionTextInfoShow->anchorMin = {0, 0.42f};
    optionTextInfoShow->anchorMax = {1, 1};
    optionTextInfoShow->offsetMin = {kMargin, kGap + 48};
    optionTextInfoShow->offsetMax = {-kMargin, -kMargin};
    textInfo = &AddText(*optionTextInfoShow, "textInfo", TextRole::Body, true);
    textInfo->Stretch();
    // The choice is the screen's main action: at the bottom right of the window.
    optionSelectShow = &frame.foot->Add<platform::Widget>("optionSelectShow");
    // The button has a group of its own so that ShowPanel can hide it together with the panel,
    // though it stands in the foot of the window.
    optionSelectShow->Stretch();
    selectButton = &AddButton(*optionSelectShow, "selectButton", ButtonRole::Main, [this] { selectedOption(); },
                              "selectButtonText");
    selectButtonText = selectButton->Caption();
    ArrangeButtons(*optionSelectShow);
}

// Hiding the select group with the rest means the button cannot be pressed before something is
// marked.
void OptionPicker::ShowPanel(bool shown) {
    for (platform::Widget* group : {optionImageShow, optionTextTitleShow, optionTextInfoShow, optionSelectShow})
        group->SetActive(shown);
}

// The title at the middle of its bar and the panel's texts at their top, on the side the
// language reads from.
void OptionPicker::AlignTexts() {
    // Set at every fill, so a change of language also turns the sides back.
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    menuTitle->style.alignment = rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    textTitle->style.alignment = textInfo->style.alignment = rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
}

void OptionPicker::ShowStatus(Row& row, int status) {
    // Status 1 means the option is open: the lock stops taking presses and the row beneath
    // receives them. Both pointers are tested because some rows have neither lock nor icon.
    if (row.locked) row.locked->interactable = status != 1;
    if (row.status) row.status->SetPicture(GamePackages::packageImageStatus(status));
}

void OptionPicker::goBack() { Open(ScreenId::showGameStartNewSinglePlayer); }

// ======== the map picker ========

menuSelectMap::menuSelectMap(Screens& owner) : OptionPicker(owner, ScreenId::menuSelectMap, kMaps) {
    // Maps 1 to 3 are open from the start and get neither icon nor lock, so their pointers stay
    // unset.
    for (int n = 4; n <= kMaps; ++n) {
        Row& row = RowOf(n);
        row.status = &AddImage(*row.row, "optionImage" + std::to_string(n));
        AtRowEnd(*row.status);
        // The lock control lies over its row and takes the press while the map is locked.
        row.locked = &AddButton(*row.row, "optionLocked" + std::to_string(n), ButtonRole::Row,
                                [this, n] { showMapMessageScreen(n); });
        row.locked->Stretch();
        // The lock covers the whole row, so it has to be clear for the map's name and icon to show
        // through.
        row.locked->normalColor = row.locked->disabledColor = platform::Color::Clear();
        row.locked->hoverColor = platform::Color{255, 255, 255, 18};
        row.locked->pressedColor = platform::Color{255, 255, 255, 36};
    }
    option22 = RowOf(22).row;
    option23 = RowOf(23).row;
}

// Gives the index into state.gameOption: map 10 gives 21, and map 21 gives 43. Ids without an
// option give 0, which IsOpen treats as not open.
int menuSelectMap::UnlockOption(int map) {
    if (map >= 4 && map <= 20) return map + 11;
    if (map == 21) return 43;
    if (map == 22) return 35;
    if (map == 23) return 36;
    return 0;
}

bool menuSelectMap::IsOpen(int map) const {
    if (map >= 1 && map <= 3) return true;
    const int option = UnlockOption(map);
    // The zero test stands first so that gameOption[0] is never taken for a map's option. A map
    // counts as open when its option is 1 or when the highest unlocked map has reached it.
    return option != 0 && (state.gameOption[static_cast<std::size_t>(option)] == 1 || state.uMaxMapUnlocked >= map);
}

void menuSelectMap::Fill(const LanguageData& data) {
    // Called before the rows are drawn, since the locks below are decided from the state.
    state.getTokensInformation();
    menuTitle->text = Txt(data, 10151);
    for (int n = 1; n <= kMaps; ++n) RowOf(n).text->text = Maps::MapTitleText(n);

    const int marked = state.markedMap;
    // With nothing marked the panel is hidden, so its old texts can be left as they are.
    ShowPanel(marked >= 1);
    if (marked >= 1) {
        textTitle->text = Maps::MapTitleText(marked);
        textInfo->text = Prepared(MapFacts(data, marked, true));
        optionImage->SetPicture(Maps::mapImage(marked));
        selectButtonText->text = Txt(data, 10048);
    }

    for (int n = 4; n <= kMaps; ++n) {
        const int option = state.gameOption[static_cast<std::size_t>(UnlockOption(n))];
        // With uMaxMapUnlocked at 6, maps 4 to 6 show as open even if their options are 0, while
        // map 7 with option 0 shows as locked.
        if (option == 1 || state.uMaxMapUnlocked >= n) ShowStatus(RowOf(n), 1);
        else if (option == 0) ShowStatus(RowOf(n), 0);
        // another value below the highest map unlocked leaves the row as it was
    }
    // Hiding the rows is all this does: IsOpen does not look at the memory.
    const bool enoughMemory = Functions::GetSystemMemory() > kMemoryForLargestMaps;
    option22->SetActive(enoughMemory);
    option23->SetActive(enoughMemory);
    AlignTexts();
}

void menuSelectMap::markOption(int optionNumber) {
    state.markedMap = optionNumber;
    // Asks for the screen to be filled again, which brings the panel in line with the new mark.
    reloadScreen = true;
}

void menuSelectMap::selectedOption() {
    SoundManager::StopSound();
    const int m = state.markedMap;
    // Checked again at the press, because a locked map can be marked through its lock control.
    // selectedMap is written only when the map is open.
    if (IsOpen(m)) {
        state.selectedMap = m;
        Open(ScreenId::showGameStartNewSinglePlayer);
    } else {
        popErrorShow::Raise(*this, m > kMaps ? 2 : 88, 3);
    }
}

void menuSelectMap::showMapMessageScreen(int optionNumber) {
    SoundManager::StopSound();
    // Marks the map as well as raising the message, so its facts can be read while it is still
    // locked.
    state.markedMap = optionNumber;
    popErrorShow::Raise(*this, 88, 3);
}

// ======== the difficulty picker ========

menuSelectDifficulty::menuSelectDifficulty(Screens& owner)
    : OptionPicker(owner, ScreenId::menuSelectDifficulty, kDifficulties) {
    for (int n = 2; n <= kDifficulties; ++n) {
        Row& row = RowOf(n);
        row.status = &AddImage(*row.row, "optionImage" + std::to_string(n));
        AtRowEnd(*row.status);
        // Unlike the map locks, this one is just the size of the icon. The rest of the row still
        // marks the difficulty, so a locked one can be looked at before it is bought.
        row.locked = &AddButton(*row.row, "optionLocked" + std::to_string(n), ButtonRole::Normal,
                                [this] { showPackagesScreen(); });
        AtRowEnd(*row.locked);
        row.locked->normalColor = row.locked->disabledColor = platform::Color::Clear();
    }
}

void menuSelectDifficulty::Fill(const LanguageData& data) {
    state.getTokensInformation();
    const int marked = state.markedDifficulty;
    ShowPanel(marked >= 1);
    if (marked >= 1) {
        textTitle->text = Difficulty::difficultyTitleText(marked);
        // The money is worked out for the marked level, so the panel shows what this choice would
        // start with.
        textInfo->text = Prepared(Raw(data, 10120) + ": $" + Amount(Difficulty::SetStartGameMoney(marked)) + "\r\n" +
                                  Raw(data, 11789) + "\r\n" + Difficulty::difficultyInfoText(marked));
        optionImage->SetPicture(Difficulty::difficultyImage(marked));
        selectButtonText->text = Txt(data, 10048);
    }
    // Levels 2 and 3 are open to everyone: status 1 is fixed here and switches their lock controls
    // off.
    ShowStatus(RowOf(2), 1);
    ShowStatus(RowOf(3), 1);
    // One option, gameOption[1], unlocks both of the upper levels together.
    for (int n : {4, 5}) {
        RowOf(n).status->SetPicture(GamePackages::packageImageStatus(state.gameOption[1]));
        // The token shop sells the option; its control works once the shop is in the game.
        RowOf(n).locked->interactable = state.gameOption[1] != 1 && Exists(ScreenId::showGamePackages);
    }
    menuTitle->text = Txt(data, 10121);
    // The names follow each other in the text table: level 1 is text 10122 and level 5 is 10126.
    for (int n = 1; n <= kDifficulties; ++n) RowOf(n).text->text = Txt(data, 10121 + n);

    const int lang = LangID();
    // Written as a full assignment, so returning from one of these five languages to another
    // switches the fitting on again.
    textInfo->style.bestFit = !(lang == 15 || lang == 21 || lang == 35 || lang == 36 || lang == 42);
    AlignTexts();
    // Set for both directions, as the label keeps its spacing between fills.
    textInfo->style.lineSpacing = languages::IsRightToLeft(lang) ? -1 : 1;
}

void menuSelectDifficulty::markOption(int optionNumber) {
    state.markedDifficulty = optionNumber;
    reloadScreen = true;
}

void menuSelectDifficulty::selectedOption() {
    SoundManager::StopSound();
    const int d = state.markedDifficulty;
    // Only levels 4 and 5 ask for the option. With gameOption[1] at 0, level 3 is accepted and
    // level 4 raises the message, leaving selectedDifficulty unchanged.
    if (state.gameOption[1] != 0 || (d != 4 && d != 5)) {
        state.selectedDifficulty = d;
        Open(ScreenId::showGameStartNewSinglePlayer);
    } else {
        popErrorShow::Raise(*this, 2, 2);
    }
}

void menuSelectDifficulty::showPackagesScreen() {
    SoundManager::StopSound();
    // Has to be written before the token shop opens, as it tells that screen where the visit came
    // from.
    state.redirectFromPackages = 1;
    Open(ScreenId::showGamePackages);
}

// ======== the flag picker ========

popSelectFlags::popSelectFlags(Screens& owner) : Screen(owner, ScreenId::popSelectFlags) {
    music = 10;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 600, "title");
    title = frame.title;
    auto& list = AddList(*frame.body, "scrollViewCheck");
    list.Stretch();
    scrollViewCheck = &list;
    constexpr int kPerRow = 5;
    constexpr float kCell = 112;  // 5 cells and the bar fit the widest pop-up
    constexpr float kCellGap = 6;
    // The rows begin at flags 1, 6, 11 and so on up to 96, which makes 20 rows for 100 flags. The
    // second test of the inner loop keeps a last row that is not full within kFlags.
    for (int first = 1; first <= kFlags; first += kPerRow) {
        auto& row = list.Content().Add<platform::Widget>("FlagRow" + std::to_string(first));
        row.SetRect(0, 0, 10, 104);
        for (int n = first; n < first + kPerRow && n <= kFlags; ++n) {
            auto& cell = AddButton(row, "flag" + std::to_string(n), ButtonRole::Row, [this, n] { flagSelection(n); });
            // The five cells in the middle of the row, beside the scroll bar.
            const float x = (static_cast<float>(n - first) - kPerRow / 2.0f) * kCell + kCellGap / 2 -
                            list.scrollBarWidth / 2;
            // The offset x counts from the row's middle. Before half the scroll bar is taken off,
            // the first cell starts at -277 and the fifth at 171; each is 106 wide, so the five
            // end at 277.
            cell.anchorMin = cell.anchorMax = {0.5f, 0};
            cell.offsetMin = {x, 0};
            cell.offsetMax = {x + kCell - kCellGap, 100};
            auto& picture = AddImage(cell, "flagImage" + std::to_string(n));
            // The picture is 74 wide with 16 free on either side of the 106, and ends at 62, just
            // before the name begins at 64.
            picture.SetRect(16, 6, kCell - 38, 56);
            // Set once here because a flag's picture does not depend on the language; Fill writes
            // the names alone.
            picture.SetPicture(Flags::flagImage(n));
            auto& name = AddText(cell, "flagText" + std::to_string(n), TextRole::Small);
            name.SetRect(4, 64, kCell - 14, 32);
            name.style.color = kText;
            SetDesignAlignment(name, TextAnchor::MiddleCenter);
            // Stored under the flag's own number, so index 0 is not written and Fill has to start
            // at 1.
            flagText[static_cast<std::size_t>(n)] = &name;
        }
    }
    AddBackButton(*frame.buttons, [this] { goBackScreen(); });
    ArrangeButtons(*frame.buttons, 120);
}

void popSelectFlags::Fill(const LanguageData& data) {
    title->text = Txt(data, 10057);
    for (int n = 1; n <= kFlags; ++n) flagText[static_cast<std::size_t>(n)]->text = Prepared(Flags::flagText(n));
}

void popSelectFlags::flagSelection(int flagNumber) {
    // The press is final: the flag is stored and the set-up opens at once, with no mark or select
    // button between.
    state.selectedFlag = flagNumber;
    SoundManager::StopSound();
    Open(ScreenId::showGameStartNewSinglePlayer);
}

// Leaves selectedFlag untouched. The set-up cleared it before opening this picker, so going back
// means no flag is chosen.
void popSelectFlags::goBackScreen() { Open(ScreenId::showGameStartNewSinglePlayer); }

// The key leaves the whole set-up, not just the picker.
void popSelectFlags::Back() { Open(ScreenId::showGameStartScreen); }

// ======== continue or start anew ========

popSinglePlayerContinue::popSinglePlayerContinue(Screens& owner)
    : YesNoDialog(owner, ScreenId::popSinglePlayerContinue, false) {
    // The question is cut to 55 percent of the box to make room for the explanation, which shares
    // its parent so that both fractions measure the same box.
    popMessage->anchorMax = {1, 0.55f};
    answerNoTextExplain = &AddText(*popMessage->Parent(), "answerNoTextExplain", TextRole::Small, true);
    answerNoTextExplain->anchorMin = {0, 0.55f};
    answerNoTextExplain->anchorMax = {1, 1};
}

void popSinglePlayerContinue::Fill(const LanguageData& data) {
    FillQuestion(data, 10156, 10157);
    FillAnswers(data);
    answerNoTextExplain->text = Txt(data, 10158);
}

void popSinglePlayerContinue::goBackButton() { Open(ScreenId::showGameStartScreen); }

void popSinglePlayerContinue::clickYes() {
    SoundManager::StopSound();
    // The saved player has to be in state.X before anything else, because the map's number is read
    // from it on the next step.
    state.getPlayerDataX(1);
    // The map of the saved game, whatever the pickers showed last.
    state.currentMapID = state.X.GameMap;
    state.currentMapName = Maps::selectedMapName(state.currentMapID);
    // The map's facts are taken from the catalogue again, by the saved map's number, and written
    // over those in the working copy.
    state.X.MapType = Maps::selectedMapType(state.currentMapID);
    state.X.MapNumberPlayers = Maps::selectedMapPlayers(state.currentMapID);
    state.X.MapResources = Maps::selectedMapResources(state.currentMapID);
    state.X.MapTotalTiles = Maps::selectedMapTotalTiles(state.currentMapID);
    // Needs currentMapID, so it follows the lines above.
    GetMapData(state, state.currentMapID, MapManager::Instance);
    // The three flags tell the main screen that its map is still to be loaded; they must be set
    // before it opens.
    state.showMap = false;
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    Open(ScreenId::showGameMainScreen);
}

void popSinglePlayerContinue::clickNo() {
    // The old game is emptied at this press, before any choice for the new one is made; the
    // history of finished games is kept.
    Database::emptyPlayersDataKeepingHistory(state);
    SoundManager::StopSound();
    // The next game has to set its map up from the beginning, so the mark of the last one is taken
    // away.
    state.initialMapSetupDone = false;
    Open(ScreenId::showGameStartNewSinglePlayer);
}

// ======== the new-game loading screen ========

showGameStartNewLoading::showGameStartNewLoading(Screens& owner) : Screen(owner, ScreenId::showGameStartNewLoading) {
    music = 5;
    musicLooping = true;
    escapePresses = 3;
    Root().background = kBackground;
    Root().blocksPointer = true;
    pleaseWaitTxt = &AddText(Root(), "pleaseWaitTxt", TextRole::Title);
    pleaseWaitTxt->anchorMin = pleaseWaitTxt->anchorMax = {0.5f, 0.5f};
    pleaseWaitTxt->offsetMin = {-300, -70};
    pleaseWaitTxt->offsetMax = {300, -20};
    SetDesignAlignment(*pleaseWaitTxt, TextAnchor::MiddleCenter);
    progress = &Root().Add<platform::Slider>("slider");
    theme::StyleProgress(*progress);
    progress->anchorMin = progress->anchorMax = {0.5f, 0.5f};
    progress->offsetMin = {-260, 0};
    progress->offsetMax = {260, 16};
    // Progress runs from 0 to 100, and OnFrame takes exactly 100 as the sign that the creation is
    // done.
    progress->maxValue = 100;
}

void showGameStartNewLoading::OnShown() {
    // Clears the result of the game before, so the new one does not begin as already ended.
    state.GameEndStatus = 0;
    // Its slider is shown with it, and the creation starts afresh.
    if (creation_) {
        // Switching the creation off and on again is what restarts it; switching it on alone would
        // change nothing if it was still on from the last visit.
        creation_->SetEnabled(false);
        creation_->SetEnabled(true);
    }
}

void showGameStartNewLoading::OnFirstFrame() {
    // A value left from an earlier creation is cleared before the player sees it. The slider is a
    // static pointer that may not be set, hence the test here and in the other methods.
    if (StartNewGame::slider) StartNewGame::slider->SetValue(0);
}

void showGameStartNewLoading::Fill(const LanguageData& data) { pleaseWaitTxt->text = Txt(data, 10154); }

void showGameStartNewLoading::OnFrame() {
    // 100 is set only in the creation's last step, after it saved the new game.
    if (StartNewGame::slider && StartNewGame::slider->Value() == 100) {
        state.finishLoadingPlayersData = true;
        // Taken back to 0 before the map opens, so that the 100 is acted on once and not found
        // again at the next visit.
        StartNewGame::slider->SetValue(0);
        StartNewGame::progressBar = 0;
        redirectToMainScreen();
        // Once the map has taken over, the Escape key must not be handled here, as Back would lead
        // on to the start screen.
        if (!IsShown()) return;
    }
    EscapeKey();
}

void showGameStartNewLoading::redirectToMainScreen() {
    // Repeats the reset for callers other than OnFrame, which has already done it by this point.
    if (StartNewGame::slider && StartNewGame::slider->Value() == 100) StartNewGame::slider->SetValue(0);
    SoundManager::StopSound();
    // The same three flags as for a continued game, so the main screen loads a new map and a saved
    // one alike.
    state.showMap = false;
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    Open(ScreenId::showGameMainScreen);
}

void showGameStartNewLoading::Back() {
    // Leaves the slider as it is; OnFirstFrame and OnShown put things back to the beginning when
    // the screen is opened again.
    SoundManager::StopSound();
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
