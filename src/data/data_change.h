#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/platform/xml_document.h"

namespace mortwake {

/// Thrown when a whole table cannot be read: every table ships with the game, so the start stops with its name.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one loader of the XML tables, and the small text forms every table system shares: reward texts ("11003_500"),
/// separated number lists, and JSON records saved under "DATAS_" + name.
class DataChange {
public:
    /// The rows of table `name` (the resource "DataConfig/XML/" + name), one per child of the document element
    /// `root`, in document order. Each attribute named like a field of T sets it; a value that does not parse leaves
    /// its field as the constructor made it. A child of another name than `tag` gives a row of defaults.
    template <typename T>
    static std::vector<std::shared_ptr<T>> ParseXmlData(std::string_view name, std::string_view root,
                                                        std::string_view tag);

    static std::string DataIntToString(int id, int count);
    static std::vector<std::string> DataArrIntToString(std::span<const int> ids, std::span<const int> counts);
    /// The id before the first "_" and the count after it, for each text; a piece that is not a number reads as 0.
    static void DataStringToInt(std::span<const std::string> texts, std::vector<int>& ids, std::vector<int>& counts);
    static std::vector<int> StringToIntArray(std::string_view text, char separator);
    static std::vector<float> StringToFloatArray(std::string_view text, char separator);

    /// One record under "DATAS_" + name, as JSON.
    template <typename T>
    static void SaveToJson(std::string_view name, const T& record) {
        SaveText(name, Describe::ToJson(record).Dump());
    }
    /// Reads the record back; leaves it untouched when the key is absent, empty or damaged (the last is logged).
    template <typename T>
    static void ParseJson(std::string_view name, T& record);
    /// A list of records, one JSON text a line.
    template <typename T>
    static void SaveToJson(std::string_view name, const std::vector<T>& list);
    template <typename T>
    static std::vector<T> ParseJsonList(std::string_view name);

    /// The first row whose `itemID` is `id`, in file order, as every table system looks its rows up; nullptr when
    /// there is none.
    template <typename Row>
    static Row* FindRow(const std::vector<std::shared_ptr<Row>>& rows, int64_t id) {
        for (const auto& row : rows) {
            if (row->itemID == id) return row.get();
        }
        return nullptr;
    }

    /// A deep copy.
    template <typename T>
    static T Clone(const T& record) {
        return Describe::Clone(record);
    }

    /// Sets the fields of `row`, an object of `type`, from an element's attributes by the table rules.
    static void BindRow(const TypeInfo& type, void* row, const XmlElement& element);
    /// What the forgiving loader would pass over silently in table `name` with rows of `type`: an element of
    /// another name, an attribute that names no field, a value that does not parse. One line per fault, naming
    /// the table and the row's position; a table that cannot be read at all gives one line.
    static std::vector<std::string> CheckTable(const TypeInfo& type, std::string_view name, std::string_view root,
                                               std::string_view tag);
    /// The document element of table `name`, which must be called `root`; throws TableError otherwise.
    static XmlElement LoadTable(std::string_view name, std::string_view root);

private:
    static void SaveText(std::string_view name, std::string_view text);
    static std::string LoadText(std::string_view name);
    static void ReportDamaged(std::string_view name, std::string_view errors);
};

template <typename T>
std::vector<std::shared_ptr<T>> DataChange::ParseXmlData(std::string_view name, std::string_view root,
                                                         std::string_view tag) {
    XmlElement table = LoadTable(name, root);
    const TypeInfo& type = *Types::Of<T>();
    std::vector<std::shared_ptr<T>> rows;
    rows.reserve(table.children.size());
    for (const XmlElement& element : table.children) {
        auto row = std::make_shared<T>();
        if (element.name == tag) BindRow(type, row.get(), element);
        rows.push_back(std::move(row));
    }
    return rows;
}

template <typename T>
void DataChange::ParseJson(std::string_view name, T& record) {
    std::string text = LoadText(name);
    if (text.empty()) return;
    auto json = Json::Parse(text);
    T read;
    std::string errors;
    if (!json || !Describe::FromJson(*json, read, &errors)) {
        ReportDamaged(name, errors);
        return;
    }
    record = std::move(read);
}

template <typename T>
void DataChange::SaveToJson(std::string_view name, const std::vector<T>& list) {
    std::string text;
    for (const T& record : list) {
        if (!text.empty()) text += '\n';
        text += Describe::ToJson(record).Dump();
    }
    SaveText(name, text);
}

template <typename T>
std::vector<T> DataChange::ParseJsonList(std::string_view name) {
    std::vector<T> list;
    std::string text = LoadText(name);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto json = Json::Parse(std::string_view(text).substr(start, end - start));
        T record;
        std::string errors;
        if (json && Describe::FromJson(*json, record, &errors)) {
            list.push_back(std::move(record));
        } else {
            ReportDamaged(name, errors);
        }
        start = end + 1;
    }
    return list;
}

}  // namespace mortwake
