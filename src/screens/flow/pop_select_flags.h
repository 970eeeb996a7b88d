#pragma once
// The flag picker of a new game: the hundred flags in rows, a tap picks one.
#include <array>

#include "screens/ui/screen.h"

namespace gridfront {

class popSelectFlags : public Screen {
public:
    explicit popSelectFlags(Screens& screens);
    platform::Label* title;
    std::array<platform::Label*, 101> flagText{};  // 1..100
    void flagSelection(int flagNumber);
    void goBackScreen();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override;
};

}  // namespace gridfront
