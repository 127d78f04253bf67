#pragma once

#include "services/console/GameDebugManager.h"

class Config;

/// From config/console.json.
Pellorin::GameDebugManager::Settings LoadConsoleSettings();
Pellorin::GameDebugManager::Settings LoadConsoleSettings(const Config& config);
/// A handle at the screen's left edge, which opens and closes the console's panel.
void BuildDebugConsole(Node& parent, Pellorin::GameDebugManager::Settings settings);
