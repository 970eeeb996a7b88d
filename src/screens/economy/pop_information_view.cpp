/*
 * Shows one subject, chosen by two numbers in the state: optionViewScreen gives its kind and
 * optionViewText which one it is, and both must be set before the pop-up opens. The constructor
 * builds the widgets once; OnShown then picks the music for an opening, and Fill writes the
 * pictures and texts. goBack reads optionViewScreen again to find the way out, so that value must
 * not change while the pop-up is open.
 */
#include "screens/economy/pop_information_view.h"

#include <algorithm>
#include <string>

#include "online/game_packages.h"
#include "screens/ui/layout.h"
#include "screens/ui/parts.h"
#include "state/zorv_handler.h"
#include "texts/information_view.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using platform::TextAnchor;
using Self = popInformationView;

constexpr int kInformationMusic = 1, kOptionMusic = 37;
// The token shop's options that show a map's picture (maps 4 to 20).
constexpr int kFirstMapOption = 15, kLastMapOption = 31;
constexpr float kPicture = 96, kMapPictureWidth = 152;
// A line of body text in the tallest of the fonts, and the characters that fill one.
constexpr float kLineHeight = 24;
constexpr std::size_t kLineLength = 60;

// clang-format off
constexpr Part<Self> kParts[] = {
    {.name = "menuIcon", .kind = PartKind::Image, .in = "Panel", .box = Rect(kMargin, 20, kIconSmall, kIconSmall),
     .image = &Self::menuIcon},
    {.name = "optionImageShow", .in = "Body", .box = Band(Edge::Top, kPicture), .widget = &Self::optionImageShow},
    {.name = "optionImage", .kind = PartKind::Image, .in = "optionImageShow", .box = Rect(0, 0, kPicture, kPicture),
     .image = &Self::optionImage},
    {.name = "optionTextData", .kind = PartKind::Text, .in = "optionImageShow", .box = Whole().Inset(kPicture + kGap, 0, 0, 0),
     .textRole = TextRole::Title, .longText = true, .align = TextAnchor::MiddleCenter, .label = &Self::optionTextData},
    {.name = "optionMapImageShow", .in = "Body", .box = Band(Edge::Top, kPicture), .widget = &Self::optionMapImageShow},
    {.name = "optionMapImage", .kind = PartKind::Image, .in = "optionMapImageShow",
     .box = Rect(0, 0, kMapPictureWidth, kPicture), .image = &Self::optionMapImage},
    {.name = "optionMapTextData", .kind = PartKind::Text, .in = "optionMapImageShow",
     .box = Whole().Inset(kMapPictureWidth + kGap, 0, 0, 0), .textRole = TextRole::Title, .longText = true,
     .align = TextAnchor::MiddleLeft, .label = &Self::optionMapTextData},
    {.name = "scrollViewCheck", .kind = PartKind::List, .in = "Body", .box = Whole().Inset(0, kPicture + kGap, 0, 0)},
    {.name = "CloseButton", .kind = PartKind::Button, .in = "Buttons", .box = Band(Edge::Right, kButtonWidth),
     .text = 10133, .buttonRole = ButtonRole::Main, .caption = "close_txt", .action = &Self::goBack,
     .button = &Self::closeButton},
};
// clang-format on

// A block as tall as its lines, counted roughly from its length and its breaks.
float BlockHeight(const std::string& text) {
    // An empty text takes no height, not even the gap added at the end, so an unused block is zero
    // high.
    if (text.empty()) return 0;
    std::size_t lines = 0;
    std::size_t start = 0;
    // The bound includes the size itself so that the part after a final break counts even when it
    // is empty: "ab" and a break make two lines, 2 * 24 plus the gap.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t characters = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte Cyrillic letter counts as
        // one character.
        for (std::size_t i = start; i < end; ++i) characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Rounds up to whole lines of 60, with at least one for a blank line: 130 characters give
        // (130 + 59) / 60 = 3.
        lines += std::max<std::size_t>(1, (characters + kLineLength - 1) / kLineLength);
        start = end + 1;
    }
    return static_cast<float>(lines) * kLineHeight + kGap;
}

}  // namespace

