#pragma once
// The ten game server requests. Each starter returns at once: it starts a step routine on the
// central state object, which posts the request's form and, when the exchange has ended, writes
// the reply into the status fields and flags that the screens poll every frame.
#include <functional>
#include <string>

#include "online/online_handler.h"
#include "platform/routine.h"

namespace gridfront {

// Flags of screens that the replies raise: the start screen's update notice, the token shop's
// signal to load the account after a registration, the delete-account pop-up's redraw.
struct ServerScreenFlags {
    bool showUpdateGamePopup = false;
    bool showUpdateGameOnce = false;
    bool runConnectionToServer = false;
    bool reloadScreen = false;
};
ServerScreenFlags& ScreenFlags();

void GetGameVersionData(OnlineHandler& h);
void PostGameRegisterData(OnlineHandler& h);
void PostGameLoadUserData(OnlineHandler& h);
void PostGameTokensUpdateData(OnlineHandler& h, std::function<void(bool)> onComplete = {});
void PostGameRewardAds(OnlineHandler& h);
void PostGameConnectData(OnlineHandler& h);
void PostGameLoadAccountData(OnlineHandler& h);
void PostGameForgotDataStep1(OnlineHandler& h);
void PostGameForgotDataStep2(OnlineHandler& h);
void WebPostDeleteAccount(OnlineHandler& h);

platform::Routine GetGameVersionRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameRegisterRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameLoadUserRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameTokensUpdateRequest(OnlineHandler& h, std::string uri, std::function<void(bool)> onComplete);
platform::Routine PostGameRewardAdsRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameConnectDataRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameLoadAccountDataRequest(OnlineHandler& h, std::string uri);
platform::Routine PostGameForgotDataRequestStep1(OnlineHandler& h, std::string uri);
platform::Routine PostGameForgotDataRequestStep2(OnlineHandler& h, std::string uri);
platform::Routine PostDeleteAccountRequest(OnlineHandler& h, std::string uri);

// The 60-value account line that the tokens update enciphers into cHashedKey.
std::string AccountLine(const OnlineHandler& h);

}  // namespace gridfront
