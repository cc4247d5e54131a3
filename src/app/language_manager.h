#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mortwake {

/// The languages of the game; the value is also the place in the settings' language list.
enum class LanguageType { Chinese = 0, English = 1, TrChinese = 2 };

/// One row of the language table: a key and its text in each language.
struct LanguageData {
    std::string Key;
    std::string Chinese;
    std::string English;
    std::string TrChinese;

    const std::string& Text(LanguageType type) const;
};

/// Turns localisation keys into the texts of the current language. Its state is built on first use, from the table
/// "LanguageData" and the saved choice "LANGUAGE_KEY" (else the device's language), and lives for the process.
class LanguageManager {
public:
    static constexpr const char* kLanguageKey = "LANGUAGE_KEY";

    /// The text of `key` with every backslash-n turned into a line break; a key the table lacks comes back as it is.
    static std::string Translate(std::string_view key);
    /// The text of `key` as written, for format patterns.
    static std::string TranslateNormal(std::string_view key);
    static bool CheckLanguage(std::string_view key);

    static LanguageType curLanguageType();
    /// Makes `type` current, saves it and rebuilds the texts. Sends no message: the caller sends Translate.
    static void SetLanguage(LanguageType type);
    /// The currency sign of the current language.
    static const std::string& MoneySign();
    /// The languages' own names, by LanguageType, for the settings' list.
    static const std::array<std::string, 3>& languageTypeOptionTxt();
    /// Every row of the table, in file order.
    static const std::vector<std::shared_ptr<LanguageData>>& languageList();

    /// The language a device with that language tag ("en", "zh-Hans", "ja"...) starts in.
    static LanguageType LanguageOfDevice(std::string_view tag);

private:
    struct State;
    static State& Get();
    static void Rebuild(State& state);

    static std::unique_ptr<State> state_;  // for the process, like the table it holds
};

}  // namespace mortwake
