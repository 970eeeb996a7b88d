#pragma once
// The one look of every screen: colours, text sizes, spacing, corner radius and the four button
// states. Screens take every colour and size from here and type none of their own. Sizes are in
// points; the screen host turns points into pixels for the window (ScaleFor).
#include "platform/texture.h"
#include "platform/widgets.h"

namespace gridfront::theme {

using platform::Color;

// ---- colours ----
inline constexpr Color kBackground{24, 28, 34, 255};  // the dark slate behind everything
inline constexpr Color kPanel{40, 47, 58, 255};       // the lighter slate of panels
inline constexpr Color kPanelEdge{58, 68, 84, 255};
inline constexpr Color kBackdrop{0, 0, 0, 128};       // dims what lies under a pop-up
inline constexpr Color kText{232, 236, 241, 255};
inline constexpr Color kTextDim{164, 174, 188, 255};
inline constexpr Color kAccent{46, 132, 214, 255};  // the main action, and nothing else
inline constexpr Color kDanger{196, 58, 50, 255};   // disbanding, attacks, losses
inline constexpr Color kGain{64, 160, 86, 255};     // gains
inline constexpr Color kProgressBack{18, 21, 26, 255};

// ---- text sizes (points) ----
inline constexpr float kDisplaySize = 48;  // the game's name on the start screen
inline constexpr float kTitleSize = 24;
inline constexpr float kBodySize = 16;
inline constexpr float kSmallSize = 13;
inline constexpr float kBestFitMin = 12;  // a long text shrinks this far and no further, then wraps

// ---- spacing (points) ----
inline constexpr float kMargin = 24;
inline constexpr float kGap = 12;
inline constexpr float kTitleBar = 72;
inline constexpr float kButtonHeight = 48;
inline constexpr float kButtonWidth = 220;
inline constexpr float kBackButton = 48;
inline constexpr float kRowHeight = 56;
inline constexpr float kCornerRadius = 8;
inline constexpr float kPopupMaxWidth = 640;
inline constexpr float kMenuWidth = 360;
inline constexpr float kIconSmall = 32, kIconMedium = 48, kIconLarge = 64;
// The window size the points are drawn for (1 point = 1 pixel at this height).
inline constexpr float kDesignHeight = 800;
inline constexpr float kMaxScale = 2;

// Pixels per point in a window of that height: height / 800, at most 2.
float ScaleFor(float windowHeight);

enum class TextRole { Title, Body, Small, Caption };
enum class ButtonRole { Normal, Main, Danger, Row };

// The role's size, colour and best fit on a label.
void Style(platform::Label& label, TextRole role);
// The role's face in its four states, and rounded corners (rows stay square).
void Style(platform::Button& button, ButtonRole role);
void StyleProgress(platform::Slider& slider);
void StyleList(platform::ScrollList& list);

}  // namespace gridfront::theme
