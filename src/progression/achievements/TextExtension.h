#pragma once

#include <string_view>

#include "engine/Fwd.h"

namespace TextExtension {

/// Shows the value, cut short with "…" if it does not fit the rectangle that the text has now.
void SetTextWithEllipsis(Text& textComponent, std::string_view value);

}  // namespace TextExtension
