#pragma once
// The two-stage picker the map and difficulty pickers share.
#include <memory>
#include <vector>

#include "screens/ui/screen.h"

namespace gridfront {

// The parts the map and difficulty pickers share: a list of options that a tap marks, and a
// panel with the marked option's picture, title, facts and the select button.
class OptionPicker : public Screen {
public:
    platform::Label *menuTitle, *textTitle, *textInfo, *selectButtonText;
    platform::Image* optionImage;
    platform::Widget *optionImageShow, *optionTextTitleShow, *optionTextInfoShow, *optionSelectShow;
    platform::Button *selectButton, *backButton;

    void goBack();
    virtual void markOption(int optionNumber) = 0;
    virtual void selectedOption() = 0;

protected:
    // A picker of that many options under the title of that text id; the marked option's picture
    // is the one given (a plain picture when none).
    OptionPicker(Screens& screens, ScreenId id, int options, int title,
                 std::unique_ptr<platform::Image> picture = nullptr);
    // One row of the list; a lockable row also gets its status icon and lock control.
    struct Row {
        platform::Button* row = nullptr;
        platform::Label* text = nullptr;
        platform::Image* status = nullptr;
        platform::Button* locked = nullptr;
    };
    Row& RowOf(int option) { return rows_.at(static_cast<std::size_t>(option - 1)); }
    // The status icon at the end of a lockable row.
    void AddStatus(Row& row, int option);
    void ShowPanel(bool shown);
    void AlignTexts();
    // The lock control enabled and the locked picture, or the control disabled and the open one.
    static void ShowStatus(Row& row, int status);
    void Back() override { goBack(); }

private:
    std::vector<Row> rows_;
};

}  // namespace gridfront
