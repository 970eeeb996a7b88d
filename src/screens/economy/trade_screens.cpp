/*
 * Queues one step that, when run, adds a QuantityDialog for each of the seven kinds, so they
 * differ only by their kind.
 */
#include "screens/economy/trade_screens.h"

#include "screens/economy/quantity_dialog.h"

namespace gridfront {

void AddTradeScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        for (const QuantityDialogKind* kind : {&kBuyResources, &kBuyWeapons, &kBuyCityDefenses, &kBuyResourceDefenses,
                                               &kSendMoney, &kSellResources, &kSellWeapons})
            screens.Add<QuantityDialog>(*kind);
    });
}

}  // namespace gridfront
