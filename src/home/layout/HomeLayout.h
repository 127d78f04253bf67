#pragma once

namespace kit {
class Stage;
}

/// The home and statistics screens, both bars, the settings and the share cards.
void BuildHome(kit::Stage& stage);
