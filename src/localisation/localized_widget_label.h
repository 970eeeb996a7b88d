#pragma once
// A widget label seen by the font and alignment follower.
#include <string>

#include "localisation/text_localization.h"
#include "platform/widgets.h"

namespace gridfront {

// Holds the label by reference: the label must outlive this and the follower that uses it.
class LocalizedWidgetLabel final : public LocalizedLabel {
public:
    explicit LocalizedWidgetLabel(platform::Label& label) : label_(label) {}

    // A font path that names no font (none was loaded for the language) gives the default font.
    void SetFont(const std::string& font) override;
    TextAnchor Alignment() const override { return label_.style.alignment; }
    void SetAlignment(TextAnchor alignment) override { label_.style.alignment = alignment; }

private:
    platform::Label& label_;
};

}  // namespace gridfront
