#pragma once

namespace kit {
class Stage;
}

/// The achievements, the level and the avatars: their managers, screen and popups.
void BuildProgression(kit::Stage& stage);
