#pragma once
// The one message dialog: a failed check or a notice, shown by its message code with its numbers
// filled in, a coloured dot and a close button that opens the screen the opener named.
#include <optional>
#include <string>

#include "screens/ui/screen.h"

namespace gridfront {

class popErrorShow : public Screen {
public:
    explicit popErrorShow(Screens& screens);

    // The text of a message code in the language, placeholders filled; none for a code without one.
    static std::optional<std::string> MessageText(const LanguageData& data, const Zorv_Handler& state, int code);
    // The indicator the dialog shows beside a message.
    static int IconIndicator(int code);
    // What a return screen code opens (Screen::RaiseMessage names them).
    static ScreenId ReturnScreenId(int redirect);

    // The close button.
    void redirectTo();

    platform::Label* popTitle;
    platform::Label* popupText;
    platform::Label* close_txt;
    platform::Image* popupIcon;
    platform::Button* closeButton;

protected:
    void Fill(const LanguageData& languageData) override;
    void Back() override;
};

}  // namespace gridfront
