/*
 * Lays out a column of text lines from a table and fills them with the device's and the game's
 * facts each time the screen is shown. The table binds its labels and the link button to members,
 * so BuildParts has to run before anything touches them. Both the last line and its button depend
 * on the site in the settings: with no site the line is empty and the button is hidden.
 */
#include "screens/flow/show_game_credit_screen.h"

#include "platform/device.h"
#include "rules/constants_general.h"
#include "screens/ui/parts.h"
#include "screens/ui/sound.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameCreditScreen;

// The height is taken from the top of what the stack has left, with kMargin kept free at both
// sides.
constexpr Box Line(float height) { return Band(Edge::Top, height).Inset(kMargin, 0, kMargin, 0); }

// One panel in the middle, its lines one under another.
// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "CreditsPanel", .kind = PartKind::Panel, .in = "Content", .box = Columns(0.5f, 0.5f).Inset(-340, 0, -340, 0)},
    {.name = "CreditsLines", .kind = PartKind::Stack, .in = "CreditsPanel", .box = Whole().Inset(0, kMargin, 0, 0),
     .gap = kGap},
    {.name = "subMenuTitle", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(48), .label = &Self::subMenuTitle},
    {.name = "androidVersion", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(40), .textRole = TextRole::Small,
     .label = &Self::androidVersion},
    {.name = "screenMetrics", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(24), .textRole = TextRole::Small,
     .label = &Self::screenMetrics},
    {.name = "screenDensity", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(24), .textRole = TextRole::Small,
     .label = &Self::screenDensity},
    {.name = "screenSize", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(24), .textRole = TextRole::Small,
     .label = &Self::screenSize},
    {.name = "networkConnectivityTxt", .kind = PartKind::Text, .in = "CreditsLines", .box = Line(24),
     .textRole = TextRole::Small, .label = &Self::networkConnectivityTxt},
    {.name = "soundCreditsButton", .kind = PartKind::Button, .in = "CreditsLines",
     .box = Band(Edge::Top, 40).Inset(kMargin / 2, 0, kMargin / 2, 0), .buttonRole = ButtonRole::Row,
     .caption = "creditsText", .action = &Self::openFreeSFXURL, .label = &Self::creditsText,
     .button = &Self::soundCreditsButton},
};
// clang-format on

}  // namespace

showGameCreditScreen::showGameCreditScreen(Screens& owner) : Screen(owner, ScreenId::showGameCreditScreen) {
    music = 7;
    refill = Refill::None;  // the one screen outside the refresh passes: it fills itself when shown
    const FullFrame frame = BuildFullScreen("menuTitle");
    menuTitle = frame.title;
    // The panel goes into "Content", which the table does not declare, so the full-screen frame is
    // built first. The title comes from that frame, while the other labels come from the table.
    BuildParts(*this, kParts);
    // creditsText is the caption of a button, so its text style and alignment are set here, after
    // the parts have been built.
    theme::Style(*creditsText, TextRole::Body);
    SetDesignAlignment(*creditsText, platform::TextAnchor::MiddleLeft);
}

// Fixed English texts and the device's facts, for support.
void showGameCreditScreen::showCredits() {
    const auto& screen = platform::Device::GetScreen();
    const auto& site = GameSettings::Current().soundCreditsSite;
    menuTitle->text = "Credits";
    subMenuTitle->text = "Gridfront is a turn based strategy war game.";
    androidVersion->text = "Operating System: " + platform::Device::OperatingSystem() +
                           " - Game version: " +
                           std::string(Constants::GameVersionNum) + " - PlayerID: " + std::to_string(state.uID);
    screenMetrics->text = "Screen Metrics - ScreenHeight: " + std::to_string(screen.height) +
                          ", ScreenWidth: " + std::to_string(screen.width);
    // Half is added before the cast cuts the fraction off, which rounds to the nearest whole
    // number: 159.6 becomes 160.1 and shows as 160, 159.4 becomes 159.9 and shows as 159.
    screenDensity->text = "Screen Density: " + std::to_string(static_cast<int>(screen.dpi + 0.5f));
    screenSize->text = "Screen Size: " + std::to_string(screen.displayWidth) + " x " +
                       std::to_string(screen.displayHeight) + " @ " + std::to_string(screen.refreshRate) + "Hz";
    networkConnectivityTxt->text = std::string("Network Connectivity: ") +
                                   (platform::Device::NetworkReachable() ? "Reachable via local area network"
                                                                         : "Not reachable");
    // Without a site to name, the sound credits' line would be a heading over nothing: it goes.
    creditsText->text = site.empty() ? "" : "Sound & Music Credit: " + site;
    // The state is set at every showing and in both directions, so the button returns if a site is
    // set later.
    soundCreditsButton->SetActive(!site.empty());
}

void showGameCreditScreen::loadGameStartScreen() { Open(ScreenId::showGameStartScreen); }

void showGameCreditScreen::openFreeSFXURL() {
    // The sound is stopped before the site is looked at, so this happens even when there is no
    // link to open.
    SoundManager::StopSound();
    if (!GameSettings::Current().soundCreditsSite.empty()) platform::Links::Get().Open(GameSettings::Current().soundCreditsSite);
}

}  // namespace gridfront
