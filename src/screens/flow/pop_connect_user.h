#pragma once
// The account pop-up: one form for connecting an e-mail and password to the account, loading an
// account onto this device and the two steps of a forgotten password, showing the outcome of the
// last request by the status the server answered.
#include <string>

#include "screens/ui/screen.h"

namespace gridfront {

class popConnectUser : public Screen {
public:
    explicit popConnectUser(Screens& screens);

    // What the pop-up shows for a request type, the last status and whether the device is
    // connected: a title, the connect button's label, a message and which fields and buttons.
    struct View {
        int title = 0;         // text id after _GAMETEXT10109; 0: unchanged
        int connectLabel = 0;  // 0: unchanged
        // The message: up to two lines of text ids (a second id on a line joins with " - ");
        // withEmail adds the typed e-mail after the first; `keep` leaves the message as it was.
        int line1 = 0, line2 = 0, line2b = 0;
        bool withEmail = false, keep = false;
        bool email = false, password = false, code = false, connectButton = false, loadButton = false;
        int nextType = 0;  // the type the pop-up moves on to; 0: it stays
        bool forgetPassword = false;
    };
    static View ViewFor(int connectType, int status, bool connected);

    platform::Label *popTitle, *messageAccount, *connectTxt, *loadDataTxt, *closeTxt, *hintEmail, *hintPassword,
        *hintCode;
    platform::Widget *emailOption, *passwordOption, *codeOption;
    platform::InputField *emailInputField, *passwordInputField, *codeInputField;
    platform::Button *connectDataButton, *loadDataButton, *closeButton;
    static inline bool loadScreenOnce = false;

    void ConnectData();
    void LoadData();
    void goBackButton();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void OnFrame() override;
    void Back() override { goBackButton(); }
};

}  // namespace gridfront
