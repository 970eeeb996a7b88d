/*
 * Keeps a label's font and side in step with the language. OnCreate subscribes to the change event
 * and applies the current state at once through the same handler; OnDestroy and the destructor
 * unsubscribe.
 */
#include "localisation/text_localization.h"

#include "localisation/language.h"

namespace gridfront {

// Moves only anchors on the far side for the direction, so a repeated call changes nothing: with
// leftToRight, UpperRight becomes UpperLeft, while UpperLeft and centred anchors stay.
TextAnchor MirrorForDirection(TextAnchor alignment, bool leftToRight) {
    if (leftToRight) {
        switch (alignment) {
            case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
            case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
            case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
            default: return alignment;
        }
    }
    switch (alignment) {
        case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
        case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
        case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
        default: return alignment;
    }
}

// The subscribed lambda holds this, so the subscription must not outlive the object.
TextLocalization::~TextLocalization() { Language::onLanguageChanged.Unsubscribe(subscription_); }

void TextLocalization::OnLanguageChanged(int) {
    if (text == nullptr) return;
    text->SetFont(Language::defaultFont);
    text->SetAlignment(MirrorForDirection(text->Alignment(), Language::isFontLTR));
}

void TextLocalization::OnCreate() {
    if (text == nullptr) return;
    subscription_ = Language::onLanguageChanged.Subscribe([this](int value) { OnLanguageChanged(value); });
    OnLanguageChanged(Language::GlobalLanguageVariable);
}

void TextLocalization::OnDestroy() {
    Language::onLanguageChanged.Unsubscribe(subscription_);
    subscription_ = 0;
}

}  // namespace gridfront
