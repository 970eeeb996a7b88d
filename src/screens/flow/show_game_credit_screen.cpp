#include "screens/flow/show_game_credit_screen.h"

#include "platform/device.h"
#include "screens/ui/sound.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {

showGameCreditScreen::showGameCreditScreen(Screens& owner) : Screen(owner, ScreenId::showGameCreditScreen) {
    using namespace theme;
    music = 7;
    refill = Refill::None;  // the one screen outside the refresh passes: it fills itself when shown
    const FullFrame frame = BuildFullScreen("menuTitle");
    menuTitle = frame.title;
    auto& panel = AddPanel(*frame.content, "CreditsPanel");
    panel.anchorMin = {0.5f, 0};
    panel.anchorMax = {0.5f, 1};
    panel.offsetMin = {-340, 0};
    panel.offsetMax = {340, 0};
    float y = kMargin;
    auto line = [&](const char* name, TextRole role, float height) {
        auto& label = AddText(panel, name, role);
        label.anchorMin = {0, 0};
        label.anchorMax = {1, 0};
        label.offsetMin = {kMargin, y};
        label.offsetMax = {-kMargin, y + height};
        y += height + kGap;
        return &label;
    };
    subMenuTitle = line("subMenuTitle", TextRole::Body, 48);
    androidVersion = line("androidVersion", TextRole::Small, 40);
    screenMetrics = line("screenMetrics", TextRole::Small, 24);
    screenDensity = line("screenDensity", TextRole::Small, 24);
    screenSize = line("screenSize", TextRole::Small, 24);
    networkConnectivityTxt = line("networkConnectivityTxt", TextRole::Small, 24);
    soundCreditsButton = &AddButton(panel, "soundCreditsButton", ButtonRole::Row, [this] { openFreeSFXURL(); }, "creditsText");
    soundCreditsButton->anchorMin = {0, 0};
    soundCreditsButton->anchorMax = {1, 0};
    soundCreditsButton->offsetMin = {kMargin / 2, y};
    soundCreditsButton->offsetMax = {-kMargin / 2, y + 40};
    creditsText = soundCreditsButton->Caption();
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
                           " - Game version: 1.1.7 - PlayerID: " + std::to_string(state.uID);
    screenMetrics->text = "Screen Metrics - ScreenHeight: " + std::to_string(screen.height) +
                          ", ScreenWidth: " + std::to_string(screen.width);
    screenDensity->text = "Screen Density: " + std::to_string(static_cast<int>(screen.dpi + 0.5f));
    screenSize->text = "Screen Size: " + std::to_string(screen.displayWidth) + " x " +
                       std::to_string(screen.displayHeight) + " @ " + std::to_string(screen.refreshRate) + "Hz";
    networkConnectivityTxt->text = std::string("Network Connectivity: ") +
                                   (platform::Device::NetworkReachable() ? "Reachable via local area network"
                                                                         : "Not reachable");
    creditsText->text = "Sound & Music Credit: " + site;
    soundCreditsButton->interactable = !site.empty();
}

void showGameCreditScreen::loadGameStartScreen() { Open(ScreenId::showGameStartScreen); }

void showGameCreditScreen::openFreeSFXURL() {
    SoundManager::StopSound();
    if (!GameSettings::Current().soundCreditsSite.empty()) platform::Links::Get().Open(GameSettings::Current().soundCreditsSite);
}

}  // namespace gridfront
