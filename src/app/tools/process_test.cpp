/*
 * Keeps byte sequences as decimal text in the preferences and logs a sample record when enabled.
 * The header's templates turn a record into JSON bytes for SaveBytes and rebuild it from what
 * LoadBytes returns. Both put kPrefix before the key, and both do without a store: saving does
 * nothing and loading yields nothing.
 */
#include "app/tools/process_test.h"

#include <charconv>

#include "app/debug_darove.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace mortwake {

DESCRIBE(Student, void, FIELDS(ID, Time));
DESCRIBE(ProcessTest, Component);

namespace {

constexpr const char* kStudentKey = "sd";
constexpr int kStudentId = 10;

}  // namespace

void ProcessTest::OnEnable() {
    Student student{.ID = kStudentId, .Time = Clock::Now().ToText()};
    DebugDarove::Log(Describe::ToJson(student).Dump());
    // Keeps its defaults, and so logs an empty Time, when there is no store or the text does not
    // parse.
    Student read;
    if (Preferences* store = Preferences::Current()) {
        if (auto json = Json::Parse(store->GetText(kStudentKey))) Describe::FromJson(*json, read);
    }
    DebugDarove::Log(read.Time);
}

// The bytes 72 and 105 become "72-105"; no bytes become an empty text.
std::string ProcessTest::ConvertToString(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text.push_back('-');
        text.append(std::to_string(bytes[i]));
    }
    return text;
}

std::optional<std::vector<uint8_t>> ProcessTest::StringToByte(std::string_view text) {
    std::vector<uint8_t> bytes;
    // Empty text is what ConvertToString makes of no bytes, so it gives an empty list, not a
    // failure.
    if (text.empty()) return bytes;
    size_t start = 0;
    // The bound includes the size so that a trailing "-" fails: in "7-" the second round starts at
    // 2, the size, and finds an empty piece.
    while (start <= text.size()) {
        size_t end = text.find('-', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        unsigned value = 0;
        auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character that is no digit, so "12x" is caught by the stop
        // test and "256" by the range test.
        if (piece.empty() || error != std::errc() || stop != piece.data() + piece.size() || value > 255)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(value));
        start = end + 1;
    }
    return bytes;
}

void ProcessTest::SaveBytes(std::string_view key, std::span<const uint8_t> bytes) {
    if (Preferences* store = Preferences::Current())
        store->SetText(std::string(kPrefix).append(key), ConvertToString(bytes));
}

std::optional<std::vector<uint8_t>> ProcessTest::LoadBytes(std::string_view key) {
    Preferences* store = Preferences::Current();
    const std::string name = std::string(kPrefix).append(key);
    // An absent key yields nothing without a log entry; only text that is there but unreadable is
    // reported.
    if (!store || !store->Has(name)) return std::nullopt;
    auto bytes = StringToByte(store->GetText(name));
    if (!bytes) Report(key);
    return bytes;
}

void ProcessTest::Report(std::string_view key) {
    log::Error("the saved bytes {}{} cannot be read and count as absent", kPrefix, key);
}

}  // namespace mortwake
