#pragma once
// The information pop-up about a technology: a picture, a title and up to eight text blocks A to
// H, some with the player's live numbers. A view is addressed by a screen and a view number; only
// screen 1 (technologies) has content, one view per technology 1..24 in the game's technology
// order (1 military industry .. 24 satellite). The technology and spy results screens reuse
// blocks A and B of views 4 to 8.
//
// Live numbers come from the Attacker copy while it holds a player (a mission is being prepared)
// and from the human's X copy otherwise; the three protections always read the X copy.
//
// Written "\n" pairs come back as line breaks; right-to-left preparation is the caller's.
#include <string>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::InformationView {

inline constexpr int TechnologyScreen = 1;

// The picture's path; the military-industry picture for any other screen or view.
std::string optionImage(int optionViewScreen, int optionViewText);
// "???" for any other screen or view.
std::string optionTitleText(int optionViewScreen, int optionViewText);
// "???" for any other screen or a view outside 1..24; the empty text where a view has no block.
std::string optionTextInfoA(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoB(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoC(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoD(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoE(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoF(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoG(const Zorv_Handler& s, int optionViewScreen, int optionViewText);
std::string optionTextInfoH(const Zorv_Handler& s, int optionViewScreen, int optionViewText);

// The commanders a country may lead at a Command Network level.
int CommanderLimit(int commandNetworkLevel);

}  // namespace gridfront::InformationView
