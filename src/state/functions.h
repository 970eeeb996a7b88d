#pragma once
// Small functions shared by the whole game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"

namespace gridfront {

struct Account;
class Zorv_Handler;

class Functions {
public:
    // A uniform random integer from numMin to numMax, both included (the maximum comes first).
    // numMin when numMax is below it.
    static int generateNum(int numMax, int numMin);
    // "1,234,567": group separators, no decimals.
    static std::string getFormatedAmount(int amount);
    static std::string getFormatedAmountLong(std::int64_t amount);
    // Texts joined with "," (no trailing separator), and a line split on "," again.
    static std::string convertArrayToString2(const std::vector<std::string>& values);
    static std::vector<std::string> convertStringToArray2(std::string_view line);
    // The device's memory in megabytes.
    static int GetSystemMemory();
    // The device's identifier (on the desktop the install id kept in the data folder).
    static std::string AndroidIdRetriever();
    // Asks for the app's runtime permissions; the desktop has none to ask for.
    static platform::Routine AskForPermissions();
    // The game's web page, with the referral of the account when it has one.
    static std::string buildReferralURL(const Account& account);
    // Opens the mail composer.
    static void sendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody);
    // Asks for the promotion pop-up this turn.
    static void checkPopup(Zorv_Handler& state);
    // The promotion schedule, by the human's turn: the promotion pop-up on its turns (an
    // invitation, the review, the social follow offers, the starter offer), else on even turns
    // the interstitial advert. Loads the X copy and the token record; changes no saved data.
    static void checkForAds(Zorv_Handler& state);
};

}  // namespace gridfront
