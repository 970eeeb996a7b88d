// gridfront-texts war: the attacker's report of one war action.
#include <cstdio>

#include "commands.h"
#include "state/zorv_handler.h"

namespace textstool {

int RunWar(const Args&, gridfront::Zorv_Handler&) {
    std::fputs("war: not built yet\n", stderr);
    return 2;
}

}  // namespace textstool
