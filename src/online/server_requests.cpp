#include "online/server_requests.h"

#include <algorithm>
#include <climits>

#include "online/online_settings.h"
#include "online/server_protocol.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/mcrypt.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::FormFields;
using platform::HttpRequest;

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

void RaiseUpdateNotice(Zorv_Handler& h) {
    h.serverScreens.showUpdateGamePopup = true;
    h.serverScreens.showUpdateGameOnce = false;
}

// The connect, account-load and recovery replies: the status goes to the account pop-up.
void StoreConnectStatus(Zorv_Handler& h, int success) {
    h.connectDataStatus = success;
    h.updateConnectScreen = true;
}

// The access field of a request: the shared access code enciphered, in the server's hexadecimal form.
std::string SecretKeyField() { return MCrypt::bytesToHex(MCrypt::Encrypt(GameSettings::Current().accessCode)); }

// The account copy's field for member i of the account load (0..98, in its order).
int& AccountMember(Zorv_Handler& h, std::size_t i) {
    if (i == 0) return h.uID;
    if (i == 1) return h.packagesBought;
    if (i == 2) return h.tokensNum;
    if (i == 3) return h.tokensUsed;
    if (i <= 53) return h.gameOption[i - 3];
    int* const rest[] = {&h.noAdsOption,     &h.bonusFacebook,     &h.bonusTwitter,    &h.bonusYoutube,
                         &h.bonusInstagram,  &h.bonusDiscord,      &h.bonusTiktok,     &h.bonusNewsletter,
                         &h.bonusFeedback,   &h.CheckVideoRewards, &h.uGamesCompleted, &h.uExperience,
                         &h.newPlayer,       &h.allowPackages};
    if (i <= 67) return *rest[i - 54];
    if (i <= 97) return h.achievement[i - 67];
    return h.uMaxMapUnlocked;
}

// Starts a request's routine on the host; without one nothing is sent.
void StartRequest(platform::Routine routine) {
    if (!ServerRequestHost::Instance) {
        platform::Log::Warning("game server: no request host; the request is not sent");
        return;
    }
    ServerRequestHost::Instance->StartRoutine(std::move(routine));
}

int ClampedSubtract(int value, int amount) {
    const long long wide = static_cast<long long>(value) - amount;
    return static_cast<int>(std::max<long long>(wide, INT_MIN));
}

}  // namespace

ServerRequestHost* ServerRequestHost::Instance = nullptr;

void ServerRequestHost::OnCreate() {
    if (!Instance) Instance = this;
}

void ServerRequestHost::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string AccountLine(const Zorv_Handler& h) {
    std::vector<int> v{h.uID, h.tokensNum, h.tokensUsed};
    for (int n = 1; n <= 50; ++n) v.push_back(h.gameOption[n]);
    v.insert(v.end(), {h.noAdsOption, h.uGamesCompleted, h.uExperience, h.boughtOptionNum, h.selectedFreeOption,
                       h.uMaxMapUnlocked, 0});
    std::vector<std::string> texts;
    for (int value : v) texts.push_back(std::to_string(value));
    return Functions::convertArrayToString2(texts);
}

// ---- start-up ----

