#include "localisation/localized_widget_label.h"

namespace gridfront {

void LocalizedWidgetLabel::SetFont(const std::string& font) {
    label_.style.font = platform::Fonts::Load(font).value_or(platform::Fonts::Default());
}

}  // namespace gridfront
