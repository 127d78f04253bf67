#pragma once

#include "engine/Fwd.h"

/// Tells the engine how to build "Launch", "Main" and "Game".
void RegisterScenes(Engine& engine);
