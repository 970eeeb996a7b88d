/*
 * Builds six text blocks in a scrolling popup and fills them from the working copy of the human's
 * country. The constructor makes the empty panels, OnShown loads the relations and counts wars and
 * alliances, and Fill writes the texts and sets the panel heights for the current language. Fill
 * prints the counts OnShown left in the static members. The order of the blocks is shared by
 * kBlockLines, optionTextInfo and the array in Fill, so they have to change together.
 */
#include "screens/diplomacy/pop_country_view.h"

#include "combat/diplomacy.h"
#include "localisation/language.h"
#include "map/map_tallies.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "screens/diplomacy/human_relations.h"
#include "screens/ui/parts.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = popCountryView;

constexpr int kMusic = 20;
constexpr float kFlagWidth = 72, kFlagHeight = 48;
// Lines of body text each block holds: its heading and its figures.
constexpr int kBlockLines[] = {4, 6, 3, 3, 8, 4};
// The height of a line of body text: the lines of the right-to-left and Thai faces are half as
// tall again.
constexpr float kLine = 24, kTallLine = 36;

// A block of 6 lines is 6 * 24 = 144 high plus the gap, or 6 * 36 = 216 plus the gap with tall
// lines.
float BlockHeight(std::size_t block, bool tallLines) {
    return static_cast<float>(kBlockLines[block]) * (tallLines ? kTallLine : kLine) + kGap;
}
// A block without a line count would be read past the end of the table; this stops the build
// instead. It checks the number of blocks, not whether each count fits its text.
static_assert(std::size(kBlockLines) == popCountryView::kBlocks);

std::string N0(int value) { return Functions::getFormatedAmount(value); }

// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "optionImage", .kind = PartKind::Image, .in = "Body", .box = Rect(0, 0, kFlagWidth, kFlagHeight),
     .image = &Self::optionImage},
    {.name = "optionTextData", .kind = PartKind::Text, .in = "Body", .box = Band(Edge::Top, kFlagHeight).Inset(kFlagWidth + kGap, 0, kFlagWidth + kGap, 0),
     .textRole = TextRole::Title, .align = platform::TextAnchor::MiddleCenter, .label = &Self::optionTextData},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "Body", .box = Whole().Inset(0, kFlagHeight + kGap, 0, 0)},
    {.name = "BackButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, kButtonWidth), .text = 10133,
     .buttonRole = ButtonRole::Main, .caption = "BackText", .action = &Self::goBack, .button = &Self::backButton},
};
// clang-format on

}  // namespace

popCountryView::popCountryView(Screens& owner) : Screen(owner, ScreenId::popCountryView) {
    music = kMusic;
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 620, "menuTitle");
    menuTitle = frame.title;
    BuildParts(*this, kParts);
    // The table binds no member to this list, so it is found by name. The name and the kind have
    // to match the table, as the result is used without a null check.
    scrollViewCheck = dynamic_cast<platform::ScrollList*>(Root().Find("scrollViewCheck"));
    scrollViewCheck->spacing = kGap / 2;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        // The letters run from A for block 0 to F for block 5.
        const std::string name = std::string("optionTextInfo") + static_cast<char>('A' + i);
        // The plain height is only a start: Fill sets it again once it knows the language.
        auto& box = AddListBlock(*scrollViewCheck, name + "Show", BlockHeight(i, false), true);
        optionTextInfo[i] = &AddText(box, name, TextRole::Body);
        Place(*optionTextInfo[i], Whole().Inset(kGap, kGap / 2, kGap, kGap / 2));
        SetDesignAlignment(*optionTextInfo[i], platform::TextAnchor::UpperLeft);
        // The text keeps its size, since the panel heights are worked out from fixed line heights.
        optionTextInfo[i]->style.bestFit = false;
    }
}

void popCountryView::OnShown() {
    // The relations are loaded before the two counts are taken from the state.
    LoadHumanRelations(state);
    CountriesAtWarX = Diplomacy::CountriesAtWarX(state);
    CountriesAtAllianceX = Diplomacy::CountriesAtAllianceX(state);
}

