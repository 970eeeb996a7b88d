/*
 * Shows the settings as one column of rows and sends each press to a setting or another screen.
 * Fill brings all rows up to date from the token record, the saved settings and the display. The
 * sound and screen size handlers change their setting in place and update their own widgets, while
 * the others open a screen, some after resetting the state fields that go with it.
 */
#include "screens/flow/show_game_settings.h"

#include "actions/settings_actions.h"
#include "platform/application.h"
#include "platform/input.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;
using namespace layout;
using Self = showGameSettings;

constexpr int kMusic = 8;
constexpr float kColumnWidth = 560;
// Both anchors sit at half the width and the offsets are -280 and 280, so the column stays 560
// wide and centred in any window. In 1000 units of content it runs from 220 to 780. Vertically it
// takes the full height.
constexpr Box kColumn{{0.5f, 0}, {0.5f, 1}, {-kColumnWidth / 2, 0}, {kColumnWidth / 2, 0}};
constexpr Box kRow = Band(Edge::Top, kRowHeight);
// The sound label's right inset of 200 + kGap in kParts leaves room for this width; change both
// together.
constexpr Box kSwitchBox = Whole().WideAtEnd(200);

// One column of rows in the middle: the account number, then a row per setting; the shop is the
// main action at the foot.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "scrollViewCheck", .kind = PartKind::Stack, .in = "Content", .box = kColumn, .gap = kGap},
    {.name = "PlayerIDGO", .kind = PartKind::Panel, .in = "scrollViewCheck", .box = Band(Edge::Top, 64),
     .widget = &Self::PlayerIDGO},
    {.name = "PlayerID_txt", .kind = PartKind::Text, .in = "PlayerIDGO", .box = Whole().Inset(kMargin, 4, kMargin, 4),
     .longText = true, .align = TextAnchor::MiddleLeft, .label = &Self::PlayerID_txt},
    {.name = "CenterLLGO", .in = "scrollViewCheck", .box = kRow, .widget = &Self::CenterLLGO},
    {.name = "languageButton", .kind = PartKind::Button, .in = "CenterLLGO", .text = 10012, .caption = "Language_txt",
     .action = &Self::loadMenuPopupLanguage, .label = &Self::Language_txt, .button = &Self::languageButton},
    {.name = "soundGO", .kind = PartKind::Panel, .in = "scrollViewCheck", .box = kRow},
    {.name = "sound_txt", .kind = PartKind::Text, .in = "soundGO", .box = Whole().Inset(kMargin, 0, 200 + kGap, 0),
     .text = 10030, .align = TextAnchor::MiddleLeft, .label = &Self::sound_txt},
    {.name = "soundButton", .kind = PartKind::Button, .in = "soundGO", .box = kSwitchBox.Inset(0, 4, 4, 4),
     .action = &Self::SoundButtonPressed, .button = &Self::soundButton},
    {.name = "soundONPanel", .in = "soundButton", .widget = &Self::soundONPanel},
    {.name = "sound_switch_on_txt", .kind = PartKind::Text, .in = "soundONPanel", .text = 10031,
     .align = TextAnchor::MiddleCenter, .label = &Self::sound_switch_on_txt},
    {.name = "soundOFFPanel", .in = "soundButton", .widget = &Self::soundOFFPanel},
    {.name = "sound_switch_off_txt", .kind = PartKind::Text, .in = "soundOFFPanel", .text = 10032,
     .align = TextAnchor::MiddleCenter, .label = &Self::sound_switch_off_txt},
    {.name = "ScreenSizeGO", .in = "scrollViewCheck", .box = kRow, .widget = &Self::ScreenSizeGO},
    {.name = "screenSizeButton", .kind = PartKind::Button, .in = "ScreenSizeGO", .caption = "ScreenSize_txt",
     .action = &Self::selectScreenSize, .label = &Self::ScreenSize_txt, .button = &Self::screenSizeButton},
    {.name = "KeyboardGO", .in = "scrollViewCheck", .box = kRow, .widget = &Self::KeyboardGO},
    {.name = "keyboardButton", .kind = PartKind::Button, .in = "KeyboardGO", .text = 10035, .caption = "Keyboard_txt",
     .action = &Self::showKeyboardKeys, .label = &Self::Keyboard_txt, .button = &Self::keyboardButton},
    {.name = "clearGameCacheGO", .in = "scrollViewCheck", .box = kRow, .widget = &Self::clearGameCacheGO},
    {.name = "clearGameCacheButton", .kind = PartKind::Button, .in = "clearGameCacheGO", .text = 10028,
     .buttonRole = ButtonRole::Danger, .caption = "ClearGameCache_txt", .action = &Self::loadPopupClearGameCache,
     .label = &Self::ClearGameCache_txt, .button = &Self::clearGameCacheButton},
    {.name = "deleteAccountGO", .in = "scrollViewCheck", .box = kRow, .widget = &Self::deleteAccountGO},
    {.name = "deleteAccountButton", .kind = PartKind::Button, .in = "deleteAccountGO", .text = 11941,
     .buttonRole = ButtonRole::Danger, .caption = "deleteAccountButtonText", .action = &Self::showDeleteAccount,
     .label = &Self::deleteAccountButtonText, .button = &Self::deleteAccountButton},
    {.name = "packagesButton", .kind = PartKind::Button, .in = "Foot", .box = Whole().WideAtEnd(kButtonWidth + 40),
     .text = 10191, .buttonRole = ButtonRole::Main, .caption = "packages_txt", .action = &Self::loadPackagesScreen,
     .label = &Self::packages_txt, .button = &Self::packagesButton},
};
// clang-format on

}  // namespace

