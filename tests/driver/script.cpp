/*
 * Reads a script of one step per line and plays it against the running game through a Driver.
 * Parse splits lines into words and has Check or CheckValue refuse bad ones, so Perform and
 * Compare can use the words without testing them again; a new verb needs a count in Arguments and
 * a branch in Perform. Checks and steps answer with an empty string for success and otherwise with
 * the reason, to which Parse and Run add file and line. Notes stay in noted_ for later
 * comparisons. Before a press, SkipAdvertOver clears adverts and chance pop-ups away.
 */
#include "driver/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "desktop/local_publisher.h"
#include "desktop/widgets.h"
#include "driver/driver.h"
#include "driver/game_values.h"
#include "driver/screen_check.h"
#include "driver/stage_bot.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"

namespace mortwake {
namespace {

// The whole text must be one number: "3s" fails on the leftover letter, "+3" on its sign, and
// "inf" or "nan" on isfinite, as from_chars would let them through.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> Integer(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Input::TouchAction> TouchAction(std::string_view word) {
    if (word == "down") return Input::TouchAction::Down;
    if (word == "move") return Input::TouchAction::Move;
    if (word == "up") return Input::TouchAction::Up;
    return std::nullopt;
}

/// The number of words each step takes after its verb.
int Arguments(std::string_view verb) {
    for (std::string_view one : {"wait", "clock", "shot", "tap", "tapif", "doubletap", "expect", "absent"}) {
        if (verb == one) return 1;
    }
    if (verb == "key") return 2;
    if (verb == "touch") return 4;
    if (verb == "dump" || verb == "restart" || verb == "back" || verb == "screen" || verb == "advert") return 0;
    if (verb == "play") return 1;
    if (verb == "text") return 3;
    return -1;
}

// CheckValue admits just these, which lets Holds treat its last return as ">=" without naming it.
constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">=", "changed"};

bool Holds(double value, std::string_view comparison, double wanted) {
    // Progress is counted in whole numbers; the allowance only absorbs values the game holds as floats, which
    // keep about seven significant digits.
    const double kSame = 1e-6 * std::max(1.0, std::abs(wanted));
    // For a wanted 1500 the allowance is 0.0015: 1499.999 equals it and is not below it, while
    // 1499.99 is below. For a wanted 0 it is 0.000001.
    if (comparison == "==" || comparison == "changed") return std::abs(value - wanted) < kSame;
    if (comparison == "!=") return std::abs(value - wanted) >= kSame;
    if (comparison == "<") return value < wanted - kSame;
    if (comparison == "<=") return value < wanted + kSame;
    if (comparison == ">") return value > wanted + kSame;
    return value > wanted - kSame;
}

/// The words naming a value in a `value` or `note` step: its name and the words it takes.
std::string NoteKey(const std::vector<std::string>& words, size_t count) {
    // Begins at words[1], leaving out the verb, so that "note NAME 3" and a later "value NAME 3
    // changed 5" both give the key "NAME 3".
    std::string key;
    for (size_t i = 1; i <= count; ++i) key += (i > 1 ? " " : "") + words.at(i);
    return key;
}

std::vector<std::string> ValueWords(const std::vector<std::string>& words) {
    // Call this after CheckValue has passed the step: an unknown name would leave nothing to
    // dereference, and a short line would put the end past the words.
    return {words.begin() + 2, words.begin() + 2 + *GameValues::Arguments(words.at(1))};
}

}  // namespace

bool Script::Parse(std::string_view text, std::string_view fileName, std::string* error) {
    fileName_ = fileName;
    steps_.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted as well, so the numbers match the file both in messages
    // and in Run's afterLine.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        Step step{number, {}};
        // A word in double quotes may hold spaces, as the path of a page under "(singleton) UIManager" does.
        for (std::string word; words >> std::quoted(word);) step.words.push_back(word);
        if (step.words.empty() || step.words[0].starts_with('#')) continue;
        if (std::string why = Check(step); !why.empty()) {
            *error = fmt::format("{}:{}: {}", fileName_, number, why);
            return false;
        }
        steps_.push_back(std::move(step));
    }
    return true;
}

