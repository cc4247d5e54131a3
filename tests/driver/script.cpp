#include "driver/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "driver/driver.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"

namespace mortwake {
namespace {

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
    if (verb == "wait" || verb == "clock" || verb == "shot" || verb == "tap" || verb == "expect") return 1;
    if (verb == "key") return 2;
    if (verb == "touch") return 4;
    if (verb == "dump") return 0;
    return -1;
}

}  // namespace

bool Script::Parse(std::string_view text, std::string_view fileName, std::string* error) {
    fileName_ = fileName;
    steps_.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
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
    int wanted = Arguments(verb);
    if (wanted < 0) return fmt::format("unknown step \"{}\"", verb);
    if (static_cast<int>(words.size()) - 1 != wanted) {
        return fmt::format("\"{}\" takes {} word(s) after it, not {}", verb, wanted, words.size() - 1);
    }
    if (verb == "wait") {
        auto seconds = Number(words[1]);
        if (!seconds || *seconds < 0) return fmt::format("wait wants seconds, not \"{}\"", words[1]);
    } else if (verb == "clock") {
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
    }
    return "";
}

bool Script::Run(Driver& driver, std::string* error) const {
    for (const Step& step : steps_) {
        if (std::string why = Perform(step, driver); !why.empty()) {
            *error = fmt::format("{}:{}: {}", fileName_, step.line, why);
            return false;
        }
    }
    return true;
}

std::string Script::Perform(const Step& step, Driver& driver) const {
    const auto& words = step.words;
    const std::string& verb = words[0];
    if (verb == "wait") {
        driver.Wait(*Number(words[1]));
    } else if (verb == "touch") {
        driver.Touch(*Integer(words[1]), *TouchAction(words[2]),
                     Vec2(static_cast<float>(*Number(words[3])), static_cast<float>(*Number(words[4]))));
    } else if (verb == "key") {
        driver.Key(Input::ParseKey(words[1]), words[2] == "down");
    } else if (verb == "shot") {
        std::string error;
        if (!driver.Shot(words[1], &error)) return error;
    } else if (verb == "clock") {
        driver.AdvanceClock(*Number(words[1].substr(1)));
    } else if (verb == "tap" || verb == "expect") {
        std::string error;
        if (!(verb == "tap" ? driver.Tap(words[1], &error) : driver.Expect(words[1], &error))) return error;
    } else if (verb == "dump") {
        std::fputs(driver.Dump().c_str(), stderr);
    }
    return "";
}

}  // namespace mortwake