// The frame is built first because the parts hang in its "Content" and "Foot". BuildParts sets the
// widget pointers that Fill uses without checking them for null.
showGameSettings::showGameSettings(Screens& owner) : Screen(owner, ScreenId::showGameSettings) {
    music = kMusic;
    const FullFrame frame = BuildFullScreen("settings_top_txt");
    settings_top_txt = frame.title;
    backButton = frame.back;
    PartsBuilder::FixedText(*this, *settings_top_txt, 10013);
    BuildParts(*this, kParts);
}

void showGameSettings::Fill(const LanguageData& data) {
    // With no token record the id is set to 0, so the account line shows 0 and not an id left in
    // the state by an earlier load.
    if (Database::checkTokensTable() > 0) state.getTokensInformation();
    else state.uID = 0;
    // The switch is one button with two panels in it, and exactly one is active.
    // SoundButtonPressed repeats these lines, so a change here belongs there too.
    const bool sound = SaveManager::PlayerSettings().sound;
    soundONPanel->SetActive(sound);
    soundOFFPanel->SetActive(!sound);
    PlayerID_txt->text = Prepared(Raw(data, 10046) + "\r\n" + std::to_string(state.uID));
    ScreenSize_txt->text = Txt(data, platform::Application::Get().IsFullScreen() ? 10033 : 10034);
    PlayerIDGO->SetActive(true);
    CenterLLGO->SetActive(true);
    clearGameCacheGO->SetActive(true);
    deleteAccountGO->SetActive(true);
    // A desktop has a window to size and a keyboard, so both groups are offered here.
    ScreenSizeGO->SetActive(true);
    KeyboardGO->SetActive(true);
    // The button of a screen that doesn't exist stays visible but can't be pressed. The language
    // button has no such check.
    keyboardButton->interactable = Exists(ScreenId::menuSelectKeyboard);
    clearGameCacheButton->interactable = Exists(ScreenId::popClearGameCache);
    deleteAccountButton->interactable = Exists(ScreenId::popDeleteAccount);
    packagesButton->interactable = Exists(ScreenId::showGamePackages);
}

void showGameSettings::OnFrame() {
    // Once Escape is handled or the screen is gone the frame ends here, so the S key can't switch
    // the sound from a screen being left.
    if (EscapeKey() || !IsShown()) return;
    if (platform::Input::Get().GetKeyDown(platform::Key::S)) SoundButtonPressed();
    RedrawRequest();
}

void showGameSettings::SoundButtonPressed() {
    // Sound is stopped before the switch, whichever way it goes, so nothing started under the old
    // setting plays on.
    SoundManager::StopSound();
    actions::SwitchSound();
    // The setting is read back after the switch instead of being inverted here, so the panels show
    // what the settings really hold.
    const bool sound = SaveManager::PlayerSettings().sound;
    soundONPanel->SetActive(sound);
    soundOFFPanel->SetActive(!sound);
    state.showGameSettingsReloadOnce = true;
    screens.RefreshPass();
}

void showGameSettings::loadMenuPopupLanguage() { Open(ScreenId::menuSelectLanguage); }

void showGameSettings::loadPopupClearGameCache() { Open(ScreenId::popClearGameCache); }

void showGameSettings::showDeleteAccount() {
    // Checked again although Fill disables the button: a direct call must not touch the state when
    // there is no screen to open.
    if (!Exists(ScreenId::popDeleteAccount)) return;
    // Reset before opening, so the popup doesn't start from a step left by an earlier visit.
    state.deleteAccountProcess = 0;
    Open(ScreenId::popDeleteAccount);
}

void showGameSettings::loadPackagesScreen() {
    if (!Exists(ScreenId::showGamePackages)) return;
    // Both fields are cleared before the shop opens, so values from an earlier visit to it don't
    // carry over.
    state.showStarterPackage = 0;
    state.redirectFromPackages = 0;
    Open(ScreenId::showGamePackages);
}

void showGameSettings::showKeyboardKeys() { Open(ScreenId::menuSelectKeyboard); }

void showGameSettings::selectScreenSize() {
    SoundManager::StopSound();
    // The label says what the display is now.
    const bool fullScreen = actions::SwitchScreenSize();
    ScreenSize_txt->text = Txt(screens.GetLanguage().getLanguageText(), fullScreen ? 10033 : 10034);
    screens.RefreshPass();
}

// Reached through Back, so leaving the settings leads to the start screen.
void showGameSettings::loadGameStartScreen() { Open(ScreenId::showGameStartScreen); }

}  // namespace gridfront