bool Script::Load(const std::filesystem::path& file, std::string* error) {
    auto text = Files::Read(file, error);
    return text && Parse(*text, file.string(), error);
}

std::string Script::Check(const Step& step) const {
    const auto& words = step.words;
    const std::string& verb = words[0];
    // The length of these steps depends on the value they name, so they must branch off before the
    // fixed table, which would call them unknown.
    if (verb == "value" || verb == "note" || verb == "set") return CheckValue(words);
    int wanted = Arguments(verb);
    if (wanted < 0) return fmt::format("unknown step \"{}\"", verb);
    // Past this test every index up to words[wanted] is valid, which the branches below and
    // Perform count on.
    if (static_cast<int>(words.size()) - 1 != wanted) {
        return fmt::format("\"{}\" takes {} word(s) after it, not {}", verb, wanted, words.size() - 1);
    }
    if (verb == "wait") {
        auto seconds = Number(words[1]);
        if (!seconds || *seconds < 0) return fmt::format("wait wants seconds, not \"{}\"", words[1]);
    } else if (verb == "clock") {
        // "+30" passes; "+-5" gets past the plus but is refused as negative, so this step cannot
        // turn the clock back.
        if (!words[1].starts_with('+') || !Number(words[1].substr(1)) || *Number(words[1].substr(1)) < 0) {
            return fmt::format("clock wants +SECONDS, not \"{}\"", words[1]);
        }
    } else if (verb == "touch") {
        if (!Integer(words[1]) || *Integer(words[1]) < 0) return fmt::format("bad touch id \"{}\"", words[1]);
        if (!TouchAction(words[2])) return fmt::format("touch wants down, move or up, not \"{}\"", words[2]);
        if (!Number(words[3]) || !Number(words[4])) return fmt::format("bad position {} {}", words[3], words[4]);
    } else if (verb == "key") {
        if (Input::ParseKey(words[1]) == Key::None) return fmt::format("no key is named \"{}\"", words[1]);
        if (words[2] != "down" && words[2] != "up") return fmt::format("key wants down or up, not \"{}\"", words[2]);
    } else if (verb == "play") {
        auto seconds = Number(words[1]);
        if (words[1] != "won" && words[1] != "lost" && words[1] != "over" && !(seconds && *seconds > 0)) {
            return fmt::format("play wants won, lost, over or seconds, not \"{}\"", words[1]);
        }
    } else if (verb == "text") {
        if (words[2] != "is" && words[2] != "has") return fmt::format("text wants is or has, not \"{}\"", words[2]);
    }
    return "";
}

std::string Script::CheckValue(const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (words.size() < 2) return fmt::format("\"{}\" wants the name of a value", verb);
    auto taken = GameValues::Arguments(words[1]);
    if (!taken) return fmt::format("no value is named \"{}\"; there are:\n{}", words[1], GameValues::Describe());
    if (verb == "set" && !GameValues::Settable(words[1])) return fmt::format("\"{}\" cannot be set", words[1]);
    // The 2 stands for verb and name. For a value that takes one word, "value" needs 2 + 1 + 2 = 5
    // words, "set" 4 and "note" 3.
    size_t wanted = 2 + *taken + (verb == "value" ? 2 : verb == "set" ? 1 : 0);
    if (words.size() != wanted) {
        return fmt::format("\"{} {}\" takes {} word(s) after it, not {}", verb, words[1], wanted - 2, words.size() - 2);
    }
    if (verb == "note") return "";
    if (verb == "set") {
        if (!Integer(words.back())) return fmt::format("set wants a whole number, not \"{}\"", words.back());
        return "";
    }
    const std::string& comparison = words[wanted - 2];
    if (std::ranges::find(kComparisons, comparison) == std::end(kComparisons)) {
        return fmt::format("value wants one of == != < <= > >= changed, not \"{}\"", comparison);
    }
    const std::string& number = words[wanted - 1];
    // The path is first looked up in Compare, when there is a page to read. A lone "@" falls
    // through and is refused as no number.
    if (number.size() > 1 && number.starts_with('@')) return "";
    if (number.size() > 1 && number.starts_with('=')) {
        auto named = GameValues::Arguments(number.substr(1));
        if (!named) return fmt::format("no value is named \"{}\"", number.substr(1));
        // The operand is a single word with no room for arguments, and Compare reads the named
        // value with an empty list.
        if (*named != 0) return fmt::format("=NAME wants a value of no words, and \"{}\" takes some", number.substr(1));
        return "";
    }
    if (!Number(number)) return fmt::format("value wants a number, @PATH or =NAME, not \"{}\"", number);
    return "";
}

