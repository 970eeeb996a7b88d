/*
 * Runs the line through popen, reads its output to the end and turns the wait status into an exit
 * code.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testsupport {

CommandRun RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe, status stays -1 and the output empty.
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace testsupport
