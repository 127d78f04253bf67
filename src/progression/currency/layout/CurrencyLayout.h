#pragma once

#include <string>

#include "engine/Fwd.h"
#include "engine/Geometry.h"

namespace kit {
class Stage;
}

namespace Pellorin {

/// The currency manager and its popup.
void BuildCurrencies(kit::Stage& stage);

/// A badge that follows the currency's amount; its text is named `<currency id>_count`. Its centre is `offset` from the
/// parent's upper right corner.
Node& BuildCurrencyBadge(Node& parent, const std::string& currencyId, Vec2 offset = {-22, -22});

}  // namespace Pellorin
