#pragma once

#include "engine/Fwd.h"
#include "garden/home/FlowerListSelectAtHome.h"

/// The list, closed, under the home screen. `ShowList` moves it under `overlay`, which should be `Stage::bars`.
FlowerListSelectAtHome& BuildHomeFlowerList(Node& homeScreen, Node& overlay);
