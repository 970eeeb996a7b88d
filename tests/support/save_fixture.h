#pragma once
#include <string>
#include <string_view>

namespace testsupport {

// A save with every part the game writes, the parts given in partial (a JSON object) laid over
// those of a new save, so a fixture names only what it is about.
std::string CompleteSave(std::string_view partial);

}  // namespace testsupport
