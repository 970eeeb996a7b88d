#pragma once
// The game's command line. Besides --help and --version, the switches are for tests and tools.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<std::string> dataDir;      // --data-dir DIR
    std::optional<std::string> assetDir;     // --asset-dir DIR: another copy of assets/
    std::optional<std::uint64_t> seed;       // --seed N
    std::optional<long> frames;              // --frames N: run N frames, then quit
    std::optional<std::string> screenshot;   // --screenshot FILE: save the window after the last frame
    std::string error;                       // set when the line could not be read

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace platform
