/*
 * Builds the error for a failed read, telling a wrong type from a missing value.
 */
#include "framework/popup/PopupData.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/TypeName.h"

namespace Pellorin {

void PopupData::Fail(int index, const std::type_info& wanted) const {
    // Reading index 2 when 2 values were put in gives "there are 2 values".
    const std::string found =
        Has(index) ? "it is of type " + TypeName(values[index].type()) : fmt::format("there are {} values", Count());
    throw std::invalid_argument(
        fmt::format("[PopupData] Value {} was read as {}, but {}", index, TypeName(wanted), found));
}

}  // namespace Pellorin
