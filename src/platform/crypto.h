#pragma once
// AES-CBC with PKCS7 or zero padding, Base64 and hexadecimal text (OpenSSL underneath).
// Keys of 16, 24 or 32 bytes choose AES-128, -192 or -256; the IV is 16 bytes.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Padding {
    Pkcs7,  // standard block padding
    Zero,   // zero bytes up to a whole block (none when the text already fills one); stripped on decrypt
};

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                         Padding padding);
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher,
                                         Padding padding);

std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not valid Base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Two lowercase hexadecimal digits per byte.
std::string HexEncode(std::string_view bytes);
std::optional<std::string> HexDecode(std::string_view text);

// Random bytes from the operating system's generator.
std::string SecureRandomBytes(std::size_t count);

}  // namespace platform
