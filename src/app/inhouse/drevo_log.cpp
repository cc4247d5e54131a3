/*
 * Turns a list of already rendered values into one line, adds the time and passes it to the tool
 * view and then to the engine's log. While the logger is closed nothing reaches either of them.
 */
#include "app/inhouse/drevo_log.h"

#include <fmt/format.h>

#include "app/inhouse/drevo_tool_view.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace mortwake {

namespace {

constexpr std::string_view kWideOpen = "｛", kWideClose = "｝";

// `from` must not be empty, or the search would never move on. It continues after each match, so
// inserted text is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (size_t start = 0;;) {
        size_t at = text.find(from, start);
        out.append(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        out.append(to);
        start = at + from.size();
    }
}

/// Minutes, seconds and four fraction digits of the local time.
std::string Stamp() {
    DateTime now = Clock::Now();
    // Cut off rather than rounded, so 59.99999 seconds reads 59.9999 and not 60.0000.
    const int64_t tenThousandths = (now.Ticks() % DateTime::kTicksPerSecond) / 1000;
    const double seconds = now.Second() + static_cast<double>(tenThousandths) / 10000;
    return fmt::format("[时间: {:02}:{:07.4f}]", now.Minute(), seconds);
}

}  // namespace

std::string DrevoLog::Compose(const std::vector<std::string>& values) {
    if (!isOpen_ || values.empty()) return {};
    const std::string& first = values.front();
    const bool isFormat = first.find("{0}") != std::string::npos || first.find("｛0｝") != std::string::npos;
    // The count includes the format itself, so a format takes at most nine values. ("hp", "5") has
    // no place to fill and gives "(hp), (5)".
    if (values.size() > kMaxFormatValues || !isFormat) {
        std::string line;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) line.append(", ");
            line.append("(").append(values[i]).append(")");
        }
        return line;
    }
    if (values.size() == 1) return first;
    std::string pattern = Replace(Replace(first, kWideOpen, "{"), kWideClose, "}");
    // A place beyond the values given is kept as written.
    return text::FormatTexts(pattern, values.data() + 1, values.size() - 1);
}

void DrevoLog::PrintLog(int level, const std::vector<std::string>& values) {
    std::string line = Compose(values);
    // An empty line alone is no reason to stop: a format may come out empty while the logger is
    // open.
    if (line.empty() && (!isOpen_ || values.empty())) return;
    if (hasTime_) line += Stamp();
    DrevoToolView::Log(line);
    // Any other level reaches only the tool view.
    if (level == kError)
        log::Error("{}", line);
    else if (level == kWarning)
        log::Warning("{}", line);
    else if (level == kPlain)
        log::Info("{}", line);
}

}  // namespace mortwake
