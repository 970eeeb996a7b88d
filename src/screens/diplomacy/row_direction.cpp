/*
 * Sets the alignment, reading direction and line spacing of the given labels from the current
 * language; null labels are skipped.
 */
#include "screens/diplomacy/row_direction.h"

#include "localisation/language.h"

namespace gridfront {

void ReadRowTheLanguagesWay(std::initializer_list<platform::Label*> labels, bool vertical) {
    using platform::TextAnchor;
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    for (platform::Label* label : labels) {
        if (!label) continue;
        // The language picks the side and vertical picks the height: right-to-left with vertical
        // set gives UpperRight.
        label->style.alignment = vertical ? (rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft)
                                          : (rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        label->style.rightToLeft = rtl;
        label->style.lineSpacing = rtl ? -1 : 1;
    }
}

}  // namespace gridfront
