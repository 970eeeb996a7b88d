#include "online/server_requests.h"

#include <algorithm>
#include <climits>

#include "online/online_cipher.h"
#include "online/online_settings.h"
#include "online/server_protocol.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"

namespace gridfront {
namespace {

using platform::FormFields;
using platform::HttpRequest;

// The display's refresh rate that the registration reports; the desktop window does not know it.
constexpr int kReportedRefreshRate = 60;

std::string Address(std::string_view file) {
    return RequestAddress(CurrentOnlineSettings().serverBaseAddress, file);
}

// What a request routine waits on, frame by frame, until its exchange has ended. Only the request
// file is ever logged: forms carry e-mail addresses, passwords and codes.
platform::WaitUntil Ended(HttpRequest request) {
    return platform::WaitUntil{[request = std::move(request)] { return request->Done(); }};
}

void NoteConnectionFailure(std::string_view file, const platform::HttpResult& result) {
    platform::Log::Info("game server: " + std::string(file) + ": no connection (" + result.error + ")");
}

void NoteUnreadableReply(std::string_view file) {
    platform::Log::Warning("game server: " + std::string(file) + ": the reply could not be read; nothing changed");
}

// The reply, when the exchange completed and its body can be read.
std::optional<ServerReply> Reply(std::string_view file, const platform::HttpResult& result) {
    if (result.ConnectionError()) {
        NoteConnectionFailure(file, result);
        return std::nullopt;
    }
    ServerReply reply = ReadServerReply(result);
    if (!reply.usable) {
        NoteUnreadableReply(file);
        return std::nullopt;
    }
    return reply;
}

void RaiseUpdateNotice() {
    ScreenFlags().showUpdateGamePopup = true;
    ScreenFlags().showUpdateGameOnce = false;
}

// The connect, account-load and recovery replies: the status goes to the account pop-up.
void StoreConnectStatus(OnlineHandler& h, int success) {
    h.connectDataStatus = success;
    h.updateConnectScreen = true;
}

int ClampedSubtract(int value, int amount) {
    const long long wide = static_cast<long long>(value) - amount;
    return static_cast<int>(std::max<long long>(wide, INT_MIN));
}

}  // namespace

ServerScreenFlags& ScreenFlags() {
    static ServerScreenFlags flags;
    return flags;
}

std::string AccountLine(const OnlineHandler& h) {
    std::vector<int> v{h.uID, h.tokensNum, h.tokensUsed};
    for (int n = 1; n <= 50; ++n) v.push_back(h.gameOption[n]);
    v.insert(v.end(), {h.noAdsOption, h.uGamesCompleted, h.uExperience, h.boughtOptionNum, h.selectedFreeOption,
                       h.uMaxMapUnlocked, 0});
    return JoinValues(v);
}

// ---- start-up ----

platform::Routine GetGameVersionRequest(OnlineHandler& h, std::string uri) {
    FormFields form = {{"gameVersionNum", std::string(kServerGameVersion)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileGameVersion, *request);
    if (!reply || reply->success != 1) co_return;
    const auto info = ReadVersionInfo(reply->doc);
    if (!info) {
        NoteUnreadableReply(kFileGameVersion);
        co_return;
    }
    h.countryCode = info->countryCode;
    h.checkVersionStatus = info->checkVersionStatus;
    h.checkGameVersionInServer = true;
    // Kept for the next save; the file is not written here.
    if (!h.countryCode.empty() && h.uID >= 1) h.PlayerSettings().referrerData = h.countryCode;
}

platform::Routine PostGameRegisterRequest(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    const platform::Device::Screen& screen = platform::Device::GetScreen();
    h.finishToRunServer = false;
    h.externalType = 8;
    const std::string resolution = std::to_string(screen.width) + " x " + std::to_string(screen.height) + " @ " +
                                   std::to_string(kReportedRefreshRate) + "Hz";
    FormFields form = {
        {"deviceUniqueID", h.deviceUniqueID},
        {"cSecretKey", h.cSecretKey},
        {"langID", std::to_string(h.PlayerSettings().langID)},
        {"gameVersionNum", std::string(kServerGameVersion)},
        {"screenHeight", std::to_string(screen.height)},
        {"screenWidth", std::to_string(screen.width)},
        {"screenSize", resolution},
        {"deviceOperatingSystem", platform::Device::OperatingSystem()},
        {"deviceType", "4"},
        {"externalUserID", h.externalUserID},
        {"externalType", "8"},
        {"userEmail", ""},
    };
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileRegister, *request);
    if (!reply) co_return;
    h.RegisterPlayerStatus = reply->success;
    if (reply->success == 4) RaiseUpdateNotice();
    h.finishToRunServer = true;
    ScreenFlags().runConnectionToServer = true;
}

platform::Routine PostGameLoadUserRequest(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    h.gotTokensData = false;
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID},
                       {"cSecretKey", h.cSecretKey},
                       {"gameVersionNum", std::string(kServerGameVersion)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileLoadUser, *request);
    if (!reply) co_return;
    if (reply->success != 1) {
        h.LoadPlayerDataStatus = reply->success;
        if (reply->success == 4) RaiseUpdateNotice();
        co_return;
    }
    // Every member is read before any is taken over, so a faulty account leaves the old one whole.
    const auto members = ReadAccountMembers(reply->doc);
    if (!members) {
        NoteUnreadableReply(kFileLoadUser);
        co_return;
    }
    h.LoadPlayerDataStatus = 1;
    for (std::size_t i = 0; i < kAccountMemberCount; ++i) AccountMember(h, i) = (*members)[i];
    // Exactly one token row, keyed by the server's user id; without an account, the empty record.
    if (h.uID >= 1) {
        if (h.checkTokensTable() > 0) h.emptyTokensData();
        h.addTokensRow();
    } else {
        h.updateTokensInformation();
    }
    h.gotTokensData = true;
}

