/*
 * Enciphers text with AES-CBC under the key and IV of the current online settings. Both public
 * ciphers share Encrypt and differ only in padding; SecretKeyField decodes the Base64 again to
 * write hexadecimal.
 */
#include "online/online_cipher.h"

#include "online/online_settings.h"
#include "online/server_protocol.h"
#include "platform/crypto.h"

namespace gridfront {
namespace {

std::string Encrypt(std::string_view text, platform::Padding padding) {
    // The settings are fetched on each call, so changed ones apply to the next request.
    const OnlineSettings& s = CurrentOnlineSettings();
    const auto cipher = platform::AesCbcEncrypt(s.cipherKey, s.cipherIV, text, padding);
    return cipher ? platform::Base64Encode(*cipher) : std::string();
}

}  // namespace

std::string EncryptAccessCode(std::string_view text) { return Encrypt(text, platform::Padding::Zero); }

std::string bytesToHex(std::string_view base64) {
    const auto bytes = platform::Base64Decode(base64);
    return bytes ? ServerHex(*bytes) : std::string();
}

std::string EncryptForServer(std::string_view text) { return Encrypt(text, platform::Padding::Pkcs7); }

std::string SecretKeyField() { return bytesToHex(EncryptAccessCode(CurrentOnlineSettings().accessCode)); }

}  // namespace gridfront
