#include "screens/ui/screen.h"

#include <algorithm>
#include <cstdlib>

#include "localisation/text.h"
#include "localisation/text_localization.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "screens/ui/layout.h"
#include "screens/ui/sound.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using platform::Widget;

// The layout seen in a mirror: every box flipped across its parent's middle, the order of every
// row of widgets reversed and the lists' scroll bars at their other edge.
void MirrorTree(Widget& widget) {
    layout::Place(widget, layout::BoxOf(widget).Mirrored());
    if (auto* stack = dynamic_cast<layout::Stack*>(&widget)) stack->mirrored = !stack->mirrored;
    if (widget.Kind() == platform::WidgetKind::ScrollList) {
        auto& list = static_cast<platform::ScrollList&>(widget);
        list.scrollBarAtLeft = !list.scrollBarAtLeft;
    }
    for (const auto& child : widget.Children()) MirrorTree(*child);
}

// The face of the language's texts: its own font when it names one.
platform::Font LanguageFace() {
    std::optional<platform::Font> font;
    if (!Language::defaultFont.empty()) font = platform::Fonts::Load(Language::defaultFont);
    return font.value_or(platform::Fonts::Default());
}

void StyleTexts(Widget& widget, bool rtl, const platform::Font& face) {
    if (auto* label = dynamic_cast<platform::Label*>(&widget)) {
        label->style.alignment = MirrorForDirection(label->style.alignment, !rtl);
        label->style.rightToLeft = rtl;
        label->style.font = face;
    }
    for (const auto& child : widget.Children()) StyleTexts(*child, rtl, face);
}

}  // namespace

// ---- Screen ----

Screen::Screen(Screens& owner, ScreenId id)
    : screens(owner),
      state(owner.State()),
      id_(id),
      root_(&owner.Canvas().root.Add<Widget>(std::string(EntryOf(id).name))) {
    layout::Place(*root_, layout::Whole());
    root_->SetActive(false);
}

Screen::~Screen() = default;

void Screen::Show() {
    shown_ = true;
    screens.Showing(*this);
    fastScrollUp();
    OnShown();
    // A screen outside the refresh passes still reads the way the language does.
    if (refill == Refill::None) ApplyLanguageLook();
    if (music > 0) {
        if (platform::Scheduler* scheduler = screens.RoutineRunner())
            scheduler->Start(this, SoundManager::PlaySoundThread(Sound::getScreenMusic(music), musicLooping));
    }
    if (refill == Refill::Now) screens.RefreshPass();
    else if (refill == Refill::OnNextFrame) reloadScreen = true;
}

void Screen::Hide() {
    if (!shown_) return;
    shown_ = false;
    screens.Hiding(*this);
    OnHidden();
}

void Screen::Frame() {
    if (!framed_) {
        framed_ = true;
        // The counting screens start their count afresh the first time they run.
        if (escapePresses > 1) state.countBackClicks = 0;
        OnFirstFrame();
        if (!shown_) return;
    }
    OnFrame();
}

void Screen::OnFrame() {
    if (EscapeKey()) return;
    RedrawRequest();
}

bool Screen::EscapeKey() {
    if (escapePresses <= 0 || !platform::Input::Get().GetKeyDown(platform::Key::Escape)) return false;
    if (escapePresses > 1) {
        state.countBackClicks += 1;
        if (state.countBackClicks < escapePresses) return false;
        state.countBackClicks = 0;
    }
    Back();
    return true;
}

bool Screen::RedrawRequest() {
    if (!reloadScreen) return false;
    reloadScreen = false;
    if (const auto flag = Entry().reloadOnce) state.*flag = true;
    screens.RefreshPass();
    return true;
}

void Screen::ChangeLanguage(const LanguageData& languageData) {
    if (const auto flag = Entry().reloadOnce; flag && HasReloadGuard()) {
        if (!(state.*flag)) return;
        state.*flag = false;  // first, so a pass started inside the fill finds it clear
    }
    Language::GlobalLanguageVariable = SaveManager::PlayerSettings().langID;
    ApplyLanguageLook();
    for (const auto& [label, textId] : fixedTexts_) label->text = Txt(languageData, textId);
    Fill(languageData);
}

void Screen::fastScrollUp() {
    if (scrollViewCheck) scrollViewCheck->ScrollToTop();
}

void Screen::ApplyLanguageLook() {
    const bool rtl = languages::IsRightToLeft(Language::GlobalLanguageVariable);
    if (rtl != mirrored_) {
        MirrorTree(*root_);
        mirrored_ = rtl;
    }
    for (platform::Label* arrow : backArrows_) arrow->text = rtl ? "\u2192" : "\u2190";  // the way the page turns
    const platform::Font face = LanguageFace();
    for (const LookLabel& look : labels_) {
        auto& style = look.label->style;
        style.alignment = MirrorForDirection(look.design, !rtl);
        style.rightToLeft = rtl;
        style.lineSpacing = rtl && look.longText ? -1 : 1;
        style.font = face;
    }
}

