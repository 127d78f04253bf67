#pragma once

#include "engine/Fwd.h"

/// The whole puzzle app: its managers, screens, bars and popups.
void BuildMainScene(Node& root);