void popCountryView::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    // One figure takes one line: label, colon, value, line break. Each call in a block therefore
    // counts as one line in kBlockLines.
    const auto line = [&](int id, const std::string& value) { return T(id) + ": " + value + "\r\n"; };
    const WorkingCopy& x = state.X;
    menuTitle->text = Txt(data, 10182);
    optionImage->SetPicture(Flags::flagImage(x.PlayerFlag));
    optionTextData->text = Prepared(x.CountryName);

    // Both land figures are stored in the state as well as printed, so filling the screen also
    // updates them there.
    state.ownLandX = CountPlayerLandOwn(state, x.PlayerID);
    // Tiles that cannot be walked on are not counted as land to control: a map of 1000 tiles with
    // 200 such tiles gives 800.
    state.totalCanControlLand = x.MapTotalTiles - Maps::selectedMapTotalUnWalkableTiles(x.GameMap);
    // A line added to a block needs its count in kBlockLines raised too. The game block, for
    // example, has a heading and seven figures, which makes its 8.
    const std::string blocks[kBlocks] = {
        T(10188) + "\r\n" + line(10400, N0(Database::checkPlayerRelationsNews(x.PlayerID))) +
            line(10401, N0(Database::checkSpyNews(x.PlayerID))) +
            line(10402, N0(Database::countWarNewsPlayer(x.PlayerID))),
        T(10159) + "\r\n" + line(10409, N0(CountriesAtWarX)) + line(10410, N0(CountriesAtAllianceX)) +
            line(10321, N0(x.totalTradePartners)) + line(10323, N0(x.totalResearchPartners)) +
            line(10414, N0(x.totalNoSpyPartners)),
        T(10412) + "\r\n" + line(10317, N0(state.ownLandX) + " km") +
            line(10413, N0(state.totalCanControlLand) + " km"),
        T(10959) + " / " + T(10404) + "\r\n" + line(10960, N0(TotalPlayerGenerals(state, x.PlayerID))) +
            line(11895, N0(TotalPlayerAdmirals(state, x.PlayerID))),
        // The game's heading: the text the set-up screen shows without a map would say no map was chosen.
        T(10052) + " / " + T(10054) + "\r\n" + line(10052, Maps::MapTitleText(x.GameMap)) + line(10146, Maps::MapTypeText(x.MapType)) +
            line(10147, N0(x.MapNumberPlayers)) + line(10148, N0(x.MapResources)) +
            line(10150, Maps::MapSizeText(Maps::selectedMapTextSize(x.GameMap)) + " - " +
                            Maps::selectedMapSize(x.GameMap)) +
            line(10149, N0(x.MapTotalTiles)) + line(10054, Difficulty::difficultyTitleText(x.GameDifficulty)),
        T(10411) + "\r\n" + line(10396, N0(x.totalMilitaryPower)) + line(10397, N0(x.totalEconomyPower)) +
            line(10398, N0(x.totalPower)) + "\r\n",
    };
    // Each block has a panel of its own: the line breaks that end it would only leave a gap.
    const int language = Language::GlobalLanguageVariable;
    const bool tall = languages::IsRightToLeft(language) || language == languages::kThai;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        // The panel is resized at each fill, so a change of language also corrects the heights.
        Place(*optionTextInfo[i]->Parent(), Rect(0, 0, 10, BlockHeight(i, tall)));
        // A loop, because the power block ends in two breaks, the one of its last figure and one
        // more. Each pass drops the two characters of one break.
        std::string block = blocks[i];
        while (block.ends_with("\r\n")) block.resize(block.size() - 2);
        // The pieces are joined raw and prepared once, as a whole block.
        optionTextInfo[i]->text = Prepared(block);
    }
}

void popCountryView::goBack() { ReturnToMap(); }

}  // namespace gridfront