// ---- tokens ----

platform::Routine PostGameTokensUpdateRequest(OnlineHandler& h, std::string uri,
                                              std::function<void(bool)> onComplete) {
    h.cSecretKey = SecretKeyField();
    h.cHashedKey = EncryptForServer(AccountLine(h));
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID},
                       {"cSecretKey", h.cSecretKey},
                       {"externalUserID", h.externalUserID},
                       {"externalType", std::to_string(h.externalType)},
                       {"cHashedKey", h.cHashedKey}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileTokensUpdate, *request);
    const bool accepted = reply && reply->success == 1;
    if (onComplete) onComplete(accepted);
}

platform::Routine PostGameRewardAdsRequest(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID},
                       {"cSecretKey", h.cSecretKey},
                       {"externalUserID", h.externalUserID},
                       {"externalType", std::to_string(h.externalType)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileRewardAds, *request);
    if (!reply || reply->success != 2) co_return;
    // The server did not grant the reward: take the 20 tokens back from what the record holds.
    h.getTokensInformation();
    h.tokensNum = ClampedSubtract(h.tokensNum, 20);
    h.updateTokensInformation();
    h.Save();
}

// ---- account ----

namespace {

FormFields CredentialsForm(const OnlineHandler& h) {
    return {{"deviceUniqueID", h.deviceUniqueID},     {"cSecretKey", h.cSecretKey},
            {"email", h.connectedEmail},               {"password", h.connectedPassword},
            {"externalUserID", h.externalUserID},      {"externalType", std::to_string(h.externalType)}};
}

platform::Routine ConnectLikeRequest(OnlineHandler& h, std::string uri, std::string_view file) {
    h.cSecretKey = SecretKeyField();
    FormFields form = CredentialsForm(h);
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(file, *request);
    if (!reply) co_return;
    StoreConnectStatus(h, reply->success);
    if (reply->success == 1) {
        h.connectAccountStatusFinal = 1;
        h.PlayerSettings().connected = 1;
        h.Save();
    }
}

}  // namespace

platform::Routine PostGameConnectDataRequest(OnlineHandler& h, std::string uri) {
    return ConnectLikeRequest(h, std::move(uri), kFileConnect);
}

platform::Routine PostGameLoadAccountDataRequest(OnlineHandler& h, std::string uri) {
    return ConnectLikeRequest(h, std::move(uri), kFileLoadAccount);
}

platform::Routine PostGameForgotDataRequestStep1(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID}, {"cSecretKey", h.cSecretKey}, {"email", h.connectedEmail}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileForgotOne, *request);
    if (reply) StoreConnectStatus(h, reply->success);
}

platform::Routine PostGameForgotDataRequestStep2(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID},
                       {"cSecretKey", h.cSecretKey},
                       {"email", h.connectedEmail},
                       {"generatedCode", h.connectedCode}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileForgotTwo, *request);
    if (reply) StoreConnectStatus(h, reply->success);
}

platform::Routine PostDeleteAccountRequest(OnlineHandler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {
        {"deviceUniqueID", h.deviceUniqueID}, {"cSecretKey", h.cSecretKey}, {"uID", std::to_string(h.uID)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    // Anything but a readable success 1 (no connection included) deletes nothing and answers 2.
    int result = 2;
    const auto reply = Reply(kFileDeleteAccount, *request);
    if (reply && reply->success == 1) {
        h.emptyPlayersData();
        h.emptyTokensData();
        h.createEmptyTokensData();
        h.loadEmptyAccount();
        h.updateTokensInformation();
        h.Save();
        result = 1;
    }
    h.deleteAccountProcess = result;
    ScreenFlags().reloadScreen = true;
}

// ---- starters ----

void GetGameVersionData(OnlineHandler& h) { h.StartRoutine(GetGameVersionRequest(h, Address(kFileGameVersion))); }

void PostGameRegisterData(OnlineHandler& h) {
    h.RegisterPlayerStatus = 0;
    h.StartRoutine(PostGameRegisterRequest(h, Address(kFileRegister)));
}

void PostGameLoadUserData(OnlineHandler& h) {
    h.LoadPlayerDataStatus = 0;
    h.StartRoutine(PostGameLoadUserRequest(h, Address(kFileLoadUser)));
}

void PostGameTokensUpdateData(OnlineHandler& h, std::function<void(bool)> onComplete) {
    h.StartRoutine(PostGameTokensUpdateRequest(h, Address(kFileTokensUpdate), std::move(onComplete)));
}

void PostGameRewardAds(OnlineHandler& h) { h.StartRoutine(PostGameRewardAdsRequest(h, Address(kFileRewardAds))); }

void PostGameConnectData(OnlineHandler& h) { h.StartRoutine(PostGameConnectDataRequest(h, Address(kFileConnect))); }

void PostGameLoadAccountData(OnlineHandler& h) {
    h.StartRoutine(PostGameLoadAccountDataRequest(h, Address(kFileLoadAccount)));
}

void PostGameForgotDataStep1(OnlineHandler& h) {
    h.StartRoutine(PostGameForgotDataRequestStep1(h, Address(kFileForgotOne)));
}

void PostGameForgotDataStep2(OnlineHandler& h) {
    h.StartRoutine(PostGameForgotDataRequestStep2(h, Address(kFileForgotTwo)));
}

void WebPostDeleteAccount(OnlineHandler& h) {
    h.StartRoutine(PostDeleteAccountRequest(h, Address(kFileDeleteAccount)));
}

}  // namespace gridfront
