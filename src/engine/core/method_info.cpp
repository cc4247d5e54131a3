/*
 * Checks arguments against a method's parameters, then calls it through a type-erased function.
 * `Call` runs `Fits` first, so a mismatch never reaches `invoke`, which relies on arguments that
 * fit.
 */
#include "engine/core/method_info.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace mortwake {

bool MethodInfo::Fits(std::span<const Value> arguments, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (arguments.size() != parameters.size()) {
        return fail(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    for (size_t i = 0; i < arguments.size(); ++i) {
        ValueKind given = KindOf(arguments[i]), wanted = parameters[i];
        bool fits = given == wanted;
        if (wanted == ValueKind::Float && given == ValueKind::Int) fits = true;
        if (wanted == ValueKind::Int && given == ValueKind::Float) {
            float number = std::get<float>(arguments[i]);
            // 3.0 fits an int and 3.5 does not; NaN fails the first test, infinity the second.
            fits = std::trunc(number) == number && std::abs(number) < 2147483648.0f;
        }
        // The kinds already match here, so std::get finds an Object*.
        if (fits && wanted == ValueKind::Object && accepts[i]) fits = accepts[i](std::get<Object*>(arguments[i]));
        if (!fits) {
            return fail(fmt::format("{} takes a {} as argument {}, not {}", name, ValueKindName(wanted), i + 1,
                                    ValueText(arguments[i])));
        }
    }
    return true;
}

bool MethodInfo::Call(void* object, std::span<const Value> arguments, std::string* error) const {
    std::string why;
    if (!Fits(arguments, &why)) {
        if (error) {
            *error = why;
        } else {
            log::Error("{}", why);
        }
        return false;
    }
    // Each upcast takes the pointer the previous one returned, so their order matters; `invoke`
    // gets a bare void* and cannot adjust it.
    for (Upcast upcast : upcasts) object = upcast(object);
    invoke(object, arguments);
    return true;
}

}  // namespace mortwake
