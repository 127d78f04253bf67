#pragma once

#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "progression/level/AbilityChart.h"

// The pictures of the player's progress, for any screen or card. Each has a fixed size, in a layout or outside one.
namespace Pellorin::Sudoku {

class AvatarBehaviour;
class MedalImage;

MedalImage& BuildMedal(Node& parent, float size);

enum class AvatarMarks { None, RedDot, RedDotAndPencil };

/// The avatar and frame that the player wears. `size` is the frame's; the avatar takes three quarters of it.
AvatarBehaviour& BuildAvatar(Node& parent, float size, AvatarMarks marks = AvatarMarks::None);

/// Of the chart with its titles, at a scale of 1.
inline constexpr Vec2 ABILITY_CHART_SIZE{960, 800};

/// The chart, centred on a dark panel that takes the room left in a column and is at least as high as the chart.
AbilityChart BuildAbilityChart(Node& parent, float scale = 1);

}  // namespace Pellorin::Sudoku