bool Screen::RaiseMessage(MessageCode code, ReturnScreen returnTo, MessageOptions options) {
    state.message.generalErrorShow = static_cast<int>(code);
    state.message.redirectToScreen = static_cast<int>(returnTo);
    if (options.fromMap && Exists(ScreenId::popErrorShow)) KeepMapView();
    return screens.Open(this, ScreenId::popErrorShow,
                        options.keepSound ? Screens::SoundOnOpen::Keep : Screens::SoundOnOpen::Stop);
}

bool Screen::TellOfSaveTrouble(ReturnScreen returnTo, MessageOptions options) {
    if (!Exists(ScreenId::popErrorShow)) return false;
    // A file kept aside is told once a run, where its copy is; the saved game first.
    const struct {
        const platform::KeptAside& kept;
        bool StartScreenRequests::*told;
        MessageCode code;
    } keptAside[] = {
        {SaveManager::LastLoadProblem(), &StartScreenRequests::keptAsideSaveTold, MessageCode::SavedGameKeptAside},
        {GameSettings::LastLoadProblem(), &StartScreenRequests::keptAsideSettingsTold, MessageCode::SettingsKeptAside},
    };
    for (const auto& file : keptAside) {
        if (!file.kept.badFileMovedAside || file.kept.movedTo.empty() || state.startScreen.*file.told) continue;
        state.startScreen.*file.told = true;
        state.message.path = file.kept.movedTo.string();
        return RaiseMessage(file.code, returnTo, options);
    }
    if (auto folder = SaveManager::TakeUntoldWriteFailure()) {
        state.message.path = folder->string();
        return RaiseMessage(MessageCode::GameNotSaved, returnTo, options);
    }
    return false;
}

bool Screen::Open(ScreenId target) { return screens.Open(this, target); }
bool Screen::OpenKeepingSound(ScreenId target) { return screens.Open(this, target, Screens::SoundOnOpen::Keep); }
bool Screen::ShowWithoutFlag(ScreenId target) {
    return screens.Open(this, target, Screens::SoundOnOpen::Keep, false);
}
void Screen::ReturnToMap() { screens.ReturnToMap(this); }
bool Screen::Exists(ScreenId target) const { return screens.Find(target) != nullptr; }

std::string Screen::Raw(const LanguageData& data, int id) { return data.Field(GameTextId(id)); }
std::string Screen::Txt(const LanguageData& data, int id) { return Prepared(Raw(data, id)); }
std::string Screen::Prepared(const std::string& text) {
    return Language::checkLanguageDirection(Language::GlobalLanguageVariable, text);
}

// ---- building ----

platform::Label& Screen::AddText(Widget& parent, std::string name, theme::TextRole role, bool longText) {
    auto& label = parent.Add<platform::Label>(std::move(name));
    theme::Style(label, role);
    labels_.push_back({&label, label.style.alignment, longText});
    return label;
}

void Screen::SetDesignAlignment(platform::Label& label, TextAnchor alignment) {
    label.style.alignment = alignment;
    for (LookLabel& look : labels_)
        if (look.label == &label) look.design = alignment;
}

void Screen::OnTap(platform::Button& button, std::function<void()> action) {
    button.onClick.AddListener([this, action = std::move(action)] {
        if (shown_) action();
    });
}

platform::Button& Screen::AddButton(Widget& parent, std::string name, theme::ButtonRole role,
                                    std::function<void()> action, std::string captionName) {
    auto& button = parent.Add<platform::Button>(std::move(name));
    theme::Style(button, role);
    if (action) OnTap(button, std::move(action));
    if (!captionName.empty()) {
        auto& caption = AddText(button, std::move(captionName), theme::TextRole::Caption);
        layout::Place(caption, layout::Whole(6));
    }
    return button;
}

platform::Button& Screen::AddBackButton(Widget& parent, std::function<void()> action) {
    auto& button = AddButton(parent, "BackButton", theme::ButtonRole::Normal, std::move(action));
    auto& arrow = button.Add<platform::Label>("BackArrow");
    theme::Style(arrow, theme::TextRole::Title);
    arrow.style.alignment = TextAnchor::MiddleCenter;
    arrow.style.bestFit = false;
    arrow.text = "\u2190";
    layout::Place(arrow, layout::Whole());
    backArrows_.push_back(&arrow);
    return button;
}

