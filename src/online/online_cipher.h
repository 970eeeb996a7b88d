#pragma once
// The two ciphers of the server requests: the access code (zero padding, sent in the server's
// hexadecimal form) and the account line (PKCS7, sent as Base64).
#include <string>
#include <string_view>

namespace gridfront {

// AES-CBC of text with zero padding, as Base64; empty when the key or IV is unusable.
std::string EncryptAccessCode(std::string_view text);
// Base64 decoded and written in the server's hexadecimal form; empty for text that is not Base64.
std::string bytesToHex(std::string_view base64);
// AES-CBC of text with PKCS7 padding, as Base64; empty when the key or IV is unusable.
std::string EncryptForServer(std::string_view text);

// The access field of a request: the access code enciphered, in the server's hexadecimal form.
std::string SecretKeyField();

}  // namespace gridfront
