// gridfront-texts: the commands of the relations, spy, info, endgame and rank texts.
#include <cstdio>

#include "commands.h"
#include "state/zorv_handler.h"

namespace textstool {

namespace {
int NotBuilt(const char* command) {
    std::fprintf(stderr, "%s: not built yet\n", command);
    return 2;
}
}  // namespace

int RunRelations(const Args&, gridfront::Zorv_Handler&) { return NotBuilt("relations"); }
int RunSpy(const Args&, gridfront::Zorv_Handler&) { return NotBuilt("spy"); }
int RunInfo(const Args&, gridfront::Zorv_Handler&) { return NotBuilt("info"); }
int RunEndgame(const Args&, gridfront::Zorv_Handler&) { return NotBuilt("endgame"); }
int RunRank(const Args&, gridfront::Zorv_Handler&) { return NotBuilt("rank"); }

}  // namespace textstool
