// Any bytes as the local token record, after a first byte that says whether they are the stored
// enciphered text or the line before enciphering: reading never crashes, the values read are in
// range, and what was read writes out, enciphers and reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "state/functions.h"
#include "state/mcrypt.h"
#include "state/records.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace {
// Reads the record as the game does at start.
std::vector<std::string> ReadRecord(const std::string& stored) {
    auto& tokens = gridfront::SaveManager::Data().tblTokens;
    tokens.assign(1, gridfront::TblTokens{7, stored});
    gridfront::Zorv_Handler handler;
    handler.getTokensInformation();
    fuzz::Check(handler.uID == 7);
    fuzz::Check(handler.uMaxMapUnlocked >= 3 && handler.uMaxMapUnlocked <= gridfront::kMaps);
    return handler.tokenLineValues();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::UseOwnDataFolder("token_record");
    auto& settings = gridfront::GameSettings::Current();
    settings.cipherKey = "FuzzCipherKey016";
    settings.cipherIV = "FuzzCipherIV0016";
    gridfront::SaveManager::Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool plainLine = data[0] & 1;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    gridfront::MCrypt::bytesToHex(input);
    std::string stored = input;
    if (plainLine) {
        stored = gridfront::MCrypt::EncryptRecord(input);
        fuzz::Check(gridfront::MCrypt::DecryptRecord(stored) == input);
    }
    const auto values = ReadRecord(stored);
    const auto again = ReadRecord(gridfront::MCrypt::EncryptRecord(gridfront::Functions::convertArrayToString2(values)));
    fuzz::Check(again == values);
    return 0;
}
