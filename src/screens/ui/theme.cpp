/*
 * Writes the theme's look onto widgets the caller already has: a call picks values by role, or
 * fixed ones for sliders and lists, and overwrites the widget's style fields. Nothing is kept
 * between calls, so a widget can be styled again with another role.
 */
#include "screens/ui/theme.h"

#include <algorithm>

namespace gridfront::theme {
namespace {

struct Face {
    Color normal, hover, pressed, disabled;
};

// Normal leaves the switch by its break and takes the neutral face at the end, as would a value
// outside the enum.
Face FaceOf(ButtonRole role) {
    switch (role) {
        case ButtonRole::Main: return {kAccent, {66, 150, 230, 255}, {34, 106, 176, 255}, {46, 70, 96, 255}};
        case ButtonRole::Danger: return {kDanger, {216, 80, 70, 255}, {160, 44, 38, 255}, {90, 52, 52, 255}};
        case ButtonRole::Row: return {kPanel, {58, 68, 84, 255}, {70, 82, 102, 255}, {36, 41, 50, 255}};
        case ButtonRole::Normal: break;
    }
    return {{64, 75, 92, 255}, {80, 93, 113, 255}, {52, 61, 75, 255}, {46, 51, 60, 255}};
}

}  // namespace

// 600 pixels give 600 / 800 = 0.75, and 1600 or more give 2. The floor of 0.1 keeps the scale
// above zero for a window of height 0.
float ScaleFor(float windowHeight) { return std::clamp(windowHeight / kDesignHeight, 0.1f, kMaxScale); }

void Style(platform::Label& label, TextRole role) {
    auto& s = label.style;
    s.color = kText;
    s.wrap = true;
    // Best fit runs from bestFitMaxSize, which each role sets equal to its normal size, down to
    // 12, so text can shrink but never grow.
    s.bestFit = true;
    s.bestFitMinSize = kBestFitMin;
    switch (role) {
        case TextRole::Title:
            s.size = s.bestFitMaxSize = kTitleSize;
            s.style = platform::FontStyle::Bold;
            s.alignment = platform::TextAnchor::MiddleLeft;
            break;
        case TextRole::Body:
            s.size = s.bestFitMaxSize = kBodySize;
            s.alignment = platform::TextAnchor::UpperLeft;
            break;
        case TextRole::Small:
            s.size = s.bestFitMaxSize = kSmallSize;
            // Now min(12, 13) = 12; the min keeps the lower bound from passing the upper one if
            // kSmallSize is set below kBestFitMin.
            s.bestFitMinSize = std::min(kBestFitMin, kSmallSize);
            s.color = kTextDim;
            s.alignment = platform::TextAnchor::UpperLeft;
            break;
        case TextRole::Caption:
            s.size = s.bestFitMaxSize = kBodySize;
            s.style = platform::FontStyle::Bold;
            s.alignment = platform::TextAnchor::MiddleCenter;
            break;
    }
}

void Style(platform::Button& button, ButtonRole role) {
    const Face face = FaceOf(role);
    button.normalColor = face.normal;
    button.hoverColor = face.hover;
    button.pressedColor = face.pressed;
    button.disabledColor = face.disabled;
    button.cornerRadius = role == ButtonRole::Row ? 0 : kCornerRadius;
}

void StyleProgress(platform::Slider& slider) {
    slider.fillColor = kAccent;
    slider.backColor = kProgressBack;
    slider.cornerRadius = kCornerRadius / 2;
    // The slider only shows progress, so the player must not be able to drag it.
    slider.interactable = false;
}

void StyleList(platform::ScrollList& list) {
    list.spacing = 4;
    list.padding = 0;
    list.scrollStep = kRowHeight;
    list.scrollBarColor = kTextDim;
    list.scrollBarWidth = 6;
}

}  // namespace gridfront::theme