void Screen::AdoptRow(Widget& row) {
    // The template the row was copied from sits in the screen's tree and took its mirror with it;
    // its texts are no screen's own labels, so they take the language's look here.
    StyleTexts(row, mirrored_, LanguageFace());
}

platform::Image& Screen::AddImage(Widget& parent, std::string name) { return parent.Add<platform::Image>(std::move(name)); }

platform::Widget& Screen::AddPanel(Widget& parent, std::string name) {
    auto& panel = parent.Add<Widget>(std::move(name));
    panel.background = theme::kPanel;
    panel.cornerRadius = theme::kCornerRadius;
    return panel;
}

platform::ScrollList& Screen::AddList(Widget& parent, std::string name) {
    auto& list = parent.Add<platform::ScrollList>(std::move(name));
    theme::StyleList(list);
    return list;
}

Screen::FullFrame Screen::BuildFullScreen(const std::string& titleName, bool withBack) {
    using namespace theme;
    using namespace layout;
    root_->background = kBackground;
    root_->blocksPointer = true;
    FullFrame frame{};
    auto& bar = Place(root_->Add<Widget>("TitleBar"), Band(Edge::Top, kTitleBar));
    bar.background = kPanel;
    // The title keeps clear of the back control on both sides, so it stays centred in a mirror.
    const float titleSide = withBack ? kMargin + kBackButton + kGap : kMargin;
    frame.title = &AddText(bar, titleName, TextRole::Title);
    Place(*frame.title, Whole().Inset(titleSide, 0, titleSide, 0));
    if (withBack) {
        frame.back = &AddBackButton(bar, [this] { Back(); });
        Place(*frame.back, Rect(kMargin, (kTitleBar - kBackButton) / 2, kBackButton, kBackButton));
    }
    frame.foot = &Place(root_->Add<Widget>("Foot"), Band(Edge::Bottom, kButtonHeight, kMargin).Inset(kMargin, 0, kMargin, 0));
    frame.content = &Place(root_->Add<Widget>("Content"),
                           Whole().Inset(kMargin, kTitleBar + kMargin, kMargin, kButtonHeight + 2 * kMargin));
    return frame;
}

Screen::PopupFrame Screen::BuildPopup(float width, float height, const std::string& titleName) {
    using namespace theme;
    using namespace layout;
    constexpr float kTitleHeight = 48;
    root_->background = kBackdrop;
    root_->blocksPointer = true;  // a press outside the panel does nothing
    PopupFrame frame{};
    frame.panel = &Place(AddPanel(*root_, "Panel"), Centred(std::min(width, kPopupMaxWidth), height));
    frame.title = &AddText(*frame.panel, titleName, TextRole::Title);
    Place(*frame.title, Band(Edge::Top, kTitleHeight, kGap).Inset(kMargin, 0, kMargin, 0));
    frame.buttons = &Place(frame.panel->Add<Widget>("Buttons"),
                           Band(Edge::Bottom, kButtonHeight, kMargin).Inset(kMargin, 0, kMargin, 0));
    frame.body = &Place(frame.panel->Add<Widget>("Body"),
                        Whole().Inset(kMargin, kGap + kTitleHeight + kGap, kMargin, kButtonHeight + kMargin + kGap));
    return frame;
}

Screen::MenuFrame Screen::BuildMenu(const std::string& titleName, std::function<void()> back) {
    using namespace theme;
    using namespace layout;
    // The window outside the panel shows the map and keeps presses away from it.
    root_->blocksPointer = true;
    MenuFrame frame{};
    frame.panel = &Place(root_->Add<Widget>("Panel"), Band(Edge::Right, kMenuWidth));
    frame.panel->background = kPanel;
    auto& bar = Place(frame.panel->Add<Widget>("TitleBar"), Band(Edge::Top, kTitleBar));
    bar.background = kPanelEdge;
    if (!back) back = [this] { Back(); };
    frame.back = &AddBackButton(bar, std::move(back));
    Place(*frame.back, Rect(kGap, (kTitleBar - kBackButton) / 2, kBackButton, kBackButton));
    frame.title = &AddText(bar, titleName, TextRole::Title);
    Place(*frame.title, Whole().Inset(kGap + kBackButton + kGap, 0, kGap, 0));
    frame.list = &AddList(*frame.panel, "scrollViewCheck");
    Place(*frame.list, Whole().Inset(kGap, kTitleBar + kGap, kGap, kGap));
    frame.list->spacing = kGap / 2;
    return frame;
}

