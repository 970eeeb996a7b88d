#pragma once
// Small pictures drawn over map cells: mines, fortifications, selection and status dots.
#include <string>

namespace gridfront::Indicators {

// The picture of indicator 1..20; "Images/icons/main_select_green" for any other id.
std::string GetIndicatorsSprite(int indicatorID);

}  // namespace gridfront::Indicators
