/*
 * Turns XML tables into typed rows and keeps small records as text in the preference store.
 * LoadTable finds and parses a file, then BindRow passes each attribute that matches a field to
 * SetField, which picks a parser by the field's exact type. CheckTable takes the same path over a
 * scratch object, but reports what BindRow ignores. Numbers go through ParseNumber, which writes
 * its result only on success, so a default set beforehand survives bad text.
 */
#include "data/data_change.h"

#include <charconv>
#include <cstdint>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace mortwake {
namespace {

constexpr std::string_view kTableFolder = "DataConfig/XML/";
constexpr std::string_view kJsonPrefix = "DATAS_";

// Succeeds only when the number takes up the whole text and fits the type: for int, "12" passes,
// while "12.5", "12 " and "3000000000" fail. On failure value is untouched, and callers rely on
// that to keep a default.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    // std::from_chars accepts a minus sign but no plus sign, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}

// Gives at least one piece for every text and keeps empty ones: "" gives one empty piece and
// "1,,2" split at commas gives three. The pieces are views into text, so they must not outlive it.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// The whole array, or nothing when one piece does not parse.
template <typename Number>
std::optional<std::vector<Number>> ParseNumbers(std::string_view text, char separator) {
    std::vector<Number> values;
    for (std::string_view piece : Pieces(text, separator)) {
        Number value{};
        // One bad piece rejects the list. An empty text is rejected too, because its single empty
        // piece is no number, so an empty attribute does not clear a number array.
        if (!ParseNumber(piece, value)) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

template <typename Number>
bool SetNumber(void* field, std::string_view text) {
    return ParseNumber(text, *static_cast<Number*>(field));
}

template <typename Number>
bool SetNumbers(void* field, std::string_view text) {
    auto values = ParseNumbers<Number>(text, ',');
    if (values) *static_cast<std::vector<Number>*>(field) = std::move(*values);
    return values.has_value();
}

/// Stores one attribute's text in a field by the table rules. Returns false when the text does not fit the field,
/// which then keeps its value; fields of other types are not read from tables.
bool SetField(const TypeInfo& type, const FieldInfo& field, void* address, std::string_view text) {
    const std::type_index kind = field.type;
    if (kind == typeid(bool)) {
        if (text == "1" || text == "0") {
            *static_cast<bool*>(address) = text == "1";
            return true;
        }
        log::Error("Boolean is error:{} name :   {}", type.Name(), field.name);
        return false;
    }
    if (kind == typeid(std::string)) {
        *static_cast<std::string*>(address) = text;
        return true;
    }
    if (kind == typeid(int)) return SetNumber<int>(address, text);
    if (kind == typeid(int64_t)) return SetNumber<int64_t>(address, text);
    if (kind == typeid(float)) return SetNumber<float>(address, text);
    if (kind == typeid(double)) return SetNumber<double>(address, text);
    if (kind == typeid(std::vector<int>)) return SetNumbers<int>(address, text);
    if (kind == typeid(std::vector<int64_t>)) return SetNumbers<int64_t>(address, text);
    if (kind == typeid(std::vector<float>)) return SetNumbers<float>(address, text);
    if (kind == typeid(std::vector<double>)) return SetNumbers<double>(address, text);
    if (kind == typeid(std::vector<std::string>)) {
        auto& texts = *static_cast<std::vector<std::string>*>(address);
        texts.clear();
        // An empty text gives a list with one empty string, not an empty list.
        for (std::string_view piece : Pieces(text, ',')) texts.emplace_back(piece);
        return true;
    }
    if (Types::FindEnum(kind)) {
        // Tables give enumerations by number; the codec stores any number, named member or not.
        int64_t number = 0;
        std::string error;
        // ParseNumber serves only as a gate here: it refuses a member name such as "Boss" before
        // the codec sees it, while "2" goes on to be stored. The parsed number itself is dropped.
        return ParseNumber(text, number) && field.codec->parse(text, address, error);
    }
    return false;
}

}  // namespace

// Walks the fields rather than the attributes, so an attribute that names no field is passed over,
// and a field without an attribute keeps its value. The result of SetField is dropped, so a bad
// value does not stop the row.
void DataChange::BindRow(const TypeInfo& type, void* row, const XmlElement& element) {
    for (const FieldInfo& field : type.Fields()) {
        if (const std::string* text = element.Find(field.name)) SetField(type, field, field.Address(row), *text);
    }
}

std::vector<std::string> DataChange::CheckTable(const TypeInfo& type, std::string_view name, std::string_view root,
                                                std::string_view tag) {
    std::vector<std::string> faults;
    XmlElement table;
    try {
        table = LoadTable(name, root);
    } catch (const TableError& error) {
        faults.push_back(error.what());
        return faults;
    }
    // One object serves all rows, since just the success of each parse matters and its values are
    // not read.
    std::shared_ptr<void> scratch = type.MakeShared();
    for (size_t row = 0; row < table.children.size(); ++row) {
        const XmlElement& element = table.children[row];
        if (element.name != tag) {
            faults.push_back(
                fmt::format("{} row {}: an element {} is read as a row of defaults", name, row, element.name));
            continue;
        }
        for (const auto& [attribute, text] : element.attributes) {
            const FieldInfo* field = nullptr;
            for (const FieldInfo& candidate : type.Fields()) {
                if (candidate.name == attribute) field = &candidate;
            }
            if (!field) {
                faults.push_back(fmt::format("{} row {}: {} is no field of {}", name, row, attribute, type.Name()));
            } else if (!scratch || !SetField(type, *field, field->Address(scratch.get()), text)) {
                faults.push_back(fmt::format("{} row {}: {}=\"{}\" does not parse", name, row, attribute, text));
            }
        }
    }
    return faults;
}

XmlElement DataChange::LoadTable(std::string_view name, std::string_view root) {
    std::string relative = fmt::format("{}{}.xml", kTableFolder, name);
    // The first folder that holds the file decides: a damaged file there throws instead of giving
    // way to a copy in a later folder.
    for (const auto& folder : Files::ResourceRoots()) {
        auto path = Files::SafeJoin(folder, relative);
        if (!path || !std::filesystem::exists(*path)) continue;
        std::string error;
        auto text = Files::Read(*path, &error);
        if (!text) throw TableError(fmt::format("table {} cannot be read: {}", name, error));
        auto document = XmlDocument::Parse(*text, &error);
        if (!document) throw TableError(fmt::format("table {} is not well-formed XML: {}", name, error));
        if (document->name != root) {
            throw TableError(fmt::format("table {} has the root {}, not {}", name, document->name, root));
        }
        return std::move(*document);
    }
    throw TableError(fmt::format("table {} is missing ({})", name, relative));
}

std::string DataChange::DataIntToString(int id, int count) {
    return fmt::format("{}_{}", id, count);
}

std::vector<std::string> DataChange::DataArrIntToString(std::span<const int> ids, std::span<const int> counts) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) texts.push_back(DataIntToString(ids[i], counts[i]));
    return texts;
}

