/*
 * Builds a dictionary from key to text for one language on first use and answers lookups from it.
 * Every public call that needs the table goes through Get, which loads it and picks the language.
 * A language change keeps the loaded rows and only refills the dictionary.
 */
#include "app/language_manager.h"

#include "data/data_change.h"
#include "engine/core/describe.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE(LanguageData, void, FIELDS(Key, Chinese, English, TrChinese));

struct LanguageManager::State {
    std::vector<std::shared_ptr<LanguageData>> languageList;
    // The transparent comparison lets a string_view key be looked up without making a string.
    std::map<std::string, std::string, std::less<>> languageDic;
    LanguageType languageType = LanguageType::English;
    // Both arrays are indexed by LanguageType, so their order must follow the enum's values.
    std::array<std::string, 3> languageTypeOptionTxt{"简体中文", "English", "繁體中文"};
    std::array<std::string, 3> moneystr{"￥", "$", "￥"};
};

std::unique_ptr<LanguageManager::State> LanguageManager::state_;

namespace {

// Relies on Chinese being the lowest value and TrChinese the highest, with no gaps between them.
bool IsLanguage(int value) {
    return value >= static_cast<int>(LanguageType::Chinese) && value <= static_cast<int>(LanguageType::TrChinese);
}

std::string ReplaceLineBreaks(std::string text) {
    // Finds a backslash followed by an n, two characters, and puts one line break in their place;
    // the search resumes just after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

/// The saved choice; a value that is not a language is logged and counts as no choice.
std::optional<LanguageType> SavedLanguage() {
    Preferences* store = Preferences::Current();
    if (!store || !store->Has(LanguageManager::kLanguageKey)) return std::nullopt;
    // Lies outside the enum, so a value that cannot be read as a number falls into the same error
    // path as an unknown one.
    constexpr int kUnreadable = -1;
    int value = store->GetInt(LanguageManager::kLanguageKey, kUnreadable);
    if (IsLanguage(value)) return static_cast<LanguageType>(value);
    log::Error("LANGUAGE_KEY holds no language ({}); the device's language is used",
               store->GetText(LanguageManager::kLanguageKey));
    return std::nullopt;
}

}  // namespace

const std::string& LanguageData::Text(LanguageType type) const {
    switch (type) {
        case LanguageType::Chinese: return Chinese;
        case LanguageType::TrChinese: return TrChinese;
        case LanguageType::English: break;
    }
    // Also the answer for a value outside the enum.
    return English;
}

LanguageType LanguageManager::LanguageOfDevice(std::string_view tag) {
    // Japanese devices get traditional Chinese, as the game always had it.
    if (tag.starts_with("zh")) return LanguageType::Chinese;
    if (tag.starts_with("ja")) return LanguageType::TrChinese;
    return LanguageType::English;
}

LanguageManager::State& LanguageManager::Get() {
    if (state_) return *state_;
    // A table that cannot be read throws before anything is kept, so the next use tries again.
    auto state = std::make_unique<State>();
    state->languageList = DataChange::ParseXmlData<LanguageData>("LanguageData", "LanguageDatas", "LanguageData");
    // The device's language is only used here, not saved, so it is looked up again on the next run
    // until the player's choice is stored.
    state->languageType = SavedLanguage().value_or(LanguageOfDevice(Application::Language()));
    Rebuild(*state);
    state_ = std::move(state);
    return *state_;
}

void LanguageManager::Rebuild(State& state) {
    state.languageDic.clear();
    // For a repeated key the first row wins. A row whose text is empty still counts as found, so
    // Translate gives an empty text for it, not the key.
    for (const auto& row : state.languageList) state.languageDic.try_emplace(row->Key, row->Text(state.languageType));
    log::Info("语言表加载成功");
}

std::string LanguageManager::Translate(std::string_view key) {
    State& state = Get();
    auto found = state.languageDic.find(key);
    if (found == state.languageDic.end()) return std::string(key);
    return ReplaceLineBreaks(found->second);
}

// Leaves a backslash-n as two characters, unlike Translate.
std::string LanguageManager::TranslateNormal(std::string_view key) {
    State& state = Get();
    auto found = state.languageDic.find(key);
    return found == state.languageDic.end() ? std::string(key) : found->second;
}

bool LanguageManager::CheckLanguage(std::string_view key) {
    return Get().languageDic.contains(key);
}

LanguageType LanguageManager::curLanguageType() {
    return Get().languageType;
}

void LanguageManager::SetLanguage(LanguageType type) {
    // Checked before anything changes, because MoneySign uses the language as an index and a bad
    // one would make it throw.
    if (!IsLanguage(static_cast<int>(type))) {
        log::Error("SetLanguage: {} is no language", static_cast<int>(type));
        return;
    }
    State& state = Get();
    state.languageType = type;
    // Without a preference store the change still takes effect, but only for this run.
    if (Preferences* store = Preferences::Current()) store->SetInt(kLanguageKey, static_cast<int>(type));
    Rebuild(state);
}

// The reference is to the sign of the language current at the call; after SetLanguage it has to be
// asked for again.
const std::string& LanguageManager::MoneySign() {
    State& state = Get();
    return state.moneystr.at(static_cast<size_t>(state.languageType));
}

const std::array<std::string, 3>& LanguageManager::languageTypeOptionTxt() {
    return Get().languageTypeOptionTxt;
}

const std::vector<std::shared_ptr<LanguageData>>& LanguageManager::languageList() {
    return Get().languageList;
}

}  // namespace mortwake
