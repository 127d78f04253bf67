#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A new empty folder, removed with all that is in it when this object goes.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "sudoku-test-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create the temporary folder " + path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    /// The path of something inside the folder.
    std::string Path(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
};
