#pragma once
// The information pop-up: a picture, a title and up to eight blocks of text about one
// technology (opened from the research screen) or one option of the token shop; it closes to the
// screen that opened it, or to the map for any other opener.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class popInformationView : public Screen {
public:
    explicit popInformationView(Screens& screens);

    // What optionViewScreen says: a technology, or an option of the token shop.
    static constexpr int kTechnology = 1, kOption = 777;

    platform::Label *menuTitle = nullptr, *optionTextData = nullptr, *optionMapTextData = nullptr;
    std::array<platform::Label*, 8> optionTextInfo{};  // blocks A to H
    std::array<platform::Widget*, 8> optionTextInfoShow{};
    platform::Widget *optionImageShow = nullptr, *optionMapImageShow = nullptr;
    platform::Image *menuIcon = nullptr, *optionImage = nullptr, *optionMapImage = nullptr;
    platform::Button* closeButton = nullptr;

    void goBack();

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
    void Back() override { goBack(); }
};

}  // namespace gridfront
