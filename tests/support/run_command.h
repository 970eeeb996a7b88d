#pragma once
// Runs a shell command line and keeps what it printed (standard output and error together).
#include <string>

namespace testsupport {

struct CommandRun {
    int status = -1;  // the exit status, -1 when the command did not end normally
    std::string out;
};

CommandRun RunCommand(const std::string& commandLine);

}  // namespace testsupport