platform::Button& Screen::AddMenuRow(platform::ScrollList& list, std::string name, std::function<void()> action,
                                     std::string captionName) {
    using namespace layout;
    auto& row = AddButton(list.Content(), std::move(name), theme::ButtonRole::Normal, std::move(action), std::move(captionName));
    // The list gives the row its width, as it does a block's; the row keeps its height.
    Place(row, Rect(0, 0, 10, theme::kRowHeight));
    if (platform::Label* caption = row.Caption()) {
        Place(*caption, Whole().Inset(theme::kMargin, 0, theme::kMargin, 0));
        SetDesignAlignment(*caption, TextAnchor::MiddleLeft);
    }
    return row;
}

Widget& Screen::AddListBlock(platform::ScrollList& list, std::string name, float height, bool panel) {
    Widget& block = panel ? AddPanel(list.Content(), std::move(name)) : list.Content().Add<Widget>(std::move(name));
    return layout::Place(block, layout::Rect(0, 0, 10, height));
}

// ---- Screens ----

Screens::Screens(Zorv_Handler& state, Language& language, platform::Canvas& canvas)
    : state_(state), language_(language), canvas_(canvas) {}

Screens::~Screens() {
    for (auto& screen : screens_) {
        if (!screen) continue;
        if (Alive()) GetEngine().GetScheduler().StopAll(screen.get());
        canvas_.root.RemoveChild(screen->Root());
        screen.reset();
    }
}

platform::Scheduler* Screens::RoutineRunner() { return Alive() ? &GetEngine().GetScheduler() : nullptr; }

void Screens::Adopt(std::unique_ptr<Screen> screen) {
    const auto index = static_cast<std::size_t>(screen->Id());
    // One object per screen for the run: the registered one stays in the refresh list.
    if (screens_[index]) std::abort();
    if (screen->Entry().reloadOnce) language_.Register(*screen);
    screens_[index] = std::move(screen);
}

void Screens::SetAsideForTests(ScreenId id) {
    auto& slot = screens_[static_cast<std::size_t>(id)];
    if (!slot) return;
    language_.Unregister(*slot);
    setAside_.push_back(std::move(slot));
}

bool Screens::Open(Screen* from, ScreenId to, SoundOnOpen sound, bool setFlag) {
    Screen* target = Find(to);
    if (!target) {
        auto& said = refusalSaid_[static_cast<std::size_t>(to)];
        if (!said)
            platform::Log::Warning(std::string("The screen ") + std::string(EntryOf(to).name) +
                                   " is not in the game yet; the request to open it is dropped");
        said = true;
        return false;
    }
    if (sound == SoundOnOpen::Stop) SoundManager::StopSound();
    if (setFlag)
        if (const auto flag = target->Entry().reloadOnce) state_.*flag = true;
    // A pop-up keeps the full screen or menu it was opened from drawn, dimmed, beneath it.
    if (target->Entry().kind == ScreenKind::Popup) {
        if (from && from->Entry().kind != ScreenKind::Popup) SetUnderlay(from);
    } else {
        SetUnderlay(nullptr);
    }
    // Without an opener (the game itself opens it) whatever was shown makes way: one screen takes
    // input at a time.
    const std::vector<Screen*> before = from ? std::vector<Screen*>{from} : shown_;
    target->Show();
    // A screen that handed over while being shown (what it shows was gone) leaves the screens as
    // that opening left them.
    if (!target->IsShown()) return true;
    for (Screen* screen : before)
        if (screen != target) screen->Hide();
    return true;
}

bool Screens::ReturnToMap(Screen* from) {
    state_.mapCameraZoomPosition = 1;
    return Open(from, ScreenId::showGameMainScreen);
}

void Screens::RequestRedraw(ScreenId id) {
    if (Screen* screen = Find(id)) screen->RequestRedraw();
}

void Screens::RefreshPass() { language_.updateScreenLanguage(); }

Screen* Screens::Shown() const { return shown_.empty() ? nullptr : shown_.back(); }

void Screens::Showing(Screen& screen) {
    std::erase(shown_, &screen);
    shown_.push_back(&screen);
    screen.Root().SetActive(true);
    screen.Root().SetAsLastSibling();
}

void Screens::Hiding(Screen& screen) {
    std::erase(shown_, &screen);
    if (&screen != underlay_) screen.Root().SetActive(false);
}

void Screens::SetUnderlay(Screen* screen) {
    if (underlay_ == screen) return;
    if (underlay_ && !underlay_->IsShown()) underlay_->Root().SetActive(false);
    underlay_ = screen;
}

void Screens::OnApplicationPause(bool paused) {
    for (auto& screen : screens_)
        if (screen) screen->OnApplicationPause(paused);
}

void Screens::Update() {
    canvas_.scale = theme::ScaleFor(static_cast<float>(platform::Device::GetScreen().height));
    // A screen opened during this frame runs from the next one on.
    const std::vector<Screen*> shown = shown_;
    for (Screen* screen : shown)
        if (screen->IsShown()) screen->Frame();
}

}  // namespace gridfront
