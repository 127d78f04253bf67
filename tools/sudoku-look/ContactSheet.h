#pragma once

#include <string>
#include <vector>

namespace look {

struct Picture {
    std::string label;
    std::string path;
};

/// Lays the pictures out in a grid, each under its label, scaled by `scale`, with `title` above them all, and
/// writes the sheet as a PNG. Throws std::runtime_error naming a picture that cannot be read or the sheet's path.
void WriteContactSheet(const std::string& title, const std::vector<Picture>& pictures, double scale, int columns,
                       const std::string& path);

}  // namespace look
