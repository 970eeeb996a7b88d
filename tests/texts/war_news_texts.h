#pragma once
// The texts the war reports can pick, each with the placeholders it is written with (the test
// language shows them in this order). The test language of the war tests is built from these
// tables, and the English texts are checked against them.
#include "texts/id_language.h"

namespace gridfront::testing_texts {

// The attacker's own report.
const TextFills& PlayerReportTexts();
// The one-line entries of the war news list.
const TextFills& ShortNewsTexts();
// The observer's report.
const TextFills& ObserverReportTexts();
// All three.
TextFills WarNewsTexts();

}  // namespace gridfront::testing_texts
