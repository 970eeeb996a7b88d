#include "localisation/localized_widget_label.h"

#include "localisation/language.h"

namespace gridfront {

void LocalizedWidgetLabel::SetFont(const std::string& font) {
    label_.style.font = platform::Fonts::Load(font).value_or(platform::Fonts::Default());
    // Right-to-left texts arrive prepared in display order; wrapped lines must be laid out so.
    label_.style.rightToLeft = !Language::isFontLTR;
}

}  // namespace gridfront
