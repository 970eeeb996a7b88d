#pragma once
// Every rule constant of the game, in namespace gridfront::Constants. The values are spread over
// several headers by domain so that each part of the game can keep its own numbers together.
#include "rules/constants_general.h"
#include "rules/constants_places.h"
#include "rules/constants_skills.h"
#include "rules/constants_spy.h"
#include "rules/constants_technology.h"
#include "rules/constants_units.h"

#if __has_include("rules/constants_combat.h")
#include "rules/constants_combat.h"
#endif
#if __has_include("rules/constants_combat2.h")
#include "rules/constants_combat2.h"
#endif
