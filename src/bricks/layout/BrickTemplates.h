#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Template.h"

namespace Pellorin::Bricks {

class Brick;
class NumberedBrick;
class ThemePreview;

/// A numbered brick of this size, which squashes as it lands and pops as it merges.
Template<NumberedBrick> NumberedBrickTemplate(Vec2 size);
/// A column strip: a touch target in the theme's empty colour.
Template<Brick> ColumnTemplate();
/// The burst of coins where a merge drops one.
Template<Node> CoinEffectTemplate();
/// A theme's card in the theme panel.
Template<ThemePreview> ThemePreviewTemplate();

}  // namespace Pellorin::Bricks
