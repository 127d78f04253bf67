#pragma once

namespace kit {
class Stage;
}

/// The garden's managers, its screen and its popups.
void BuildGarden(kit::Stage& stage);