std::optional<double> Script::ShownNumber(Driver& driver, const std::string& path, std::string* error) {
    auto text = driver.Text(path, error);
    if (!text) return std::nullopt;
    // The one run of digits in the label, as "X1500", " 8000" or "Wave 6" show a number.
    size_t first = text->find_first_of("0123456789");
    // For "X1500" the run starts at 1 and ends at npos, giving 1500; "6/10" has a second run after
    // the slash and is refused, as is "1,500".
    size_t end = first == std::string::npos ? first : text->find_first_not_of("0123456789", first);
    if (first == std::string::npos ||
        (end != std::string::npos && text->find_first_of("0123456789", end) != std::string::npos)) {
        *error = fmt::format("\"{}\" shows \"{}\", not one number", path, *text);
        return std::nullopt;
    }
    double value = *Number(std::string_view(*text).substr(first, end - first));
    // A minus counts only directly before the digits, so "-20" gives -20 but "- 20" gives 20.
    return first > 0 && (*text)[first - 1] == '-' ? -value : value;
}

bool Script::Run(Driver& driver, std::string* error, int afterLine) {
    for (const Step& step : steps_) {
        // The step on afterLine itself is passed over too, so a script resumed with the line of
        // its restart does not restart again.
        if (step.line <= afterLine) continue;
        if (std::string why = Perform(step, driver); !why.empty()) {
            *error = fmt::format("{}:{}: {}", fileName_, step.line, why);
            return false;
        }
    }
    // Every run ends on the screen its last steps left; a black or empty one fails it.
    if (std::string why = checkScreens_ ? ScreenCheck::Problem(driver.GetWorld()) : ""; !why.empty()) {
        *error = fmt::format("{}: at the end, {}", fileName_, why);
        return false;
    }
    return true;
}

std::string Script::Compare(const Step& step, Driver& driver) {
    const auto& words = step.words;
    std::string error;
    auto value = GameValues::Read(words[1], ValueWords(words), &error);
    if (!value) return error;
    // Index of the last word naming the value: with one argument it is 2, the comparison is at 3
    // and the number at 4.
    size_t named = 1 + *GameValues::Arguments(words[1]);
    std::string key = NoteKey(words, named);
    if (words[0] == "note") {
        // A second note under the same key replaces the first, so "changed" measures from the
        // latest.
        noted_[key] = *value;
        return "";
    }
    const std::string& comparison = words.at(named + 1);
    const std::string& number = words.at(named + 2);
    auto shown = number.starts_with('@')   ? ShownNumber(driver, number.substr(1), &error)
                 : number.starts_with('=') ? GameValues::Read(number.substr(1), {}, &error)
                                           : Number(number);
    // A page hides the row of an amount it does not pay (a reward of none): to a player that reads as 0.
    if (!shown && number.starts_with('@') && error.ends_with("is there but not shown")) shown = 0.0;
    // The exception for hidden rows hangs on the exact ending of the error text, so a change to
    // that wording would make those steps stop here, as other failed reads do.
    if (!shown) return error;
    double wanted = *shown;
    double compared = *value;
    if (comparison == "changed") {
        auto noted = noted_.find(key);
        if (noted == noted_.end()) return fmt::format("\"{}\" changed since no note of it", key);
        // A note of 1000 and a value of 1500 compare as 500; a loss is written as a negative
        // number, as in "changed -200".
        compared = *value - noted->second;
        if (!Holds(compared, comparison, wanted)) {
            return fmt::format("{} is {:.7g}, changed by {:.7g} since the note, not by {:.7g}", key, *value, compared,
                               wanted);
        }
        return "";
    }
    if (!Holds(compared, comparison, wanted))
        return fmt::format("{} is {:.7g}, not {} {:.7g}", key, *value, comparison, wanted);
    return "";
}

