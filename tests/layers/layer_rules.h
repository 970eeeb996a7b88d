#pragma once
// The include order of src/, as a check over one file's includes, so the test can run it on the
// whole tree and on planted files alike.
#include <string>
#include <string_view>
#include <vector>

namespace gridfront::layers {

struct Include {
    std::string path;  // as written between the quotes or the angle brackets
    bool angled = false;
};

// Every #include of a source text, in order.
std::vector<Include> IncludesOf(std::string_view text);

// One message per include that `file` (a path from the repository root, "src/state/x.h") may not
// have; empty when all are allowed.
std::vector<std::string> LayerViolations(std::string_view file, const std::vector<Include>& includes);

}  // namespace gridfront::layers
