/*
 * Generates a starter XML table from a type's field descriptions and writes it to disk. SaveToXml
 * works out the path, stops if something is already there, and only then builds the text and
 * writes it.
 */
#include "app/tools/xml_change_tools.h"

#include <fmt/format.h>

#include "app/debug_darove.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/write_context.h"
#include "engine/platform/files.h"

namespace mortwake {

namespace {

constexpr int kRows = 2;

/// Lists are the fields whose JSON form, on a new row, is an array.
bool IsList(const FieldInfo& field, const void* row) {
    if (!row) return false;
    WriteContext context;
    return field.Write(row, context).IsArray();
}

}  // namespace

std::filesystem::path XMLChangeTools::TablePath(const std::filesystem::path& folder, const TypeInfo& type) {
    return folder / (type.Name() + ".xml");
}

std::string XMLChangeTools::Skeleton(const TypeInfo& type) {
    // A live sample is needed because lists are recognised by writing the field out, not by a
    // declared kind.
    std::shared_ptr<void> sample = type.MakeShared();
    std::string row = "  <" + type.Name();
    // A field id that is a number and a field drops that is a list give id="0" drops="0,0,0,0,0".
    for (const FieldInfo& field : type.Fields())
        row += fmt::format(" {}=\"{}\"", field.name, IsList(field, sample.get()) ? "0,0,0,0,0" : "0");
    row += " />\n";
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + type.Name() + "s>\n";
    for (int i = 0; i < kRows; ++i) text += row;
    return text + "</" + type.Name() + "s>\n";
}

bool XMLChangeTools::SaveToXml(const std::filesystem::path& folder, const TypeInfo& type) {
    const std::filesystem::path file = TablePath(folder, type);
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        log::Error("{} exists; a table is never overwritten by its skeleton", file.string());
        return false;
    }
    // An error here is dropped; the outcome is decided by the write below.
    std::filesystem::create_directories(folder, ignored);
    std::string error;
    if (!Files::Replace(file, Skeleton(type), &error)) return false;
    DebugDarove::LogError("CreatSuccess");
    return true;
}

}  // namespace mortwake
