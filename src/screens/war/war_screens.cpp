/*
 * Queues a step that builds the approval screen later, holding a copy of the map pointer.
 */
#include "screens/war/war_screens.h"

#include "screens/war/pop_mission_approval.h"

namespace gridfront {

void AddWarScreens(ScreenSteps& steps, MapManager* map) {
    steps.push_back([map](Screens& screens) { screens.Add<popMissionApproval>(map); });
}

}  // namespace gridfront
