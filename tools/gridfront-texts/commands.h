#pragma once
// gridfront-texts prints the English texts the news composers make for given inputs, so they can
// be read as a player reads them. main.cpp sets up the headless platform, a data folder of its
// own, the English language and a central state object, then runs the command named first.
#include <string>
#include <vector>

namespace gridfront {
class Zorv_Handler;
}

namespace textstool {

// The words after the command's name.
using Args = std::vector<std::string>;

// Each prints its text to standard output and returns the exit status: 0, or 2 (with a usage
// line on standard error) when the arguments are not what it takes.
//   war ACTION RESULT RANK [--FIELD VALUE ...]   RESULT 1 or 0; any war record field as an option
int RunWar(const Args& args, gridfront::Zorv_Handler& state);
//   relations NEWS STATUS
int RunRelations(const Args& args, gridfront::Zorv_Handler& state);
//   spy MISSION RESULT
int RunSpy(const Args& args, gridfront::Zorv_Handler& state);
//   info SCREEN VIEW
int RunInfo(const Args& args, gridfront::Zorv_Handler& state);
//   endgame STATUS TOTAL CONTROLLED
int RunEndgame(const Args& args, gridfront::Zorv_Handler& state);
//   rank EXPERIENCE
int RunRank(const Args& args, gridfront::Zorv_Handler& state);

}  // namespace textstool
