#pragma once
// The account menu, docked beside what lies under it: connect an e-mail and password to the
// account, load an account onto this device, or recover a forgotten password. A connected device
// is offered only the first, which shows the connection.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuConnectAccount : public Screen {
public:
    explicit menuConnectAccount(Screens& screens);

    platform::Label* menuTitle;
    platform::Button *connectOptionLL1, *connectOptionLL2, *connectOptionLL3;

    void selectConnectType(int connectType);
    void goBackToScreen();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
