#pragma once

#include "services/console/GameDebugManager.h"

Pellorin::GameDebugManager::Settings LoadConsoleSettings();
/// A handle at the screen's left edge, which opens and closes the console's panel.
void BuildDebugConsole(Node& parent, Pellorin::GameDebugManager::Settings settings);
