#pragma once
#include "localisation/language_data.h"

namespace testsupport {

// The English language file shipped with the game, read once.
const gridfront::LanguageData& English();

}  // namespace testsupport
