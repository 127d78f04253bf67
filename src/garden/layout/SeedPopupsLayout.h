#pragma once

#include "framework/kit/Stage.h"

/// The seed list, the seeds just unlocked, and the fragments just won.
void BuildSeedPopups(kit::Stage& stage);
