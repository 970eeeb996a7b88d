#pragma once
// Small stored preferences (a running screenshot number and the like), kept apart from the save
// file in "Preferences.json" of the data folder. Every change is written at once.
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // The stored whole number, or fallback when the key was never stored or the file is unreadable.
    static int GetInt(std::string_view key, int fallback = 0);
    // Stores the number; false when the file could not be written (the old file stays whole).
    static bool SetInt(std::string_view key, int value);
    static constexpr std::string_view kFileName = "Preferences.json";
};

}  // namespace platform
