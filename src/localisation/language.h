#pragma once
// The language manager: reads every configured language file at creation, applies the saved
// language and its font at start, refreshes the registered screens and the font-following labels,
// and switches the language when the player picks one. Also the display preparation of texts
// (line breaks, and shaping and reordering for the right-to-left languages).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_data.h"
#include "platform/engine.h"

namespace gridfront {

// A screen that refills its texts from a language's table.
class ILanguageChangeBase {
public:
    virtual ~ILanguageChangeBase() = default;
    virtual void ChangeLanguage(const LanguageData& languageData) = 0;
};

// Where the chosen language id is kept between runs (the langID of the saved player settings).
class LanguageSettingsStore {
public:
    virtual ~LanguageSettingsStore() = default;
    virtual int LoadLanguageId() = 0;
    // Stores the id and writes the save file.
    virtual void SaveLanguageId(int languageId) = 0;
};

// One configured language: its name and the resource path of its file.
struct LanguageContainer {
    std::string LanguageName;
    std::string xmlTextAsset;
};

// An event with the language id as its one argument.
class LanguageChangedEvent {
public:
    using Handler = std::function<void(int)>;
    std::uint64_t Subscribe(Handler handler);
    // Removing a subscription that does not exist changes nothing.
    void Unsubscribe(std::uint64_t token);
    bool HasSubscribers() const { return !handlers_.empty(); }
    // Handlers that subscribe or leave during the raise take effect from the next raise.
    void Raise(int languageId) const;

private:
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t next_ = 1;
};

namespace languages {
inline constexpr int kEnglish = 1;
inline constexpr int kArabic = 2;
inline constexpr int kHebrew = 3;
inline constexpr int kChineseSimplified = 15;
inline constexpr int kPersian = 18;
inline constexpr int kChineseTraditional = 21;
inline constexpr int kUrdu = 22;
inline constexpr int kThai = 35;
inline constexpr int kKorean = 36;
inline constexpr int kHindi = 37;
inline constexpr int kJapanese = 42;
inline constexpr int kConfiguredCount = 43;  // ids 0 .. 42

bool IsRightToLeft(int languageId);
bool IsArabicScript(int languageId);
// Chinese, Thai, Korean and Japanese: the screens that say so keep their long body texts at their
// size (best fit off) in these languages.
bool KeepsLongTextsAtFullSize(int languageId);
// The ids the language menu offers (1 .. 37, 41, 42).
bool IsSelectable(int languageId);

// The font of a language and whether its script reads left to right.
struct FontChoice {
    std::string font;
    bool isFontLTR = true;
};
// The engine's own font (Noto Sans: Latin, Greek, Cyrillic, Vietnamese).
inline constexpr std::string_view kEngineDefaultFont = "Fonts/NotoSans-Regular";
FontChoice FontFor(int languageId);

// The 43 configured languages in id order, each with its file under the assets folder.
std::vector<LanguageContainer> ConfiguredContainers();
}  // namespace languages

class Language : public platform::Component {
public:
    // Says whether a font resource path holds a font; without one every font loads.
    using FontLoader = std::function<bool(std::string_view fontPath)>;
    // Brings the start screen's object up (the state layer's start screen).
    using StartScreenActivator = std::function<void()>;

    Language(std::vector<LanguageContainer> containers, LanguageSettingsStore& settings,
             StartScreenActivator activateStartScreen = {}, FontLoader fontLoader = {});
    ~Language() override;

    // The first manager created; a later one does not replace it.
    static Language* Instance() { return instance_; }
    // The current language id: 0 until the manager starts.
    static inline int GlobalLanguageVariable = 0;
    static inline LanguageChangedEvent onLanguageChanged;
    // The current font and direction (read by font-following labels).
    static inline std::string defaultFont{languages::kEngineDefaultFont};
    static inline bool isFontLTR = true;

    std::vector<LanguageContainer> languageContainers;
    std::vector<LanguageType> language;
    std::vector<ILanguageChangeBase*> languageChangeBases;

    // Screens join once, when they are first created, and stay for the run.
    void Register(ILanguageChangeBase& screen);
    // Takes a screen out of the refresh passes.
    void Unregister(const ILanguageChangeBase& screen);

    void updateScreenLanguage();
    void UpdateUI();
    void FinalSettings(int languageCode);
    void SetLangugae(int value);
    void LoadFonts();
    const LanguageData& getLanguageText() const;
    void parseXmlFile(std::string_view xmlData, std::string languageName);
    // Start: the saved language, its font, the first refresh. Runs once (at the first frame).
    void Start();

    static std::string checkLanguageDirection(int languageNumber, std::string_view strValue);
    static std::string ReverseString(std::string_view srtVarable);
    static std::string FixPersian(std::string_view str);
    // The name of a language as the current language writes it.
    static std::string getLanguageText(int langID);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillMissingFromEnglish();
    // The first container, up to this one, that reads the same file.
    std::size_t FirstWithAsset(std::size_t index) const;
    int SavedLanguageId();

    static inline Language* instance_ = nullptr;
    LanguageSettingsStore& settings_;
    StartScreenActivator activateStartScreen_;
    FontLoader fontLoader_;
    std::vector<std::string> problems_;  // per parsed file, what was wrong
    bool started_ = false;
};

}  // namespace gridfront
