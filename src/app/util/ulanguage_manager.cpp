/*
 * Loads one text table for the system language and answers lookups from it. The public lookups
 * call Load first, so the table is read on first use and kept from then on. Load picks the
 * language code, finds the matching .txt file and passes it to Parse, which feeds AddString line
 * by line.
 */
#include "app/util/ulanguage_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/resources.h"

namespace mortwake {

namespace {

constexpr const char* kFallbackCode = "zh_Hans";

/// The codes of the languages the library knows, by their tags' language part.
constexpr std::pair<const char*, const char*> kCodes[] = {
    {"af", "af"}, {"ar", "ar"}, {"eu", "eu"}, {"be", "be"}, {"bg", "bg"}, {"ca", "ca"}, {"cs", "cs"}, {"da", "da"},
    {"nl", "nl"}, {"en", "en"}, {"et", "et"}, {"fo", "fo"}, {"fi", "fu"}, {"fr", "fr"}, {"de", "de"}, {"el", "el"},
    {"he", "he"}, {"hu", "hu"}, {"is", "is"}, {"id", "id"}, {"it", "it"}, {"ja", "ja"}, {"ko", "ko"}, {"lv", "lv"},
    {"lt", "lt"}, {"nn", "nn"}, {"nb", "nn"}, {"no", "nn"}, {"pl", "pl"}, {"pt", "pt"}, {"ro", "ro"}, {"ru", "ru"},
    {"sr", "sr"}, {"hr", "sr"}, {"sh", "sr"}, {"sk", "sk"}, {"sl", "sl"}, {"es", "es"}, {"sv", "sv"}, {"th", "th"},
    {"tr", "tr"}, {"uk", "uk"}, {"vi", "vi"},
};

/// "/n" becomes a line break.
std::string LineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // The bounds check keeps a slash at the very end as it is; "a/nb" becomes a, a line break
        // and b.
        if (value[i] == '/' && i + 1 < value.size() && value[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

}  // namespace

std::string ULanguageUtil::SystemLanguageToCode(std::string_view tag) {
    // Chinese is told apart by script, not by the language part alone: "zh-Hant-TW" gives
    // "zh_Hant".
    if (tag.starts_with("zh")) return tag.find("Hant") != std::string_view::npos ? "zh_Hant" : "zh_Hans";
    // Cuts at the first separator, so "pt-BR" gives "pt"; a tag without one is used whole.
    std::string_view language = tag.substr(0, tag.find_first_of("-_"));
    for (auto [from, code] : kCodes) {
        if (language == from) return code;
    }
    return kFallbackCode;
}

void ULanguageManager::Load() {
    if (loaded_) return;
    // Set before the file is read, so a failed load is logged once and not retried; lookups then
    // find no entry from the file.
    loaded_ = true;
    languageCode_ = ULanguageUtil::SystemLanguageToCode(Application::Language());
    lanDic_.clear();
    const std::string path = std::string(kFolder) + languageCode_;
    auto file = Resources::Locate(path, {".txt"});
    auto text = file ? Files::Read(*file) : std::nullopt;
    if (!text) {
        log::Error("Resources/{}配置文件加载失败！", path);
        return;
    }
    Parse(*text);
}

void ULanguageManager::Parse(std::string_view text) {
    for (const std::string& line : text::Split(text, "\n")) {
        std::string_view row = line;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // Splits at the first equals sign, so the value may hold more: "tip = a=b" gives key "tip"
        // and value "a=b". Lines without one are skipped.
        size_t equals = row.find('=');
        if (equals == std::string_view::npos) continue;
        // Trimming comes before the line breaks are made, so a value that starts or ends with "/n"
        // keeps that break.
        AddString(text::Trim(row.substr(0, equals)), LineBreaks(text::Trim(row.substr(equals + 1))));
    }
}

std::string ULanguageManager::GetString(std::string_view key) {
    Load();
    auto found = lanDic_.find(key);
    return found == lanDic_.end() ? std::string() : found->second;
}

bool ULanguageManager::HasString(std::string_view key) {
    Load();
    return lanDic_.contains(key);
}

void ULanguageManager::AddString(std::string_view key, std::string_view value) {
    // try_emplace does not overwrite, so the first value of a repeated key stays and the later one
    // is only logged.
    if (!lanDic_.try_emplace(std::string(key), value).second) log::Error("字段重复:{}", key);
}

const std::string& ULanguageManager::GetLang() {
    // The code is chosen during Load, so it must run before the code is returned.
    Load();
    return languageCode_;
}

}  // namespace mortwake
