#pragma once
// The labels of a list row copied from its template read the way the language reads: from the
// right in the right-to-left languages, on lines that come already in display order.
#include <initializer_list>

#include "platform/widgets.h"

namespace gridfront {

void ReadRowTheLanguagesWay(std::initializer_list<platform::Label*> labels, bool vertical = false);

}  // namespace gridfront
