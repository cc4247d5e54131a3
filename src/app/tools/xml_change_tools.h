#pragma once

#include <filesystem>
#include <string>

namespace mortwake {

class TypeInfo;

/// Writes the skeleton of an XML table for a row type, for designers to fill in.
class XMLChangeTools {
public:
    /// The table's file name under `folder` (the project's "Resources/DataConfig/XML").
    static std::filesystem::path TablePath(const std::filesystem::path& folder, const TypeInfo& type);
    /// The skeleton: the root named after the type plus "s" and two rows of zeros ("0,0,0,0,0" for lists).
    static std::string Skeleton(const TypeInfo& type);
    /// Writes the skeleton unless the table exists: a real table is never overwritten. Returns whether it wrote.
    static bool SaveToXml(const std::filesystem::path& folder, const TypeInfo& type);
};

}  // namespace mortwake
