#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Handle.h"

/// Makes a copy of the picture `image` under `layer`, where the picture is, and flies it to `target` with the reward
/// popups' ease. When it lands, the copy is destroyed and `onLanded` runs.
void FlyCopy(const Node& image, Node& layer, const Node& target, Action onLanded, float scale = 1);
