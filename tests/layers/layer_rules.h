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

// A file of src/ with its includes, for the checks over many files at once.
struct SourceFile {
    std::string file;  // from the repository root, "src/map/x.cpp"
    std::vector<Include> includes;
};

// One message per two folders of src/ that include each other, however many files it takes (a
// file of A includes B and a file of B includes A), naming one include each way. The subsystems
// may include one another, but only one way: a function both need lives in the lower of the two.
std::vector<std::string> IncludeCycles(const std::vector<SourceFile>& files);

}  // namespace gridfront::layers
