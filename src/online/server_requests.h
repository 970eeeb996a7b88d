#pragma once
// The ten game server requests. Each starter returns at once: it starts a step routine on the
// central state object, which posts the request's form and, when the exchange has ended, writes
// the reply into the status fields and flags that the screens poll every frame.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/routine.h"

namespace gridfront {

class Zorv_Handler;

// The component the requests run on. The game adds one beside the central state when it starts;
// it lives for the whole run, so a request outlives the screen that started it.
class ServerRequestHost : public platform::Component {
public:
    static ServerRequestHost* Instance;
    void OnCreate() override;
    void OnDestroy() override;
};

void GetGameVersionData(Zorv_Handler& h);
void PostGameRegisterData(Zorv_Handler& h);
void PostGameLoadUserData(Zorv_Handler& h);
void PostGameTokensUpdateData(Zorv_Handler& h, std::function<void(bool)> onComplete = {});
void PostGameRewardAds(Zorv_Handler& h);
void PostGameConnectData(Zorv_Handler& h);
void PostGameLoadAccountData(Zorv_Handler& h);
void PostGameForgotDataStep1(Zorv_Handler& h);
void PostGameForgotDataStep2(Zorv_Handler& h);
void WebPostDeleteAccount(Zorv_Handler& h);

platform::Routine GetGameVersionRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameRegisterRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameLoadUserRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameTokensUpdateRequest(Zorv_Handler& h, std::string uri, std::function<void(bool)> onComplete);
platform::Routine PostGameRewardAdsRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameConnectDataRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameLoadAccountDataRequest(Zorv_Handler& h, std::string uri);
platform::Routine PostGameForgotDataRequestStep1(Zorv_Handler& h, std::string uri);
platform::Routine PostGameForgotDataRequestStep2(Zorv_Handler& h, std::string uri);
platform::Routine PostDeleteAccountRequest(Zorv_Handler& h, std::string uri);

// The 60-value account line that the tokens update enciphers into cHashedKey.
std::string AccountLine(const Zorv_Handler& h);

}  // namespace gridfront
