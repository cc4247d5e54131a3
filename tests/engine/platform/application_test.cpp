/*
 * Checks how a locale name becomes a language tag, first from a table, then through the
 * environment and the override that outranks it. The later steps build on each other, since the
 * environment and the override are process-wide and stay changed.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace mortwake {
namespace {

TEST(Application, LanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* tag;
    };
    for (auto [locale, tag] : {Case{"en_GB.UTF-8", "en"}, Case{"fr_FR", "fr"}, Case{"zh_CN.UTF-8", "zh-Hans"},
                               Case{"zh_SG", "zh-Hans"}, Case{"zh_TW.UTF-8", "zh-Hant"}, Case{"zh_HK", "zh-Hant"},
                               Case{"de_DE@euro", "de"}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}}) {
        EXPECT_EQ(Application::LanguageOf(locale), tag) << locale;
    }
    // Cleared so that settings of the machine running the tests cannot decide the answer.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Application::Language(), "zh-Hant");  // "C" names no language, so the next one speaks
    setenv("LANGUAGE", "pt_BR:en", 1);
    EXPECT_EQ(Application::Language(), "pt");
    Application::SetLanguage("ja");
    EXPECT_EQ(Application::Language(), "ja");
}

}  // namespace
}  // namespace mortwake