std::string Script::Perform(const Step& step, Driver& driver) {
    const auto& words = step.words;
    const std::string& verb = words[0];
    if (verb == "wait") {
        driver.Wait(*Number(words[1]));
    } else if (verb == "touch") {
        // A drag begun on the advert card would move nothing under it: a player skips the card first.
        std::string error;
        // Only a new touch is checked: move and up belong to a finger already down, and skipping a
        // card between them would put a tap in mid-drag.
        if (*TouchAction(words[2]) == Input::TouchAction::Down && driver.Expect(LocalAdvertCard::kObjectName, &error)) {
            std::fprintf(stderr, "%s:%d: an advert card stands over the touch; skipping it first\n", fileName_.c_str(),
                         step.line);
            if (std::string why = SkipAdvert(driver); !why.empty()) return why;
        }
        driver.Touch(*Integer(words[1]), *TouchAction(words[2]),
                     Vec2(static_cast<float>(*Number(words[3])), static_cast<float>(*Number(words[4]))));
    } else if (verb == "key") {
        driver.Key(Input::ParseKey(words[1]), words[2] == "down");
    } else if (verb == "shot") {
        std::string error;
        if (!driver.Shot(words[1], &error)) return error;
    } else if (verb == "clock") {
        driver.AdvanceClock(*Number(words[1].substr(1)));
    } else if (verb == "tapif") {
        std::string error;
        // A widget that is not shown ends the step as a success; once it is shown, a tap that
        // fails is a fault as in "tap".
        if (!driver.Expect(words[1], &error)) return "";
        if (std::string why = SkipAdvertOver(driver, step, words[1]); !why.empty()) return why;
        if (!driver.Tap(words[1], &error)) return error;
    } else if (verb == "doubletap") {
        std::string error;
        if (std::string why = SkipAdvertOver(driver, step, words[1]); !why.empty()) return why;
        if (!driver.DoubleTap(words[1], &error)) return error;
    } else if (verb == "tap") {
        std::string error;
        if (std::string why = SkipAdvertOver(driver, step, words[1]); !why.empty()) return why;
        if (!driver.Tap(words[1], &error)) return error;
    } else if (verb == "expect") {
        std::string error;
        if (!driver.Expect(words[1], &error)) return error;
    } else if (verb == "dump") {
        std::fputs(driver.Dump().c_str(), stderr);
    } else if (verb == "value" || verb == "note") {
        return Compare(step, driver);
    } else if (verb == "set") {
        std::string error;
        if (!GameValues::Write(words[1], ValueWords(words), *Integer(words.back()), &error)) return error;
    } else if (verb == "text") {
        std::string error;
        auto text = driver.Text(words[1], &error);
        if (!text) return error;
        bool whole = words[2] == "is";
        if (whole ? *text != words[3] : text->find(words[3]) == std::string::npos) {
            return fmt::format("\"{}\" shows \"{}\", which {} \"{}\"", words[1], *text,
                               whole ? "is not" : "does not hold", words[3]);
        }
    } else if (verb == "restart") {
        if (!restart_) return "restart needs a game that can be started again here";
        // The game is left on this screen when it ends, so it must be one a player can see.
        if (std::string why = checkScreens_ ? ScreenCheck::Problem(driver.GetWorld()) : ""; !why.empty()) {
            return "before the restart, " + why;
        }
        // Hands over this step's line, the value Run takes as afterLine to carry on below the
        // restart.
        return restart_(step.line);
    } else if (verb == "back") {
        // Press and release each get a step of their own; with both in one step, there might be no
        // frame in which the key is down.
        driver.Key(Key::Escape, true);
        driver.Step();
        driver.Key(Key::Escape, false);
        driver.Step();
    } else if (verb == "advert") {
        return SkipAdvert(driver);
    } else if (verb == "absent") {
        std::string error;
        // Expect succeeding is the failure here, and the message it gives when it fails is
        // dropped.
        if (driver.Expect(words[1], &error)) return fmt::format("\"{}\" is shown", words[1]);
    } else if (verb == "screen") {
        return ScreenCheck::Problem(driver.GetWorld());
    } else if (verb == "play") {
        return Play(driver, words[1]);
    }
    return "";
}