popInformationView::popInformationView(Screens& owner) : Screen(owner, ScreenId::popInformationView) {
    const PopupFrame frame = BuildPopup(kPopupMaxWidth, 560, "menuTitle");
    menuTitle = frame.title;
    // Starts the title to the right of the icon, which kParts places at kMargin.
    Place(*menuTitle, Band(Edge::Top, 48, kGap).Inset(kMargin + kIconSmall + kGap, 0, kMargin, 0));
    BuildParts(*this, kParts);
    // The list's row in kParts names no member to fill, so it is found by name once BuildParts has
    // made it.
    scrollViewCheck = Root().Find<platform::ScrollList>("scrollViewCheck");
    scrollViewCheck->spacing = 4;
    for (std::size_t i = 0; i < optionTextInfo.size(); ++i) {
        // Indexes 0 to 7 become A to H: the first block is optionTextInfoAShow, with the label
        // optionTextInfoA inside it.
        const std::string name = std::string("optionTextInfo") + static_cast<char>('A' + i);
        optionTextInfoShow[i] = &AddListBlock(*scrollViewCheck, name + "Show", kLineHeight);
        optionTextInfo[i] = &AddText(*optionTextInfoShow[i], name, TextRole::Body, true);
        Place(*optionTextInfo[i], Whole());
        SetDesignAlignment(*optionTextInfo[i], TextAnchor::UpperLeft);
    }
}

void popInformationView::OnShown() {
    // Chosen at each opening and not in the constructor, because one pop-up serves both kinds of
    // subject. Any other kind gets 0.
    music = state.optionViewScreen == kTechnology ? kInformationMusic
            : state.optionViewScreen == kOption   ? kOptionMusic
                                                  : 0;
}

void popInformationView::Fill(const LanguageData& data) {
    const int screen = state.optionViewScreen, view = state.optionViewText;
    std::array<std::string, 8> blocks;
    if (screen == kOption) {
        // Both ends count: 15 and 31 use the wide picture, 14 and 32 the square one.
        const bool mapFrame = view >= kFirstMapOption && view <= kLastMapOption;
        optionImageShow->SetActive(!mapFrame);
        // Each fill sets both frames, since the last subject may have left the other one showing.
        optionMapImageShow->SetActive(mapFrame);
        (mapFrame ? optionMapImage : optionImage)->SetPicture(GamePackages::packagesImage(view));
        (mapFrame ? optionMapTextData : optionTextData)->text = Prepared(GamePackages::packagesTitleShortText(view));
        menuIcon->SetPicture("Images/icons/icon_information_data");
        menuTitle->text = Txt(data, 11888);
        // Only block A has text here. B to H stay empty, which clears what a technology may have
        // left in them.
        blocks[0] = GamePackages::packagesInfoText(state, view);
    } else {
        optionImageShow->SetActive(true);
        optionMapImageShow->SetActive(false);
        menuIcon->SetPicture("Images/icons/icon_technology");
        menuTitle->text = Txt(data, 10234);
        optionImage->SetPicture(InformationView::optionImage(screen, view));
        optionTextData->text = Prepared(InformationView::optionTitleText(screen, view));
        using Block = std::string (*)(const Zorv_Handler&, int, int);
        // The position in this table decides the block: entry 0 fills A and entry 7 fills H. It
        // must stay as long as blocks, whose size bounds the loop below.
        constexpr Block kBlocks[] = {InformationView::optionTextInfoA, InformationView::optionTextInfoB,
                                     InformationView::optionTextInfoC, InformationView::optionTextInfoD,
                                     InformationView::optionTextInfoE, InformationView::optionTextInfoF,
                                     InformationView::optionTextInfoG, InformationView::optionTextInfoH};
        for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = kBlocks[i](state, screen, view);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        optionTextInfo[i]->text = Prepared(blocks[i]);
        // Set again at each fill, because the texts change with the subject and the language.
        Place(*optionTextInfoShow[i], Rect(0, 0, 10, BlockHeight(blocks[i])));
    }
}

void popInformationView::goBack() {
    switch (state.optionViewScreen) {
        case kTechnology:
            Open(ScreenId::showGameTechnologyScreen);
            return;
        case kOption:
            // Until the token shop is in the game its options are read from elsewhere: the map.
            if (Exists(ScreenId::showGamePackages)) {
                Open(ScreenId::showGamePackages);
                return;
            }
            break;
        default:
            break;
    }
    // Reached from any other opener, and from a shop option when the shop's screen does not exist.
    ReturnToMap();
}

}  // namespace gridfront
