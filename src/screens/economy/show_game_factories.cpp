/*
 * Builds one block per resource kind in the constructor and keeps pointers to its two labels, so a
 * later fill only rewrites texts. OnShown refreshes player 1's copy in the state, and Fill takes
 * the figures from the state through ReadFactories.
 */
#include "screens/economy/show_game_factories.h"

#include <string>

#include "screens/ui/layout.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;

constexpr int kMusic = 26;
constexpr float kLineHeight = 40;
// The first of the sites' names, in kind order.
constexpr int kFirstSiteName = 10058;

std::string N0(int value) { return Functions::getFormatedAmount(value); }

}  // namespace

showGameFactories::showGameFactories(Screens& owner) : EconomyReport(owner, ScreenId::showGameFactories) {
    music = kMusic;
    platform::Widget& report = BuildReport();
    scrollViewCheck = &AddList(report, "scrollViewCheck");
    Place(*scrollViewCheck, Whole());
    scrollViewCheck->spacing = 4;
    // Resource ids start at 1, so slot 0 of both label arrays stays null and a loop over them must
    // start at 1 as well.
    for (int r = 1; r <= kResourceTypes; ++r) {
        const std::string stem = economy_look::kResourceStems[r];
        auto& box = AddListBlock(*scrollViewCheck, stem + "Factory", kLineHeight, true);
        auto& name = AddText(box, stem + "FactoryText", TextRole::Body);
        Place(name, Columns(0, 0.4f).Inset(kMargin, 4, kGap, 4));
        auto& own = AddText(box, stem + "FactoryOwn", TextRole::Body);
        Place(own, Columns(0.4f, 1).Inset(kGap, 4, kMargin, 4));
        SetDesignAlignment(name, platform::TextAnchor::MiddleLeft);
        SetDesignAlignment(own, platform::TextAnchor::MiddleLeft);
        FactoryText[static_cast<std::size_t>(r)] = &name;
        FactoryOwn[static_cast<std::size_t>(r)] = &own;
    }
}

void showGameFactories::OnShown() {
    state.getPlayerDataX(1);
    state.screenRedirect = 700;
}

void showGameFactories::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    figures = actions::ReadFactories(state);
    FillHead(data, 10187);
    for (int r = 1; r <= kResourceTypes; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // The site names are consecutive text ids in kind order: r = 1 gives 10058, r = 2 gives
        // 10059 and r = 18 gives 10075.
        FactoryText[k]->text = Txt(data, kFirstSiteName + r - 1);
        // One label holds both figures, the site count first and the production after the dash.
        FactoryOwn[k]->text =
            Prepared(T(10315) + ": " + N0(figures.sites[k]) + " - " + T(10316) + ": " + N0(figures.production[k]));
    }
}

}  // namespace gridfront