std::string Script::SkipAdvert(Driver& driver) {
    // The publisher's advert can stand between any two pages; its skip button shows after its delay.
    const std::string card = LocalAdvertCard::kObjectName, skip = card + "/Skip";
    std::string error;
    // No card is a success, so callers need not ask first whether one is there.
    if (!driver.Expect(card, &error)) return "";
    // Waits up to one second longer than the card's delay: a delay of 3 s at 0.25 s a step would
    // give 16 frames. If the button never shows, the tap below reports it.
    const auto frames = static_cast<int>((LocalAdvertCard::kDelaySeconds + 1) / driver.StepSeconds());
    for (int i = 0; i < frames && !driver.Expect(skip, &error); ++i) driver.Step();
    if (!driver.Tap(skip, &error)) return error;
    driver.Step();
    return "";
}

std::string Script::SkipAdvertOver(Driver& driver, const Step& step, const std::string& target) {
    // Pop-ups the game shows by chance between pages; a player who finds one over what they meant to press
    // closes it first. A press meant for the pop-up itself goes through as it stands.
    constexpr std::string_view kChancePops[] = {"AdsTaskPop", "RecommendGiftPop", "PraisePop"};
    constexpr int kCloseFrames = 10;  ///< For the closed pop-up to leave the screen.
    // Bounds the rounds, so things that keep coming back cannot hold the script for ever; after
    // the fourth, the caller's tap is left to succeed or report.
    constexpr int kMostInTheWay = 4;
    for (int tries = 0; tries < kMostInTheWay; ++tries) {
        std::string error;
        SceneObject* widget = driver.FindShown(target, &error);
        // Nothing to clear, either because the target is not shown or because it can be pressed
        // already; in the first case the caller's own tap gives the error.
        if (!widget || Widgets::TapPointOf(driver.GetWorld(), *widget, &error)) return "";
        // A target on the card itself, such as its skip button, must not make the card go away
        // before it is pressed.
        if (!target.starts_with(LocalAdvertCard::kObjectName) && driver.Expect(LocalAdvertCard::kObjectName, &error)) {
            std::fprintf(stderr, "%s:%d: an advert card stands over \"%s\"; skipping it first\n", fileName_.c_str(),
                         step.line, target.c_str());
            if (std::string why = SkipAdvert(driver); !why.empty()) return why;
            // The target is looked up again, as a pop-up may lie beneath the card.
            continue;
        }
        bool closed = false;
        for (std::string_view pop : kChancePops) {
            const std::string close = std::string(pop) + "/Panel/Close";
            if (target.find(pop) != std::string::npos || !driver.Expect(close, &error)) continue;
            std::fprintf(stderr, "%s:%d: %s stands over \"%s\"; closing it first\n", fileName_.c_str(), step.line,
                         std::string(pop).c_str(), target.c_str());
            if (!driver.Tap(close, &error)) return error;
            for (int i = 0; i < kCloseFrames; ++i) driver.Step();
            closed = true;
            // One pop-up per round: the outer loop tests whether the target can be pressed before
            // closing another.
            break;
        }
        // Whatever covers the target is not one of the known pop-ups, so it is left alone and the
        // caller's tap tells of it.
        if (!closed) return "";
    }
    return "";
}

std::string Script::Play(Driver& driver, const std::string& outcome) {
    // A number of seconds plays an endless battle that long and leaves it on, for the script to leave as a
    // player does; one that ends sooner is over as usual.
    StageBot::Options options;
    const auto seconds = Number(outcome);
    if (seconds) options.limitSeconds = *seconds;
    StageBot bot(driver, options);
    StageResult result = bot.PlayStarted();
    // Asked before problem is looked at, so running out of the given time counts as success
    // whatever else the result says.
    if (seconds && result.timedOut) return "";
    if (!result.problem.empty()) return fmt::format("the battle of stage {}: {}", result.stage, result.problem);
    if (outcome != "over" && result.won != (outcome == "won")) {
        return fmt::format("the battle of stage {} was {}, not {}", result.stage, result.won ? "won" : "lost", outcome);
    }
    return "";
}

}  // namespace mortwake