void DataChange::DataStringToInt(std::span<const std::string> texts, std::vector<int>& ids, std::vector<int>& counts) {
    // Filling with zeros first fixes both lengths to that of texts and supplies the 0 that a
    // failed parse leaves. "11003_500" gives 11003 and 500, "11003" gives 11003 and 0, and a third
    // piece is ignored.
    ids.assign(texts.size(), 0);
    counts.assign(texts.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        auto pieces = Pieces(texts[i], '_');
        ParseNumber(pieces[0], ids[i]);
        if (pieces.size() > 1) ParseNumber(pieces[1], counts[i]);
    }
}

// Unlike ParseNumbers, a bad piece becomes 0 and keeps its place: "3,x,5" split at commas gives 3,
// 0, 5, and an empty text gives a single 0.
std::vector<int> DataChange::StringToIntArray(std::string_view text, char separator) {
    std::vector<int> values;
    for (std::string_view piece : Pieces(text, separator)) {
        int value = 0;
        ParseNumber(piece, value);
        values.push_back(value);
    }
    return values;
}

std::vector<float> DataChange::StringToFloatArray(std::string_view text, char separator) {
    std::vector<float> values;
    for (std::string_view piece : Pieces(text, separator)) {
        float value = 0;
        ParseNumber(piece, value);
        values.push_back(value);
    }
    return values;
}

void DataChange::SaveText(std::string_view name, std::string_view text) {
    if (Preferences* store = Preferences::Current()) {
        store->SetText(fmt::format("{}{}", kJsonPrefix, name), text);
    } else {
        log::Error("no preference store: {}{} is not saved", kJsonPrefix, name);
    }
}

// Without a store this reads as empty, the same as an absent key, so ParseJson then leaves its
// record alone and ParseJsonList gives an empty list.
std::string DataChange::LoadText(std::string_view name) {
    Preferences* store = Preferences::Current();
    return store ? store->GetText(fmt::format("{}{}", kJsonPrefix, name)) : std::string();
}

// Callers pass the errors string to FromJson alone, so it is still empty when the text could not
// be parsed as JSON at all.
void DataChange::ReportDamaged(std::string_view name, std::string_view errors) {
    log::Error("the saved record {}{} cannot be read and counts as absent: {}", kJsonPrefix, name,
               errors.empty() ? "not JSON" : errors);
}

}  // namespace mortwake
