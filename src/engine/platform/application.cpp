/*
 * Keeps one process-wide record of screen size, language override, drawing and quit flags, and the
 * exit event, which the static methods read and write. Quit only raises a flag, so whoever runs
 * the loop has to poll QuitRequested. The language is worked out from the environment on each call
 * unless an override is set.
 */
#include "engine/platform/application.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace mortwake {
namespace {

struct State {
    Vec2i screen{0, 0};
    std::optional<std::string> language;
    bool drawing = true;
    bool quit = false;
    Event<> exiting;
};

State& Now() {
    // Built on first use, so code running during static initialisation can already call in.
    static State state;
    return state;
}

}  // namespace

Vec2i Application::ScreenSize() {
    return Now().screen;
}

void Application::SetScreenSize(Vec2i size) {
    Now().screen = size;
}

std::string Application::LanguageOf(std::string_view locale) {
    // "language_TERRITORY.codeset@modifier"
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "";
    std::string_view language = name.substr(0, name.find('_'));
    // Without the size test, a bare "de" would ask for a substring starting past its end, which
    // throws.
    std::string_view territory = name.size() > language.size() ? name.substr(language.size() + 1) : "";
    std::string tag;
    // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
    for (char c : language) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tag == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional script; the rest the simplified one.
        bool traditional = territory == "TW" || territory == "HK" || territory == "MO";
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    return tag;
}

std::string Application::Language() {
    if (Now().language) return *Now().language;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        std::string_view first(value);
        first = first.substr(0, first.find(':'));  // LANGUAGE lists choices in order
        // An empty tag moves on to the next variable: with LC_ALL=C and LANG=fr_FR.UTF-8 the
        // answer is "fr".
        if (std::string tag = LanguageOf(first); !tag.empty()) return tag;
    }
    return "en";
}

void Application::SetLanguage(std::string tag) {
    if (tag.empty()) {
        // An empty tag drops the override, so Language reads the environment again.
        Now().language.reset();
        return;
    }
    Now().language = std::move(tag);
}

bool Application::Drawing() {
    return Now().drawing;
}

void Application::SetDrawing(bool drawing) {
    Now().drawing = drawing;
}

void Application::Quit() {
    Now().quit = true;
}

bool Application::QuitRequested() {
    return Now().quit;
}

Event<>& Application::Exiting() {
    return Now().exiting;
}

}  // namespace mortwake
