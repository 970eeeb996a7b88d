/*
 * Builds one row per level and turns a press on the next level into a purchase. OnShown loads the
 * human player's data, and Fill loads the place, then marks, prices and hides the rows from what
 * the subclass reports. selectedAction checks the order of levels again, calls the subclass's Buy
 * and picks the next screen from its outcome.
 */
#include "screens/cities/upgrade_list.h"

#include "screens/cities/city_parts.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"

namespace gridfront {

UpgradeList::UpgradeList(Screens& owner, ScreenId id, MapManager* map, int levels, float rowHeight, ScreenId options,
                         bool withBadge)
    : PlaceMenu(owner, id, withBadge), map_(map), options_(options) {
    using namespace theme;
    using namespace layout;
    music = 31;
    // One more entry than there are levels lets rows[n] stand for level n: ten levels make eleven
    // entries, and Fill gets the last level back as size minus one.
    rows.resize(static_cast<std::size_t>(levels) + 1);
    for (int n = 1; n <= levels; ++n) {
        const std::string k = std::to_string(n);
        Row& row = rows[static_cast<std::size_t>(n)];
        // n is captured by value, since the press comes long after the loop variable is gone.
        row.Option = &AddButton(List().Content(), "Option" + k, ButtonRole::Normal, [this, n] { selectedAction(n); },
                                "OptionText" + k);
        Place(*row.Option, Rect(0, 0, 10, rowHeight));
        row.OptionText = row.Option->Caption();
        // The wide right inset keeps the caption clear of the current level icon placed at that
        // end.
        Place(*row.OptionText, Band(Edge::Top, 32, kGap / 2).Inset(kGap, 0, kGap + kIconSmall + kGap, 0));
        SetDesignAlignment(*row.OptionText, platform::TextAnchor::MiddleLeft);
        row.OptionExplainText = &AddText(*row.Option, "OptionExplainText" + k, TextRole::Small, true);
        // Starts 4 units below the caption band, which is 32 high and half a gap down.
        Place(*row.OptionExplainText, Whole().Inset(kGap, kGap / 2 + 32 + 4, kGap, kGap / 2));
        row.ItemCurrentIcon = &AddImage(*row.Option, "ItemCurrentIcon" + k);
        Place(*row.ItemCurrentIcon, Band(Edge::Top, kIconSmall, kGap / 2).WideAtEnd(kIconSmall).Inset(0, 0, kGap, 0));
        row.ItemCurrentIcon->SetPicture("Images/units/icon_current_level");
    }
    auto& mapButton = AddMenuRow(List(), "MapButton", [this] { goBackToMapScreen(); }, "MapButtonText");
    PartsBuilder::FixedText(*this, *mapButton.Caption(), 10180);
}

// Fill compares prices with state.X.Money, so player 1's data must be in X for the right rows to
// be enabled.
void UpgradeList::OnShown() { state.getPlayerDataX(1); }

void UpgradeList::Fill(const LanguageData& data) {
    if (!Load()) {
        goBackToScreen();
        return;
    }
    const int level = Level();
    const int money = state.X.Money;
    const int last = static_cast<int>(rows.size()) - 1;
    menuTitle->text = Prepared(Title(data));
    Pictures();
    const std::string levelWord = Raw(data, LevelWord());
    for (int n = 1; n <= last; ++n) {
        Row& row = rows[static_cast<std::size_t>(n)];
        // Level 1 is where every place starts: it is never bought.
        const bool next = n >= 2 && n == level + 1 && Reachable(n);
        // Money equal to the price is enough. For a main city at level 3, row 4 can be pressed if
        // affordable, while rows 5 to 10 show their prices but stay disabled.
        row.Option->interactable = next && money >= Cost(n);
        // The levels passed, and those the place can never reach, are not listed.
        row.Option->SetActive(n >= level && Reachable(n));
        const bool current = n == level;
        row.ItemCurrentIcon->SetActive(current);
        row.OptionText->text =
            Prepared(levelWord + " " + std::to_string(n) + " - " +
                     (current ? Raw(data, 10880) : Raw(data, 10579) + " $" + cities::Amount(Cost(n))));
        row.OptionExplainText->text = Prepared(Explanation(data, n));
    }
}

void UpgradeList::selectedAction(int n) {
    // Tests only the order of levels and that there is a map to buy on. Whether the purchase goes
    // through is read from the outcome of Buy.
    if (!map_ || n != Level() + 1) {
        goBackToScreen();
        return;
    }
    const actions::Outcome outcome = Buy(*map_, n);
    switch (outcome.step) {
        case actions::Step::Done:
            cities::PlayDealSound(*this);
            goBackToMapScreen();
            break;
        case actions::Step::Refused: RaiseMessage(outcome.message, Return()); break;
        case actions::Step::NotOffered: goBackToScreen(); break;
    }
}

void UpgradeList::goBackToScreen() { Open(options_); }

void UpgradeList::goBackToMapScreen() { ReturnToMap(); }

}  // namespace gridfront
