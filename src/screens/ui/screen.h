#pragma once
// The life cycle every screen shares: registration for refresh passes, opening one screen from
// another, the fill routine behind its one-shot flag, the redraw request, the Escape key (counted
// on the four screens that need several presses), scrolling to the top, music when shown, the
// return to the map, and the mirrored layout of the right-to-left languages.
//
// A screen is a class with its widgets as fields, built once under its root widget on the canvas.
// `Screens` holds them all, runs the shown one every frame and is the one way screens open one
// another (through the table of screen_table.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "screens/ui/screen_table.h"
#include "screens/ui/theme.h"

namespace gridfront {

class Zorv_Handler;
class Screens;

// How a message is raised: the sound playing may go on under the dialog, and a message the map
// raises keeps the map's view as the player left it.
struct MessageOptions {
    bool keepSound = false;
    bool fromMap = false;
};

class Screen : public ILanguageChangeBase {
public:
    Screen(Screens& screens, ScreenId id);
    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    ScreenId Id() const { return id_; }
    const ScreenEntry& Entry() const { return EntryOf(id_); }
    platform::Widget& Root() const { return *root_; }
    bool IsShown() const { return shown_; }

    // Being shown: the list to its top, the screen's own loads, its music, then a refresh pass
    // (or its redraw request, for screens that fill on the frame after they appear).
    void Show();
    void Hide();
    // Once per frame while shown.
    void Frame();
    // The refresh pass's call: returns at once unless the screen's flag is set (the start screen
    // has no such test), clears the flag, takes the saved language and fills the screen.
    void ChangeLanguage(const LanguageData& languageData) final;

    // The redraw request: on its next frame while shown the screen sets its flag and runs a refresh
    // pass. Other screens ask through Screens::RequestRedraw.
    bool reloadScreen = false;
    void RequestRedraw() { reloadScreen = true; }
    // The list's content back to its top (screens with a list).
    void fastScrollUp();
    // Opens the message dialog with a code and the screen its close button opens (set
    // state.message.unitType first for the codes that name a unit type).
    bool RaiseMessage(MessageCode code, ReturnScreen returnTo, MessageOptions options = {});
    // Tells the player, once each, that the saved game or the settings file could not be read and
    // was kept aside, and that the game could not be saved (again after a save in between went through). True when a
    // message opened.
    bool TellOfSaveTrouble(ReturnScreen returnTo, MessageOptions options = {});

    Screens& screens;
    Zorv_Handler& state;

protected:
    enum class Refill { Now, OnNextFrame, None };

    // ---- what a screen states about itself (set in its constructor) ----
    int music = 0;  // screen music id of the sound catalogue, 0 for none
    bool musicLooping = false;
    Refill refill = Refill::Now;
    // Escape presses that run Back(): 1 for most screens, 2 or 3 for the counting ones (the count
    // is shared between them), 0 where the key does nothing.
    int escapePresses = 1;
    platform::ScrollList* scrollViewCheck = nullptr;

    // ---- what a screen does ----
    virtual void Fill(const LanguageData& languageData) = 0;
    // The loads of the routine for being shown, before the music starts.
    virtual void OnShown() {}
    // Just before the first per-frame call of the run.
    virtual void OnFirstFrame() {}
    // Right after the screen was hidden.
    virtual void OnHidden() {}
    // The per-frame work; by default the Escape key, then the redraw request.
    virtual void OnFrame();
    // What the Escape key leads to.
    virtual void Back() {}
    // The application went to the background (true) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual bool HasReloadGuard() const { return true; }
    // The map screen keeps its camera where the player left it before a message covers the map.
    virtual void KeepMapView() {}

    // The Escape key of this frame, counted where the screen counts (true when it acted).
    bool EscapeKey();
    // The redraw request of this frame (true when it refilled).
    bool RedrawRequest();

    // ---- opening other screens ----
    // The common opening (sound stopped, the target's flag set, shown, this screen hidden).
    bool Open(ScreenId target);
    // The same with the sound left playing.
    bool OpenKeepingSound(ScreenId target);
    // Shown without its flag: it keeps what it showed last time.
    bool ShowWithoutFlag(ScreenId target);
    void ReturnToMap();
    // Whether the screen exists in the game yet (a control that leads to one that does not is
    // shown not interactable).
    bool Exists(ScreenId target) const;

    // ---- texts ----
    // The text of _GAMETEXT<id> as the language file holds it, and prepared for display.
    static std::string Raw(const LanguageData& data, int id);
    static std::string Txt(const LanguageData& data, int id);
    static std::string Prepared(const std::string& text);

    // ---- building the widgets, in the theme ----
    platform::Label& AddText(platform::Widget& parent, std::string name, theme::TextRole role, bool longText = false);
    platform::Button& AddButton(platform::Widget& parent, std::string name, theme::ButtonRole role,
                                std::function<void()> action, std::string captionName = {});
    platform::Image& AddImage(platform::Widget& parent, std::string name);
    platform::Widget& AddPanel(platform::Widget& parent, std::string name);
    platform::ScrollList& AddList(platform::Widget& parent, std::string name);
    // A tap that acts only while the screen is shown (a drawn screen under a pop-up is not).
    void OnTap(platform::Button& button, std::function<void()> action);
    // Where a label built by AddText sits when the language reads right to left.
    void SetDesignAlignment(platform::Label& label, platform::TextAnchor alignment);
    // A button with the back arrow, which points the way the language reads back.
    platform::Button& AddBackButton(platform::Widget& parent, std::function<void()> action);
    // A row copied from a list's template (rows are made at every fill): its texts take the
    // language's look, aligned and drawn the way the language reads, as the screen's own do. Its
    // boxes are mirrored already, as the template in the screen's tree is.
    void AdoptRow(platform::Widget& row);

