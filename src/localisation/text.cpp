#include "localisation/text.h"

namespace gridfront {

// Until the language files are read, every text is empty.
const std::string& GameText(std::string_view) {
    static const std::string empty;
    return empty;
}

}  // namespace gridfront
