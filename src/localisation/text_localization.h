#pragma once
// A label whose font and horizontal alignment follow the current language: at creation and at
// every language change it takes the current font and mirrors a left or right alignment for the
// reading direction. It never touches the label's text.
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/text.h"

namespace gridfront {

using TextAnchor = platform::TextAnchor;

// What the follower needs of a label (LocalizedWidgetLabel gives it for a widget label).
class LocalizedLabel {
public:
    virtual ~LocalizedLabel() = default;
    virtual void SetFont(const std::string& font) = 0;
    virtual TextAnchor Alignment() const = 0;
    virtual void SetAlignment(TextAnchor alignment) = 0;
};

// The alignment a label shows in a script of this direction.
TextAnchor MirrorForDirection(TextAnchor alignment, bool leftToRight);

class TextLocalization : public platform::Component {
public:
    // The label on the same object; none makes the component do nothing.
    explicit TextLocalization(LocalizedLabel* label) : text(label) {}
    ~TextLocalization() override;

    LocalizedLabel* text;

    void OnLanguageChanged(int value);
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::uint64_t subscription_ = 0;
};

}  // namespace gridfront