platform::Routine GetGameVersionRequest(Zorv_Handler& h, std::string uri) {
    FormFields form = {{"gameVersionNum", std::string(kServerGameVersion)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileGameVersion, *request);
    if (!reply || reply->success != 1) co_return;
    const auto info = ReadVersionInfo(*reply);
    if (!info) {
        NoteUnreadableReply(kFileGameVersion);
        co_return;
    }
    if (info->countryCode) {
        h.countryCode = *info->countryCode;
    } else {
        platform::Log::Warning("game server: " + std::string(kFileGameVersion) +
                               ": no country code the game can take; the version status is taken");
    }
    h.checkVersionStatus = info->checkVersionStatus;
    h.checkGameVersionInServer = true;
    // Kept for the next save; the file is not written here.
    if (!h.countryCode.empty() && h.uID >= 1) SaveManager::PlayerSettings().referrerData = h.countryCode;
}

platform::Routine PostGameRegisterRequest(Zorv_Handler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    const platform::Device::Screen& screen = platform::Device::GetScreen();
    h.finishToRunServer = false;
    h.externalType = 8;
    const std::string resolution = std::to_string(screen.displayWidth) + " x " + std::to_string(screen.displayHeight) +
                                   " @ " + std::to_string(screen.refreshRate) + "Hz";
    FormFields form = {
        {"deviceUniqueID", h.deviceUniqueID},
        {"cSecretKey", h.cSecretKey},
        {"langID", std::to_string(SaveManager::PlayerSettings().langID)},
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
    if (reply->success == 4) RaiseUpdateNotice(h);
    h.finishToRunServer = true;
    h.serverScreens.runConnectionToServer = true;
}

platform::Routine PostGameLoadUserRequest(Zorv_Handler& h, std::string uri) {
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
        if (reply->success == 4) RaiseUpdateNotice(h);
        co_return;
    }
    // Every member is read before any is taken over, so a faulty account leaves the old one whole.
    const auto members = ReadAccountMembers(*reply);
    if (!members) {
        NoteUnreadableReply(kFileLoadUser);
        co_return;
    }
    h.LoadPlayerDataStatus = 1;
    for (std::size_t i = 0; i < kAccountMemberCount; ++i) AccountMember(h, i) = (*members)[i];
    // Exactly one token row, keyed by the server's user id; without an account, the empty record.
    if (h.uID >= 1) {
        if (Database::checkTokensTable() > 0) Database::emptyTokensData();
        h.addTokensRow();
    } else {
        h.updateTokensInformation();
    }
    h.gotTokensData = true;
}

// ---- tokens ----

platform::Routine PostGameTokensUpdateRequest(Zorv_Handler& h, std::string uri,
                                              std::function<void(bool)> onComplete) {
    h.cSecretKey = SecretKeyField();
    h.cHashedKey = MCrypt::EncryptForServer(AccountLine(h));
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

platform::Routine PostGameRewardAdsRequest(Zorv_Handler& h, std::string uri) {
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
    SaveManager::Save();
}

// ---- account ----

namespace {

FormFields CredentialsForm(const Zorv_Handler& h) {
    return {{"deviceUniqueID", h.deviceUniqueID},     {"cSecretKey", h.cSecretKey},
            {"email", h.connectedEmail},               {"password", h.connectedPassword},
            {"externalUserID", h.externalUserID},      {"externalType", std::to_string(h.externalType)}};
}

platform::Routine ConnectLikeRequest(Zorv_Handler& h, std::string uri, std::string_view file) {
    h.cSecretKey = SecretKeyField();
    FormFields form = CredentialsForm(h);
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(file, *request);
    if (!reply) co_return;
    StoreConnectStatus(h, reply->success);
    if (reply->success == 1) {
        h.connectAccountStatusFinal = 1;
        SaveManager::PlayerSettings().connected = 1;
        SaveManager::Save();
    }
}

}  // namespace

platform::Routine PostGameConnectDataRequest(Zorv_Handler& h, std::string uri) {
    return ConnectLikeRequest(h, std::move(uri), kFileConnect);
}

platform::Routine PostGameLoadAccountDataRequest(Zorv_Handler& h, std::string uri) {
    return ConnectLikeRequest(h, std::move(uri), kFileLoadAccount);
}

platform::Routine PostGameForgotDataRequestStep1(Zorv_Handler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {{"deviceUniqueID", h.deviceUniqueID}, {"cSecretKey", h.cSecretKey}, {"email", h.connectedEmail}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    const auto reply = Reply(kFileForgotOne, *request);
    if (reply) StoreConnectStatus(h, reply->success);
}

platform::Routine PostGameForgotDataRequestStep2(Zorv_Handler& h, std::string uri) {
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

platform::Routine PostDeleteAccountRequest(Zorv_Handler& h, std::string uri) {
    h.cSecretKey = SecretKeyField();
    FormFields form = {
        {"deviceUniqueID", h.deviceUniqueID}, {"cSecretKey", h.cSecretKey}, {"uID", std::to_string(h.uID)}};
    const HttpRequest request = platform::Http::Get().PostForm(uri, form);
    co_await Ended(request);
    // Anything but a readable success 1 (no connection included) deletes nothing and answers 2.
    int result = 2;
    const auto reply = Reply(kFileDeleteAccount, *request);
    if (reply && reply->success == 1) {
        Database::emptyPlayersData(h);
        Database::emptyTokensData();
        Database::createEmptyTokensData();
        h.loadEmptyAccount();
        h.updateTokensInformation();
        // The account is gone, so this device is no longer connected to one and may connect anew.
        SaveManager::PlayerSettings().connected = 0;
        h.connectAccountStatusFinal = 0;
        SaveManager::Save();
        result = 1;
    }
    h.deleteAccountProcess = result;
    h.serverScreens.reloadScreen = true;
}

// ---- starters ----

void GetGameVersionData(Zorv_Handler& h) { StartRequest(GetGameVersionRequest(h, Address(kFileGameVersion))); }

void PostGameRegisterData(Zorv_Handler& h) {
    h.RegisterPlayerStatus = 0;
    StartRequest(PostGameRegisterRequest(h, Address(kFileRegister)));
}

void PostGameLoadUserData(Zorv_Handler& h) {
    h.LoadPlayerDataStatus = 0;
    StartRequest(PostGameLoadUserRequest(h, Address(kFileLoadUser)));
}

void PostGameTokensUpdateData(Zorv_Handler& h, std::function<void(bool)> onComplete) {
    StartRequest(PostGameTokensUpdateRequest(h, Address(kFileTokensUpdate), std::move(onComplete)));
}

void PostGameRewardAds(Zorv_Handler& h) { StartRequest(PostGameRewardAdsRequest(h, Address(kFileRewardAds))); }

void PostGameConnectData(Zorv_Handler& h) { StartRequest(PostGameConnectDataRequest(h, Address(kFileConnect))); }

void PostGameLoadAccountData(Zorv_Handler& h) {
    StartRequest(PostGameLoadAccountDataRequest(h, Address(kFileLoadAccount)));
}

void PostGameForgotDataStep1(Zorv_Handler& h) {
    StartRequest(PostGameForgotDataRequestStep1(h, Address(kFileForgotOne)));
}

void PostGameForgotDataStep2(Zorv_Handler& h) {
    StartRequest(PostGameForgotDataRequestStep2(h, Address(kFileForgotTwo)));
}

void WebPostDeleteAccount(Zorv_Handler& h) {
    StartRequest(PostDeleteAccountRequest(h, Address(kFileDeleteAccount)));
}

}  // namespace gridfront
