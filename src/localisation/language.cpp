/*
 * Loads one text table per configured language and keeps the current language, its font and the
 * registered screens in step. OnCreate reads the files and fills gaps from English; the first
 * Update then runs Start, which applies the saved id. A later switch goes through SetLangugae,
 * which takes the same path but also stores the new id. The current id, font and direction are
 * static, so the text helpers and labels need no manager object to read them. The tables are
 * indexed by language id, so their order must follow the container list.
 */
#include "localisation/language.h"

#include "localisation/text.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/text_shaping.h"
#include "state/kinds.h"

namespace gridfront {

// Tokens count up from 1 and are not reused, so an old token cannot remove a later subscription.
std::uint64_t LanguageChangedEvent::Subscribe(Handler handler) {
    const std::uint64_t token = next_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void LanguageChangedEvent::Unsubscribe(std::uint64_t token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void LanguageChangedEvent::Raise(int languageId) const {
    const auto handlers = handlers_;  // a handler may unsubscribe itself
    for (const auto& [token, handler] : handlers) {
        // The copy may still hold a handler that an earlier one has just removed: if A, B and C
        // subscribe and A removes B, the search misses B's token and only C follows. A handler
        // added meanwhile is not in the copy and waits for the next raise.
        const bool stillSubscribed = std::any_of(handlers_.begin(), handlers_.end(),
                                                 [token = token](const auto& entry) { return entry.first == token; });
        if (stillSubscribed) handler(languageId);
    }
}

namespace languages {

bool IsRightToLeft(int languageId) {
    return languageId == kArabic || languageId == kHebrew || languageId == kPersian || languageId == kUrdu;
}

bool KeepsLongTextsAtFullSize(int languageId) {
    return languageId == kChineseSimplified || languageId == kChineseTraditional || languageId == kThai ||
           languageId == kKorean || languageId == kJapanese;
}

bool IsArabicScript(int languageId) {
    return languageId == kArabic || languageId == kPersian || languageId == kUrdu;
}

bool IsSelectable(int languageId) { return IsSelectableLanguage(languageId); }

// Only the Arabic-script languages and Hebrew get isFontLTR false; an id without a case of its own
// gets the engine's font, read left to right.
FontChoice FontFor(int languageId) {
    switch (languageId) {
        case kArabic:
        case kPersian:
        case kUrdu: return {"Fonts/NotoSansArabic-Regular", false};
        case kHebrew: return {"Fonts/NotoSansHebrew-Regular", false};
        case 16: return {"Fonts/NotoSansBengali-Regular", true};
        case 23: return {"Fonts/NotoSansGeorgian-Regular", true};
        case 35: return {"Fonts/NotoSansThai-Regular", true};
        // Hindi is written in Devanagari, which the plain Noto Sans lacks.
        case 37: return {"Fonts/NotoSansDevanagari-Regular", true};
        // The engine's font has no Han, Kana or Hangul; each of these gets its regional CJK face.
        case 15: return {"Fonts/NotoSansCJKsc-Regular", true};
        case 21: return {"Fonts/NotoSansCJKtc-Regular", true};
        case 36: return {"Fonts/NotoSansCJKkr-Regular", true};
        case 42: return {"Fonts/NotoSansCJKjp-Regular", true};
        default: return {std::string(kEngineDefaultFont), true};
    }
}

std::vector<LanguageContainer> ConfiguredContainers() {
    static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"", ""},
        {"English", "en"},         {"Arabic", "ar"},
        {"Hebrew", "he"},          {"Spanish", "es"},
        {"Turkish", "tr"},         {"Vietnamese", "vi"},
        {"Russian", "ru"},         {"Indonesian", "id"},
        {"Romanian", "ro"},        {"French", "fr"},
        {"German", "de"},          {"Dutch", "nl"},
        {"Italian", "it"},         {"Portuguese", "pt"},
        {"Chinese (simplified)", "zh-Hans"},
        {"Bangla", "bn"},          {"Slovak", "sk"},
        {"Persian", "fa"},         {"Greek", "el"},
        {"Polish", "pl"},          {"Chinese (traditional)", "zh-Hant"},
        {"Urdu", "ur"},            {"Georgian", "ka"},
        {"Bosnian", "bs"},         {"Serbian", "sr"},
        {"Malay", "ms"},           {"Hungarian", "hu"},
        {"Czech", "cs"},           {"Latvian", "lv"},
        {"Azerbaijani", "az"},     {"Albanian", "sq"},
        {"Uzbek", "uz"},           {"Bulgarian", "bg"},
        {"Croatian", "hr"},        {"Thai", "th"},
        {"Korean", "ko"},          {"Hindi", "hi"},
        {"", ""},                  {"", ""},
        {"", ""},                  {"Ukrainian", "uk"},
        {"Japanese", "ja"},
    };
    // A row's index is its language id and part of its file name: row 15 with zh-Hans gives
    // lang/15_zh-Hans.xml. Moving a row would therefore change both; the assertion catches only a
    // wrong number of rows.
    static_assert(std::size(kLanguages) == kConfiguredCount);
    std::vector<LanguageContainer> out;
    for (int id = 0; id < kConfiguredCount; ++id) {
        const auto& [name, code] = kLanguages[id];
        // The ids without a language (0, 38, 39, 40) hold the English texts, so that any id reads whole.
        if (code.empty())
            out.push_back({"English", "lang/1_en.xml"});
        else
            out.push_back({std::string(name), "lang/" + std::to_string(id) + "_" + std::string(code) + ".xml"});
    }
    return out;
}

}  // namespace languages

Language::Language(std::vector<LanguageContainer> containers, LanguageSettingsStore& settings,
                   StartScreenActivator activateStartScreen, FontLoader fontLoader)
    : languageContainers(std::move(containers)),
      settings_(settings),
      activateStartScreen_(std::move(activateStartScreen)),
      fontLoader_(std::move(fontLoader)) {}

// The check keeps a second manager from clearing the pointer to the first when it goes.
Language::~Language() {
    if (instance_ == this) instance_ = nullptr;
}

// Each pass of the loop adds exactly one entry to language and one to problems_, even for an
// unreadable file, so both stay aligned with languageContainers by index.
void Language::OnCreate() {
    if (instance_ == nullptr) instance_ = this;
    language.clear();
    problems_.clear();
    for (std::size_t i = 0; i < languageContainers.size(); ++i) {
        const auto& container = languageContainers[i];
        // Several ids share the English file: it is read and parsed once.
        const std::size_t first = FirstWithAsset(i);
        // As first is lower than i, its table and problem are already in place. With the
        // configured list, id 0 parses lang/1_en.xml and ids 1, 38, 39 and 40 copy the result.
        if (first != i) {
            language.push_back({container.LanguageName, language[first].languageData});
            problems_.push_back(problems_[first]);
            continue;
        }
        const auto xml = platform::Resources::ReadText(container.xmlTextAsset);
        if (!xml) {
            language.push_back({container.LanguageName, {}});
            problems_.push_back("it cannot be read");
            continue;
        }
        parseXmlFile(*xml, container.LanguageName);
    }
    const auto english = static_cast<std::size_t>(languages::kEnglish);
    for (std::size_t i = 0; i < problems_.size(); ++i)
        if (!problems_[i].empty() && FirstWithAsset(i) == i) {
            // English is recognised by its file, not its id, because a shared file is reported
            // just once, under the first id that uses it.
            const bool isEnglish = english < problems_.size() && FirstWithAsset(english) == i;
            platform::Log::Error("Language file " + languageContainers[i].xmlTextAsset + ": " + problems_[i] +
                                 (isEnglish ? "; its missing texts stay empty" : "; its missing texts show in English"));
        }
    // Runs after the loop because the English table must be complete before any other table
    // borrows from it.
    FillMissingFromEnglish();
}

std::size_t Language::FirstWithAsset(std::size_t index) const {
    for (std::size_t i = 0; i < index; ++i)
        if (languageContainers[i].xmlTextAsset == languageContainers[index].xmlTextAsset) return i;
    return index;
}

void Language::parseXmlFile(std::string_view xmlData, std::string languageName) {
    LanguageFileParse parsed = ParseLanguageFile(xmlData);
    language.push_back({std::move(languageName), std::move(parsed.data)});
    problems_.push_back(std::move(parsed.problem));
}

// A file cut short, broken or missing shifts nothing: what it lacks reads as English.
void Language::FillMissingFromEnglish() {
    // Without a table at the English index there is nothing to borrow, and the access below would
    // run past the end.
    if (language.size() <= static_cast<std::size_t>(languages::kEnglish)) return;
    const LanguageData& english = language[languages::kEnglish].languageData;
    for (std::size_t id = 0; id < language.size(); ++id) {
        if (id == static_cast<std::size_t>(languages::kEnglish)) continue;
        LanguageData& table = language[id].languageData;
        // Only the tail is filled: a table with 1500 entries against 2000 in English takes
        // positions 1501 to 2000. An empty text within the first 1500 stays empty, and
        // filledEntries keeps telling what the file itself held.
        for (int p = table.filledEntries + 1; p <= std::min(english.filledEntries, LanguageData::kEntryCount); ++p)
            table.SetText(p, english.Text(p));
    }
}

// Waiting for the first frame lets screens and subscribers that join after OnCreate take part in
// the first refresh.
void Language::Update() {
    if (!started_) Start();
}

void Language::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// An id that is not selectable or has no table is replaced in the store too, because LoadFonts
// reads the id from there again: a saved 39 becomes 1 in both places.
int Language::SavedLanguageId() {
    const int saved = settings_.LoadLanguageId();
    if (languages::IsSelectable(saved) && saved < static_cast<int>(language.size())) return saved;
    platform::Log::Warning("Saved language id " + std::to_string(saved) + " is not a language of the game; English is used");
    settings_.SaveLanguageId(languages::kEnglish);
    return languages::kEnglish;
}

void Language::Start() {
    if (started_) return;
    // Set before the work, so a screen or handler that calls Start again returns at once.
    started_ = true;
    const int id = SavedLanguageId();
    FinalSettings(id);
    LoadFonts();
    // Raised last, so subscribers find the new id, font and direction in place; the screens were
    // refreshed earlier, before the font changed.
    if (onLanguageChanged.HasSubscribers()) onLanguageChanged.Raise(id);
}

// Keeps a plain pointer, so the screen must stay alive until it is unregistered. Joining does not
// refresh it outside a pass, and a screen registered twice is refreshed twice.
void Language::Register(ILanguageChangeBase& screen) { languageChangeBases.push_back(&screen); }

void Language::Unregister(const ILanguageChangeBase& screen) { std::erase(languageChangeBases, &screen); }

void Language::updateScreenLanguage() {
    // Index loop: a screen registered during the pass is refreshed in the same pass.
    for (std::size_t i = 0; i < languageChangeBases.size(); ++i)
        languageChangeBases[i]->ChangeLanguage(getLanguageText());
}

void Language::UpdateUI() {
    // The start screen comes up before the pass, so a screen that registers on the way is
    // refreshed with the others.
    if (activateStartScreen_) activateStartScreen_();
    updateScreenLanguage();
}

void Language::FinalSettings(int languageCode) {
    // The id must change before the refresh, since the screens are handed the table that this
    // variable selects.
    GlobalLanguageVariable = languageCode;
    UpdateUI();
}

void Language::SetLangugae(int value) {
    if (!languages::IsSelectable(value) || value >= static_cast<int>(language.size())) value = languages::kEnglish;
    FinalSettings(value);
    // Saving must come before LoadFonts, which picks the font by the stored id. On a switch from 1
    // to 2 the other order would load the plain Noto Sans and leave isFontLTR true for Arabic.
    settings_.SaveLanguageId(value);
    LoadFonts();
    if (onLanguageChanged.HasSubscribers()) onLanguageChanged.Raise(value);
}

void Language::LoadFonts() {
    // By the saved id, as the settings now hold it.
    languages::FontChoice choice = languages::FontFor(settings_.LoadLanguageId());
    // A refused font leaves defaultFont empty, but the direction still follows the language.
    if (fontLoader_ && !fontLoader_(choice.font)) {
        platform::Log::Warning("Font " + choice.font + " cannot be loaded");
        choice.font.clear();
    }
    defaultFont = std::move(choice.font);
    isFontLTR = choice.isFontLTR;
}

// Returns a reference into language, or to a static empty table when the id has no entry, as
// before OnCreate. Running OnCreate again invalidates the former.
const LanguageData& Language::getLanguageText() const {
    static const LanguageData empty;
    if (GlobalLanguageVariable < 0 || GlobalLanguageVariable >= static_cast<int>(language.size())) return empty;
    return language[static_cast<std::size_t>(GlobalLanguageVariable)].languageData;
}


// Turns a backslash followed by n, written as two characters, into a line break. Any other
// backslash is dropped and the character after it kept, so a\tb becomes atb; a backslash at the
// very end just disappears.
std::string Language::checkLanguageDirection(int, std::string_view strValue) {
    std::string out;
    out.reserve(strValue.size());
    for (std::size_t i = 0; i < strValue.size(); ++i) {
        if (strValue[i] != '\\') {
            out.push_back(strValue[i]);
        } else if (i + 1 < strValue.size() && strValue[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        }
        // any other backslash goes
    }
    // Reordering comes after the loop, so the shaper sees real line breaks instead of a backslash
    // and a letter that it could move apart.
    if (languages::IsRightToLeft(GlobalLanguageVariable)) return ReverseString(out);
    return out;
}

std::string Language::ReverseString(std::string_view srtVarable) {
    std::string text(srtVarable);
    // Hebrew also comes through here but has none of these letters, so it goes to the shaper
    // unchanged.
    if (languages::IsArabicScript(GlobalLanguageVariable)) text = FixPersian(text);
    std::string shaped = platform::ShapeForDisplay(text, {.keepDiacritics = true, .easternArabicDigits = false});
    // Every yeh was written as alef maksura above; where it joins on to a next letter it is drawn as
    // the dotted yeh that Arabic, Persian and Urdu write there, not as the dotless Uighur form.
    shaped = ReplaceAll(std::move(shaped), "\uFBE8", "\uFEF3");
    // U+FBE8 is the form at the start of a joined group and U+FBE9 the one in the middle, so each
    // needs its own replacement.
    shaped = ReplaceAll(std::move(shaped), "\uFBE9", "\uFEF4");
    return shaped;
}


// The order matters: Persian yeh U+06CC first becomes Arabic yeh U+064A, and the next step turns
// both into U+0649, which has no dots at the end of a word. Heh with a zero-width non-joiner is
// set aside first and comes back as the isolated heh U+FEE9, one character that does not join the
// next letter.
std::string Language::FixPersian(std::string_view str) {
    std::string text(str);
    text = ReplaceAll(std::move(text), "\u0647\u200C", "%%%%%%%%%");
    text = ReplaceAll(std::move(text), "\u06CC", "\u064A");
    text = ReplaceAll(std::move(text), "\u064A", "\u0649");
    text = ReplaceAll(std::move(text), "\uFEF2", "\uFEF0");
    text = ReplaceAll(std::move(text), "%%%%%%%%%", "\uFEE9");
    return text;
}

std::string Language::getLanguageText(int langID) {
    const Language* manager = Instance();
    if (manager == nullptr) return {};
    const auto position = LanguageData::LanguageNamePosition(langID);
    // An id without a name position, such as 0 or 38, shows the name of English; position lookup
    // for 1 always succeeds, so it can be dereferenced directly. The name comes from the current
    // language's table.
    return manager->getLanguageText().Text(position ? *position : *LanguageData::LanguageNamePosition(1));
}

}  // namespace gridfront
