#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellorin::Utilities {

// These three throw `platform::FileError`.
std::string ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, std::string_view bytes);
void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);

/// The first file of that name, less its extension: in the folder itself, else in its subfolders, depth first.
std::optional<std::string> FindFile(const std::string& fileName, const std::string& directory);
/// Breadth first. The pattern may hold * and ?.
std::vector<std::string> GetFilesRecursively(const std::string& path, const std::string& searchPattern);
/// Splits into lines and fields, and nothing more: no quoting, no trimming.
std::vector<std::vector<std::string>> ParseCSVFile(std::string_view contents, char delimiter);

}  // namespace Pellorin::Utilities
