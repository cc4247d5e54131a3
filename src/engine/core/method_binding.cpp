/*
 * Turns the text of a method binding into a path, a method name and typed arguments. The text is
 * cut at the first '(': what precedes it holds the optional path and the name, and what follows is
 * scanned once from left to right. The first thing that does not fit ends the parse with a reason
 * and no partial result.
 */
#include "engine/core/method_binding.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace mortwake {
namespace {

// Bytes from 0x80 up pass, so names may hold UTF-8 letters. The cast matters: isalpha and isdigit
// are undefined for negative values.
bool IsNameCharacter(char c, bool first) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalpha(u) || c == '_' || (!first && std::isdigit(u));
}

}  // namespace

std::optional<MethodBinding> MethodBinding::Parse(std::string_view source, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<MethodBinding> {
        if (error) *error = fmt::format("bad method binding '{}': {}", source, why);
        return std::nullopt;
    };
    std::string_view text = text::Trim(source);
    MethodBinding binding;
    size_t open = text.find('(');
    std::string_view head = text.substr(0, open);
    // Searching only the head ignores a ':' inside a quoted argument. The last colon counts, so
    // earlier ones stay in the path.
    size_t colon = head.rfind(':');
    if (colon != std::string_view::npos) {
        binding.path = std::string(text::Trim(head.substr(0, colon)));
        head = head.substr(colon + 1);
        if (binding.path.empty()) return fail("empty path before ':'");
    }
    head = text::Trim(head);
    if (head.empty()) return fail("no method name");
    for (size_t i = 0; i < head.size(); ++i) {
        if (!IsNameCharacter(head[i], i == 0)) return fail("the method name is not a name");
    }
    binding.method = std::string(head);
    if (open == std::string_view::npos) return binding;

    if (text.back() != ')') return fail("expected ')' at the end");
    // `M(3)` has `open` 1 and size 4, which leaves one character. The check above ensures a ')'
    // after the '(', so the length cannot wrap below zero.
    std::string_view list = text.substr(open + 1, text.size() - open - 2);
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < list.size() && (list[i] == ' ' || list[i] == '\t')) ++i;
    };
    skipBlanks();
    while (i < list.size()) {
        if (list[i] == '"') {
            std::string value;
            ++i;
            while (i < list.size() && list[i] != '"') {
                // A backslash makes the next character literal: \" gives a quote and \n a plain n.
                if (list[i] == '\\' && i + 1 < list.size()) ++i;
                value += list[i++];
            }
            if (i >= list.size()) return fail("unterminated text argument");
            ++i;
            binding.arguments.emplace_back(std::move(value));
        } else {
            size_t comma = list.find(',', i);
            std::string_view token = text::Trim(list.substr(i, comma == std::string_view::npos ? comma : comma - i));
            i = comma == std::string_view::npos ? list.size() : comma;
            if (token == "true" || token == "false") {
                binding.arguments.emplace_back(token == "true");
            } else if (std::optional<int> number = text::ParseInt(token)) {
                // Integers are tried first, so 3 becomes an int and 3.5 a float; 3000000000 does
                // not fit an int and becomes a float.
                binding.arguments.emplace_back(*number);
            } else if (std::optional<float> decimal = text::ParseFloat(token)) {
                binding.arguments.emplace_back(*decimal);
            } else {
                return fail(fmt::format("'{}' is not a number, true, false or text in quotes", token));
            }
        }
        skipBlanks();
        if (i < list.size()) {
            if (list[i] != ',') return fail("expected ',' between arguments");
            ++i;
            skipBlanks();
            if (i >= list.size()) return fail("missing argument after ','");
        }
    }
    if (binding.arguments.size() > 2) return fail("at most two arguments");
    return binding;
}

}  // namespace mortwake
