#pragma once
// What the game asks of the device it runs on: the screen's size, the player's language, and leaving.

#include <string>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace mortwake {

/// The running game as the device sees it.
class Application {
public:
    /// The drawing area in pixels; the window (or, without one, the playtest) keeps it up to date.
    static Vec2i ScreenSize();
    static void SetScreenSize(Vec2i size);

    /// The player's language as a tag: "en", "fr", "zh-Hans", "zh-Hant"... From the system's locale (LANGUAGE,
    /// LC_ALL, LC_MESSAGES, LANG), "en" when it names none, until SetLanguage overrides it.
    static std::string Language();
    static void SetLanguage(std::string tag);
    /// The tag for one locale name such as "zh_TW.UTF-8"; empty for "C", "POSIX" or nothing.
    static std::string LanguageOf(std::string_view locale);

    /// Whether this frame is to be drawn: always in the game; in the playtest only on the frames it photographs,
    /// whose runs must not depend on it.
    static bool Drawing();
    static void SetDrawing(bool drawing);

    /// Asks the frame loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    /// Runs just before the game ends by Quit or by the window closing; the preference store is saved after it.
    static Event<>& Exiting();
};

}  // namespace mortwake