    // The standard frames of the three kinds of screens.
    struct FullFrame {
        platform::Label* title;
        platform::Button* back;
        platform::Widget* content;  // between the title bar and the foot
        platform::Widget* foot;     // the bottom band: the main action sits at its end (the right,
                                    // the left in a right-to-left language)
    };
    FullFrame BuildFullScreen(const std::string& titleName, bool withBack = true);
    struct PopupFrame {
        platform::Widget* panel;
        platform::Label* title;
        platform::Widget* body;
        platform::Widget* buttons;  // one row at the foot: the default button last, at the end
    };
    PopupFrame BuildPopup(float width, float height, const std::string& titleName);
    // A menu over the map: a panel docked at the window's right edge (left when the language reads
    // right to left), full height, with its title and back control at the top and a list of rows
    // below; the rest of the window stays see-through, so the map shows beside the panel, and
    // takes no press.
    struct MenuFrame {
        platform::Widget* panel;
        platform::Label* title;
        platform::Button* back;
        platform::ScrollList* list;  // the rows
    };
    // The back control runs `back`, or Back() when none is given.
    MenuFrame BuildMenu(const std::string& titleName, std::function<void()> back = {});
    // A row of a menu's list: a large button with its caption.
    platform::Button& AddMenuRow(platform::ScrollList& list, std::string name, std::function<void()> action,
                                 std::string captionName);
    // A block of a list that is not a button (a summary, a figure): the list gives it its width,
    // it keeps its height; on a panel of its own when asked.
    platform::Widget& AddListBlock(platform::ScrollList& list, std::string name, float height, bool panel = false);

private:
    friend class Screens;
    // The declared parts and menu-option tables (parts.h, menu_options.h) build through the
    // helpers above and keep their fixed texts here.
    friend struct PartsBuilder;
    void ApplyLanguageLook();

    struct LookLabel {
        platform::Label* label;
        platform::TextAnchor design;
        bool longText;
    };
    ScreenId id_;
    platform::Widget* root_;
    bool shown_ = false;
    bool framed_ = false;  // had its first per-frame call
    bool mirrored_ = false;
    std::vector<platform::Label*> backArrows_;
    std::vector<LookLabel> labels_;
    std::vector<std::pair<platform::Label*, int>> fixedTexts_;  // filled with their text ids on every pass
};

class Screens : public platform::Component {
public:
    Screens(Zorv_Handler& state, Language& language, platform::Canvas& canvas);
    ~Screens() override;

    // Creates a screen (its widgets hidden on the canvas) and registers it for refresh passes
    // (all but the credits screen).
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto screen = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *screen;
        Adopt(std::move(screen));
        return ref;
    }
    Screen* Find(ScreenId id) const { return screens_[static_cast<std::size_t>(id)].get(); }
    // Tests of the framework: takes the game's screen of that id out of the table (it lives on,
    // hidden, as long as the screens do), so that a test's own screen can take the id.
    void SetAsideForTests(ScreenId id);
    template <class T>
    T* Get(ScreenId id) const {
        return dynamic_cast<T*>(Find(id));
    }

    enum class SoundOnOpen { Stop, Keep };
    // Opens `to` from `from` (none when the game itself opens it, and then every shown screen
    // makes way): the sound stops unless
    // kept, the target's flag is set when asked, the target is shown and the opener hidden. A
    // screen not in the game yet is refused: the first refusal is logged, the opener stays.
    bool Open(Screen* from, ScreenId to, SoundOnOpen sound = SoundOnOpen::Stop, bool setFlag = true);
    // mapCameraZoomPosition = 1, then the opening of the main map screen.
    bool ReturnToMap(Screen* from);
    // Asks a screen to refill on its next frame while shown (a screen not in the game yet: nothing).
    void RequestRedraw(ScreenId id);
    void RefreshPass();

    // The screen taking input now (the last one shown), or none.
    Screen* Shown() const;
    Zorv_Handler& State() const { return state_; }
    Language& GetLanguage() const { return language_; }
    platform::Canvas& Canvas() const { return canvas_; }
    // The step-routine runner of the engine the screens live in (none before they are added).
    platform::Scheduler* RoutineRunner();

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class Screen;
    void Adopt(std::unique_ptr<Screen> screen);
    void Showing(Screen& screen);
    void Hiding(Screen& screen);
    void SetUnderlay(Screen* screen);

    Zorv_Handler& state_;
    Language& language_;
    platform::Canvas& canvas_;
    std::array<std::unique_ptr<Screen>, static_cast<std::size_t>(ScreenId::Count)> screens_;
    std::vector<std::unique_ptr<Screen>> setAside_;
    std::array<bool, static_cast<std::size_t>(ScreenId::Count)> refusalSaid_{};
    std::vector<Screen*> shown_;
    Screen* underlay_ = nullptr;  // a screen drawn, dimmed and still, under the pop-up it opened
};

// The building of a family's screens, a step at a time (the scene runs one per frame behind the
// launch screen); each family appends its steps in one place.
using ScreenSteps = std::vector<std::function<void(Screens&)>>;

}  // namespace gridfront
