#pragma once

#include "engine/Fwd.h"

/// The app's icon and name, shown while the game starts.
void BuildLaunchScene(Node& root);
