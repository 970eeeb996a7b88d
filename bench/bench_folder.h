#pragma once
// A data folder of the benchmark's own for the save file, with the cipher settings a save needs;
// removed again at the end.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "state/settings.h"

namespace bench {

struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        path = std::filesystem::temp_directory_path() / ("gridfront-bench-" + std::to_string(std::random_device{}()));
        platform::DataFolder::Set(path);
        gridfront::GameSettings::Current().cipherKey = "bench-key-16-chr";
        gridfront::GameSettings::Current().cipherIV = "bench-iv-16-char";
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace bench
