#pragma once
// What the fuzz targets share: a quiet log and a data folder of their own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/log.h"

namespace fuzz {

// Thousands of rejected inputs a second would otherwise each write a line.
inline void QuietLog() {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
}

// A fresh data folder for this process, in memory where the system has it, so that writes cost
// little; removed when the process ends.
inline void UseOwnDataFolder(const char* name) {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    static const std::filesystem::path folder = base / (std::string("gridfront-fuzz-") + name + "-" +
                                                        std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    if (!platform::DataFolder::Set(folder)) std::abort();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

// Removes what earlier inputs left in the data folder (saves kept aside, copies before a repair),
// so that every input starts from an empty folder and the folder does not grow.
inline void EmptyDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// A property the target checks did not hold.
[[noreturn]] inline void Broken() { __builtin_trap(); }
inline void Check(bool holds) {
    if (!holds) Broken();
}

}  // namespace fuzz
